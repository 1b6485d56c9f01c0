#pragma once

// The repeater offset editor's rules (Frm_X_AutoRepFreq): one offset of RepeaterOffsetList in MHz. The
// box's text is the only working copy; the commit never refuses: it stores 0, an offset from 0.001 to
// 90 MHz, or the negative of one, and says so when it had to change a typed offset. An offset the
// user did not change stays as stored.

#include <string>
#include <string_view>

#include "editors/editor_frame.h"

// The offset a typed text gives and the message (language key, 0 none) that goes with it.
struct RepeaterOffsetValue {
    double mhz = 0;
    int32_t messageKey = 0;

    bool operator==(const RepeaterOffsetValue&) const = default;
};

// No number: 0. Else by its size: below 0.00001 MHz 0; below 0.001 MHz 0 with message 99023; above
// 90 MHz 90 with message 99024; the sign of a negative number stays on a result above 0.
RepeaterOffsetValue GetRepeaterOffset(std::string_view text);

class RepeaterOffsetEditor : public RecordEditorModel {
  public:
    static constexpr int32_t kCaptionText = 21800;
    static constexpr int32_t kOffsetText = 21801;
    static constexpr int32_t kTooSmallText = 99023;
    static constexpr int32_t kTooLargeText = 99024;
    static constexpr int kOffsetLength = 8;

    explicit RepeaterOffsetEditor(Codeplug& cp);

    std::string offsetText;

  protected:
    void LoadRecord() override;
    void WriteBack() override;

  private:
    // The text the load showed: an offset the user left as it was is not written again.
    std::string loadedText_;
};
