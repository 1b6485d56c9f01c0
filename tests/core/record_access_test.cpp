#include "core/record_access.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "core/codeplug.h"
#include "core/fixed_list.h"

namespace {

TEST(RecordAccess, APresentRecordHasAValidFlagAboveZero) {
    ChannelData channel;
    for (const int16_t valid : {-32768, -1, 0}) {
        channel.Valid = valid;
        EXPECT_FALSE(IsPresent(channel)) << valid;
    }
    for (const int16_t valid : {1, 2, 32767}) {
        channel.Valid = valid;
        EXPECT_TRUE(IsPresent(channel)) << valid;
    }
}

TEST(RecordAccess, TheScanListFlagIsSpelledInLowerCase) {
    Scan scan;
    scan.valid = 1;
    EXPECT_TRUE(IsPresent(scan));
    scan.valid = 0;
    EXPECT_FALSE(IsPresent(scan));
}

TEST(RecordAccess, FindPresentRecordChecksThePositionAndThePresence) {
    FixedList<ZoneData, 3> list;
    list[0].Valid = 1;
    list[1].Valid = 0;
    list[2].Valid = 2;
    const auto& shown = list;
    EXPECT_EQ(FindPresentRecord(shown, 0), &list[0]);
    EXPECT_EQ(FindPresentRecord(shown, 1), nullptr);  // within the list but not present
    EXPECT_EQ(FindPresentRecord(shown, 2), &list[2]);
    // A position read from a record field may lie anywhere.
    EXPECT_EQ(FindPresentRecord(shown, -1), nullptr);
    EXPECT_EQ(FindPresentRecord(shown, 3), nullptr);
    EXPECT_EQ(FindPresentRecord(shown, 1LL << 40), nullptr);
}

TEST(RecordAccess, FindPresentRecordKeepsTheListsConstness) {
    FixedList<Scan, 2> list;
    list[1].valid = 1;
    static_assert(std::is_same_v<decltype(FindPresentRecord(list, 0)), Scan*>);
    static_assert(std::is_same_v<decltype(FindPresentRecord(std::as_const(list), 0)), const Scan*>);
    Scan* found = FindPresentRecord(list, 1);
    ASSERT_NE(found, nullptr);
    found->valid = 0;  // a record found in a list that may change can be changed through the result
    EXPECT_EQ(FindPresentRecord(list, 1), nullptr);
}

}  // namespace
