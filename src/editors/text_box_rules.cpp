#include "editors/text_box_rules.h"

#include "core/text_width.h"

KeyVerdict FilterKey(const KeyRule& rule, char32_t code) {
    if (!rule.filtered) return {KeyAction::Pass, code};
    if (code == kCutKey || code == kPasteKey || code == kCopyKey) {
        return {rule.clipboard ? KeyAction::Pass : KeyAction::Swallow, code};
    }
    if (code == kEnterKey) return {KeyAction::MoveOn, code};
    if (code > 127) return {KeyAction::Swallow, code};
    if (code < 32 || code == 127) return {KeyAction::Pass, code};
    const char c = static_cast<char>(code);
    if (!rule.allowed.empty() && rule.allowed.find(c) == std::string_view::npos) return {KeyAction::Swallow, code};
    if (rule.upperCase && c >= 'a' && c <= 'z') return {KeyAction::Pass, static_cast<char32_t>(c - 'a' + 'A')};
    return {KeyAction::Pass, code};
}

bool FitsMaxLength(int maxLength, int textLength, int selectedLength) {
    return maxLength <= 0 || textLength - selectedLength < maxLength;
}

std::optional<std::string> ApplyByteRule(std::string_view text, int maxBytes) {
    if (maxBytes <= 0) return std::nullopt;
    const auto first = text.find_first_not_of(' ');
    const std::string_view trimmed = first == std::string_view::npos
                                         ? std::string_view()
                                         : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!IsOverByteLen(trimmed, maxBytes)) return std::nullopt;
    return CutByteLen(trimmed, maxBytes);
}
