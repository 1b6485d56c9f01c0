#include "link/comm_log_pages.h"

#include <algorithm>

#include "link/comm_log.h"

int32_t CommLogPageCount(int32_t lineCount) { return std::max(lineCount, 0) / kCommLogPageLines + 1; }

CommLogPageRange CommLogPageLinesOf(int32_t page, int32_t lineCount) {
    const int32_t lines = std::max(lineCount, 0);
    // Pages past the last one, or a page number that would overflow, show nothing.
    if (page < 0 || page >= CommLogPageCount(lines)) return {lines, lines};
    const int32_t first = page * kCommLogPageLines;
    const int64_t end = std::min<int64_t>(int64_t{first} + kCommLogPageLines, lines);
    return {first, static_cast<int32_t>(end)};
}

std::vector<std::string> CommLogPageRows(int32_t page) {
    const CommLogPageRange range = CommLogPageLinesOf(page, CommLogCount);
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(range.end - range.first));
    for (int32_t i = range.first; i < range.end; ++i) {
        rows.push_back(std::to_string(i) + "--" + std::string(CommLogLine(i)));
    }
    return rows;
}
