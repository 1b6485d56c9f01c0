#pragma once

// A report of many lines (an import's notes, a refusal that names every bad place): a summary above the
// lines, which scroll and can be copied. The window itself is the GUI's; its size rule is here.

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ReportWindowModel {
    std::string summary;
    std::vector<std::string> lines;

    // The lines, one a line, as the window shows them.
    std::string Text() const;
};

struct WindowExtent {
    int width = 0;
    int height = 0;
};

// The window's size: what its text asks for, but never more than nine tenths of the screen's width
// and four fifths of its height, so that it and its buttons stay on the screen (the text scrolls
// instead); never less than a small readable window, unless the screen is smaller still.
WindowExtent FitReportWindow(WindowExtent wanted, WindowExtent screen);

// The message a host without a report window shows: the summary, then the lines.
std::string ReportAsMessage(std::string_view summary, std::span<const std::string> lines);
