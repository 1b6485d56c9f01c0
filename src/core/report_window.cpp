#include "core/report_window.h"

#include <algorithm>

namespace {

constexpr WindowExtent kSmallest{360, 200};

std::string JoinLines(std::string text, std::span<const std::string> lines) {
    std::size_t size = text.size();
    for (const auto& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const auto& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

std::string ReportWindowModel::Text() const { return JoinLines({}, lines); }

WindowExtent FitReportWindow(WindowExtent wanted, WindowExtent screen) {
    const int widest = screen.width * 9 / 10;
    const int tallest = screen.height * 4 / 5;
    return {std::min(std::max(wanted.width, kSmallest.width), widest),
            std::min(std::max(wanted.height, kSmallest.height), tallest)};
}

std::string ReportAsMessage(std::string_view summary, std::span<const std::string> lines) {
    return JoinLines(std::string(summary), lines);
}
