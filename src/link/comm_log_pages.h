#pragma once

// The log viewer's pages: 1000 lines each, and always one page more than full pages, so a log of
// exactly 1000 lines has an empty second page.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kCommLogPageLines = 1000;

// lineCount / 1000 + 1; a negative count counts as none.
int32_t CommLogPageCount(int32_t lineCount);

// The line indexes a page shows: first to end - 1; empty (first == end) past the lines.
struct CommLogPageRange {
    int32_t first = 0;
    int32_t end = 0;

    bool operator==(const CommLogPageRange&) const = default;
};
CommLogPageRange CommLogPageLinesOf(int32_t page, int32_t lineCount);

// The rows of page p of the log: "i--" followed by line i.
std::vector<std::string> CommLogPageRows(int32_t page);
