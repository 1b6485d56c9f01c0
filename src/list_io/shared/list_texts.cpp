#include "list_io/shared/list_texts.h"

#include <algorithm>

#include "core/language.h"
#include "platform/profile.h"

namespace {

ListTextScope* activeScope = nullptr;
ListFileLanguage* activeLanguage = nullptr;
ListTextMemo* activeMemo = nullptr;

// The language file as last parsed, shared by every scope: parsing it costs more than writing a whole
// list file, and a file changed since (or too recently to tell) is read again, so a text not read
// before answers what the file holds now.
ProfileFileCache& ListLanguageFile() {
    static auto* cache = new ProfileFileCache;  // never destroyed, as a scope may end during exit
    return *cache;
}

// The texts scopes checking once have read, for the state of the language file they came from.
KeptForLanguageFile<ListTextScope::Sections>& Kept() {
    static auto* kept = new KeptForLanguageFile<ListTextScope::Sections>;  // a scope may end during exit
    return *kept;
}

}  // namespace

ListTextScope::ListTextScope(ListTextCheck check) : check_(check), outer_(activeScope) {
    // An inner scope reuses the outer one's texts.
    if (outer_ == nullptr) activeScope = this;
}

ListTextScope::~ListTextScope() {
    if (activeScope == this) activeScope = outer_;
}

std::string ListTextScope::Read(int32_t key, std::string_view section) const {
    // Inside the LanguageTextScope this scope holds, GetLanguageText checks the file once.
    if (check_ == ListTextCheck::Once) return GetLanguageText(std::to_string(key), section);
    return GetLanguageText(ListLanguageFile(), std::to_string(key), section);
}

ListTextScope::Sections& ListTextScope::Texts() {
    if (check_ != ListTextCheck::Once) return sections_;
    // Inside this scope's LanguageTextScope the file is checked at the first look only, so this costs
    // no file check; a change of LangPath still gives a new state.
    return Kept().Current([] { return Sections(); });
}

const std::string& ListTextScope::Text(int32_t key, std::string_view section) {
    Sections& sections = Texts();
    auto texts = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == section; });
    if (texts == sections.end()) texts = sections.insert(sections.end(), {std::string(section), {}});
    const auto found = texts->second.find(key);
    if (found != texts->second.end()) return found->second;
    return texts->second.emplace(key, Read(key, section)).first->second;
}

std::string ListText(int32_t key, std::string_view section) {
    if (activeScope == nullptr) return GetLanguageText(key, section);
    if (activeMemo != nullptr && activeMemo->scope_ == activeScope && section == "OTHER") return activeMemo->Text(key);
    return activeScope->Text(key, section);
}

std::string FillListText(int32_t key, std::initializer_list<std::string_view> values) {
    if (activeScope == nullptr) return FillText(GetLanguageText(key), values);
    if (activeMemo != nullptr && activeMemo->scope_ == activeScope) return FillText(activeMemo->Text(key), values);
    return FillText(activeScope->Text(key, "OTHER"), values);
}

std::string ListCellText(int32_t key, std::string_view section) {
    if (ListFileLanguage* foreign = ListFileLanguage::Foreign()) return foreign->Text(key, section);
    return ListText(key, section);
}

std::string ListTextIn(int16_t language, int32_t key) {
    if (language < 1 || language > kShippedLanguageCount || language == LangIndex) return ListText(key);
    return GetShippedLanguageText(language, std::to_string(key), "OTHER");
}

bool IsListText(std::string_view text, int32_t key) {
    if (ListFileLanguage* foreign = ListFileLanguage::Foreign()) return text == foreign->Text(key, "OTHER");
    if (activeScope == nullptr) return text == GetLanguageText(key);
    if (activeMemo != nullptr && activeMemo->scope_ == activeScope) return text == activeMemo->Text(key);
    return text == activeScope->Text(key, "OTHER");
}

ListTextMemo::ListTextMemo() : scope_(activeScope), outer_(activeMemo) {
    if (outer_ == nullptr) activeMemo = this;
}

ListTextMemo::~ListTextMemo() {
    if (activeMemo == this) activeMemo = outer_;
}

const std::string& ListTextMemo::Text(int32_t key) {
    Slot& slot = slots_[static_cast<uint32_t>(key) % slots_.size()];
    if (!slot.filled || slot.key != key) {
        slot.text = scope_->Text(key, "OTHER");
        slot.key = key;
        slot.filled = true;
    }
    return slot.text;
}

ListFileLanguage::ListFileLanguage(int16_t language) : language_(language), outer_(activeLanguage) {
    activeLanguage = this;
}

ListFileLanguage::~ListFileLanguage() {
    if (activeLanguage == this) activeLanguage = outer_;
}

ListFileLanguage* ListFileLanguage::Foreign() {
    return activeLanguage != nullptr && activeLanguage->language_ != LangIndex ? activeLanguage : nullptr;
}

const std::string& ListFileLanguage::Text(int32_t key, std::string_view section) {
    auto texts = std::find_if(texts_.begin(), texts_.end(), [&](const auto& s) { return s.first == section; });
    if (texts == texts_.end()) texts = texts_.insert(texts_.end(), {std::string(section), {}});
    const auto found = texts->second.find(key);
    if (found != texts->second.end()) return found->second;
    return texts->second.emplace(key, GetShippedLanguageText(language_, std::to_string(key), section)).first->second;
}
