#include "list_io/list_texts.h"

#include "core/language.h"

namespace {

ListTextScope* activeScope = nullptr;

}  // namespace

ListTextScope::ListTextScope() : outer_(activeScope) {
    // An inner scope reuses the outer one's texts.
    if (outer_ == nullptr) activeScope = this;
}

ListTextScope::~ListTextScope() {
    if (activeScope == this) activeScope = outer_;
}

std::string ListTextScope::Read(int32_t key, std::string_view section) {
    return GetLanguageText(file_, std::to_string(key), section);
}

std::string ListText(int32_t key, std::string_view section) {
    if (activeScope == nullptr) return GetLanguageText(key, section);
    auto& texts = activeScope->texts_;
    std::string id = std::string(section) + ':' + std::to_string(key);
    const auto found = texts.find(id);
    if (found != texts.end()) return found->second;
    std::string text = activeScope->Read(key, section);
    return texts.emplace(std::move(id), std::move(text)).first->second;
}
