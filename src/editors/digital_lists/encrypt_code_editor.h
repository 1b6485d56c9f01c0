#pragma once

// The encryption-code pair editor's rules (Frm_X_EMG_Code): a normal and an enhanced code, each four
// hexadecimal digits from 0001 to FFFF. It checks nothing at commit and maintains no references.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editors/editor_frame.h"

// The code a text stands for, as four hexadecimal digits: a number (decimal, or "&H" and hexadecimal
// digits read unsigned) rounded and held within 1 to 0xFFFF; "0000" for a text that is no number
// (so "&H" alone, from an emptied box).
std::string Check_Encrypt(std::string_view text);

class EncryptCodeEditor : public WorkingCopyModel<EMG_Code, kEncryptCodeCapacity> {
  public:
    static constexpr int32_t kCaptionText = 21600;
    static constexpr int32_t kNormalText = 21610;  // then 21611 for the enhanced code
    static constexpr int kCodeLength = 4;

    explicit EncryptCodeEditor(Codeplug& cp);

    std::string normalText;
    std::string enhancedText;

    // The normal box the user typed into shows Check_Encrypt of its text, and the copy takes that value;
    // untouched it shows the stored code as it is.
    void LeaveNormalBox();
    // The user enters the enhanced box: it empties, so a code is always typed whole.
    void EnterEnhancedBox() { enhancedText.clear(); }
    // A typed enhanced code is taken through Check_Encrypt; an empty box keeps the code. The box then
    // shows the copy's code.
    void LeaveEnhancedBox();

  protected:
    void LoadCopy() override;
    void ApplyLeaveRules() override;

  private:
    // The boxes as the load showed them, until the user first leaves each with a text of his own.
    std::array<std::optional<std::string>, 2> loadedTexts_;
};
