#include "list_io/list_texts.h"

#include <algorithm>
#include <optional>

#include "core/language.h"
#include "platform/profile.h"

namespace {

ListTextScope* activeScope = nullptr;

// The language file as last parsed, shared by every scope: parsing it costs more than writing a whole
// list file, and a file changed since (or too recently to tell) is read again, so a text not read
// before answers what the file holds now.
ProfileFileCache& ListLanguageFile() {
    static auto* cache = new ProfileFileCache;  // never destroyed, as a scope may end during exit
    return *cache;
}

// The texts scopes checking once have read, and the state of the language file they came from.
struct KeptTexts {
    std::optional<uint64_t> version;
    ListTextScope::Sections sections;
};

KeptTexts& Kept() {
    static auto* kept = new KeptTexts;  // never destroyed, as a scope may end during exit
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
    const uint64_t version = LanguageFileVersion();
    KeptTexts& kept = Kept();
    if (kept.version != version) {
        kept.sections.clear();
        kept.version = version;
    }
    return kept.sections;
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
    return activeScope->Text(key, section);
}
