#pragma once

// The time check before a codeplug write (Frm_TimeCheck): whether the write sets the radio's clock
// from this computer. The GUI implements TimeCheckView with a modal dialog.

#include <cstdint>
#include <optional>
#include <string_view>

// 1: a write sets the radio's clock from the PC; 0: it does not. 0 at start, kept for the run.
extern int16_t PcTimeFlag;

class TimeCheckView {
  public:
    virtual ~TimeCheckView() = default;
    // Shows the window modally with its check box captioned and ticked as given. The state of the
    // box when OK closed the window; nullopt when it was closed another way.
    virtual std::optional<bool> AskPcTime(std::string_view caption, bool checked) = 0;
};

// Shows the time check; OK stores the box in PcTimeFlag.
void ShowTimeCheck(TimeCheckView& view);
