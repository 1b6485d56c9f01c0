// The log viewer's pages of 1000 lines.

#include "link/comm_log_pages.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "link/comm_log.h"

namespace {

TEST(CommLogPagesTest, PagesAndTheLinesEachShows) {
    using Range = CommLogPageRange;
    struct Case {
        int32_t lines;
        int32_t pages;
        std::vector<Range> ranges;  // pages 0, 1, ...
    };
    const Case cases[] = {
        {0, 1, {{0, 0}}},
        {1, 1, {{0, 1}}},
        {999, 1, {{0, 999}}},
        {1000, 2, {{0, 1000}, {1000, 1000}}},  // a full page is followed by an empty one
        {1001, 2, {{0, 1000}, {1000, 1001}}},
        {2500, 3, {{0, 1000}, {1000, 2000}, {2000, 2500}}},
        {kCommLogCapacity, kCommLogCapacity / 1000 + 1, {{0, 1000}}},
        {-5, 1, {{0, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommLogPageCount(c.lines), c.pages) << c.lines;
        for (std::size_t page = 0; page < c.ranges.size(); ++page) {
            EXPECT_EQ(CommLogPageLinesOf(static_cast<int32_t>(page), c.lines), c.ranges[page])
                << c.lines << " lines, page " << page;
        }
    }
    // The last page of a full log, and pages that do not exist.
    EXPECT_EQ(CommLogPageLinesOf(kCommLogCapacity / 1000, kCommLogCapacity),
              (Range{kCommLogCapacity / 1000 * 1000, kCommLogCapacity}));
    for (const int32_t page : {-1, 3, 4, INT32_MAX, INT32_MIN}) {
        const Range range = CommLogPageLinesOf(page, 2500);
        EXPECT_EQ(range.first, range.end) << page;
    }
    EXPECT_EQ(CommLogPageLinesOf(0, INT32_MAX), (Range{0, 1000}));
    EXPECT_EQ(CommLogPageLinesOf(INT32_MAX / 1000, INT32_MAX), (Range{INT32_MAX / 1000 * 1000, INT32_MAX}));
}

TEST(CommLogPagesTest, RowsNumberEachLineOfThePage) {
    ClearLog();
    for (int i = 0; i < 2500; ++i) AddLogText("step " + std::to_string(i));

    const auto page1 = CommLogPageRows(1);
    ASSERT_EQ(page1.size(), 1000u);
    EXPECT_EQ(page1.front(), "1000--" + std::string(CommLogLine(1000)));
    EXPECT_EQ(page1[500], "1500--" + std::string(CommLogLine(1500)));
    EXPECT_EQ(page1[500].rfind("1500--step 1500:", 0), 0u);
    EXPECT_EQ(CommLogPageRows(0).size(), 1000u);
    const auto page2 = CommLogPageRows(2);
    ASSERT_EQ(page2.size(), 500u);
    EXPECT_EQ(page2.back(), "2499--" + std::string(CommLogLine(2499)));
    EXPECT_TRUE(CommLogPageRows(3).empty());
    ClearLog();
    EXPECT_TRUE(CommLogPageRows(0).empty());
}

}  // namespace
