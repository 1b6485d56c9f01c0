#include "editors/digital_lists/encrypt_code_editor.h"

#include <algorithm>

#include "core/code_texts.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace {

constexpr double kLowestCode = 1;
constexpr double kHighestCode = 0xFFFF;

// The value of four hexadecimal digits that Check_Encrypt gave.
int32_t HexValue(std::string_view digits) {
    const auto value = ParseNumber("&H" + std::string(digits));
    return value ? static_cast<int32_t>(*value) : 0;
}

}  // namespace

std::string Check_Encrypt(std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value) return "0000";
    const double code = std::clamp(RoundHalfEven(*value), kLowestCode, kHighestCode);
    return HexText(static_cast<int32_t>(code), EncryptCodeEditor::kCodeLength);
}

EncryptCodeEditor::EncryptCodeEditor(Codeplug& cp)
    : WorkingCopyModel(cp, ListKind::EncryptCode, &Codeplug::EncryptCodeList) {}

void EncryptCodeEditor::LoadCopy() {
    normalText = HexText(edit.Code_N, kCodeLength);
    enhancedText = HexText(edit.Code_E, kCodeLength);
    loadedTexts_ = {normalText, enhancedText};
}

// A box the user did not type into still shows the stored code: its rule does not re-form it.
void EncryptCodeEditor::LeaveNormalBox() {
    if (loadedTexts_[0] && normalText == *loadedTexts_[0]) return;
    loadedTexts_[0].reset();
    normalText = Check_Encrypt("&H" + normalText);
    edit.Code_N = HexValue(normalText);
}

void EncryptCodeEditor::LeaveEnhancedBox() {
    if (loadedTexts_[1] && enhancedText == *loadedTexts_[1]) return;
    loadedTexts_[1].reset();
    if (!enhancedText.empty() && enhancedText.size() <= static_cast<std::size_t>(kCodeLength)) {
        edit.Code_E = HexValue(Check_Encrypt("&H" + enhancedText));
    }
    enhancedText = HexText(edit.Code_E, kCodeLength);
}

void EncryptCodeEditor::ApplyLeaveRules() {
    LeaveNormalBox();
    LeaveEnhancedBox();
}
