#pragma once

#include <optional>

// The arithmetic of the main window's layout: the stored figures are in twips, the splitter has its
// limits, the grids' last column fills the room left, and a stored window position must land on
// the screen.

// Twips (1/1440 inch), the unit of the grids' column widths, to pixels at the screen's resolution.
int TwipsToPixels(int twips, double dotsPerInch);

// The figures were laid out for a font whose digits are 90 twips wide (6 pixels at 96 dots per
// inch); a font with wider digits widens them in proportion, so that the same texts still fit.
int FontTwipsToPixels(int twips, double dotsPerInch, double digitWidth);

// The tree's width after the user dragged the splitter to x: at least `minimum`, at most half the
// window's width.
int ClampSplitterDrag(int x, int windowWidth, int minimum);

// The width of a grid's last, untitled column: the room the other columns leave in the visible
// area, 0 when they fill it or more.
int FillerColumnWidth(int viewportWidth, int otherColumnsWidth);

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// A window rectangle read from the settings, brought onto the screen: at least the minimum size,
// at most the screen's size, and moved so that it lies wholly on the screen.
WindowRect ClampWindowRect(WindowRect stored, WindowRect screen, int minimumWidth, int minimumHeight);

// What a window manager's frame adds on each side of the inside, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FrameMargins&) const = default;
};

// The main window's outer rectangle, frame included, on the screen's available area. `wanted` is as
// the settings keep it: the frame's position and the inside's size (at least the minimum inside size).
// A frame that is not known yet (a window manager adds it only after the window is shown) counts as
// none; the window is fitted again once it is known.
WindowRect FitMainWindow(WindowRect screen, WindowRect wanted, std::optional<FrameMargins> frame, int minimumWidth,
                         int minimumHeight);
