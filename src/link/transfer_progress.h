#pragma once

// The progress window of a codeplug read or write (FrmProgress) as the link drives it. The GUI
// implements ProgressView with a modal dialog; tests implement it without one.

#include <cstdint>
#include <functional>
#include <string_view>

class ProgressView {
  public:
    virtual ~ProgressView() = default;
    virtual void SetCaption(std::string_view text) = 0;
    // Label1, before the percentage.
    virtual void SetLabel(std::string_view text) = 0;
    // ProgressBar1, 0 to 100.
    virtual void SetBar(int32_t value) = 0;
    // Label2, the percentage ("37%").
    virtual void SetPercentText(std::string_view text) = 0;
    // Shows the window modally and returns once Unload has been called. The window's timer calls
    // firstTick once, 100 ms after the window has loaded; the whole transfer runs inside that call.
    virtual void ShowModal(const std::function<void()>& firstTick) = 0;
    // Closes the window ShowModal shows.
    virtual void Unload() = 0;
};

// Loads the window for the kind (read 1 or write 2) and shows it modally; returns when the
// transfer has ended and the window is unloaded.
void ShowProgressWindow(ProgressView& view, int16_t kind);

// The window's public method: the bar to the value (clamped to 0-100) and the label to the value
// and "%". Nothing while no progress window is loaded.
void SetProgressValue(int32_t rValue);
bool IsProgressVisible();

// Unloads the progress window when one is loaded.
void UnloadProgressWindow();
