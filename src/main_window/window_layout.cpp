#include "main_window/window_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDesignDigitTwips = 90.0;

}  // namespace

int TwipsToPixels(int twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

int FontTwipsToPixels(int twips, double dotsPerInch, double digitWidth) {
    const int byFont = static_cast<int>(std::lround(twips * digitWidth / kDesignDigitTwips));
    return std::max(TwipsToPixels(twips, dotsPerInch), byFont);
}

int ClampSplitterDrag(int x, int windowWidth, int minimum) {
    const int maximum = std::max(minimum, windowWidth / 2);
    return std::clamp(x, minimum, maximum);
}

int FillerColumnWidth(int viewportWidth, int otherColumnsWidth) {
    return std::max(0, viewportWidth - otherColumnsWidth);
}

WindowRect ClampWindowRect(WindowRect stored, WindowRect screen, int minimumWidth, int minimumHeight) {
    WindowRect rect = stored;
    rect.width = std::min(std::max(rect.width, minimumWidth), std::max(screen.width, minimumWidth));
    rect.height = std::min(std::max(rect.height, minimumHeight), std::max(screen.height, minimumHeight));
    rect.left = std::clamp(rect.left, screen.left, std::max(screen.left, screen.left + screen.width - rect.width));
    rect.top = std::clamp(rect.top, screen.top, std::max(screen.top, screen.top + screen.height - rect.height));
    return rect;
}

WindowRect FitMainWindow(WindowRect screen, WindowRect wanted, std::optional<FrameMargins> frame, int minimumWidth,
                         int minimumHeight) {
    const FrameMargins margins = frame.value_or(FrameMargins{});
    const int frameWidth = margins.left + margins.right;
    const int frameHeight = margins.top + margins.bottom;
    return ClampWindowRect({wanted.left, wanted.top, wanted.width + frameWidth, wanted.height + frameHeight}, screen,
                           minimumWidth + frameWidth, minimumHeight + frameHeight);
}
