#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codeplug_file/entry_counts.h"

namespace {

TEST(EntryCounts, CountsUsedRecordsOfEveryPartlyStoredList) {
    auto cp = std::make_unique<Codeplug>();
    cp->ChannelList[2].Valid = 1;
    cp->ChannelList[200].Valid = 3;
    cp->ScanLists[5].valid = 1;
    cp->ContactList[999].Valid = 1;
    cp->RecordingList[49999].Valid = 1;
    cp->GroupCallList[0].Valid = -1;  // not used
    const auto counts = CountUsedEntries(*cp);
    EXPECT_EQ(counts[kCountChannels], 2);
    EXPECT_EQ(counts[kCountScanLists], 1);
    EXPECT_EQ(counts[kCountContacts], 1);
    EXPECT_EQ(counts[kCountRecordings], 1);
    EXPECT_EQ(counts[kCountGroupCalls], 0);
    for (int unused : {6, 14, 17, 50, 99}) EXPECT_EQ(counts[static_cast<std::size_t>(unused)], 0);
}

TEST(EntryCounts, NormalisationPutsRecordsIntoTheirSlots) {
    auto cp = std::make_unique<Codeplug>();
    // What a reader leaves: channels 3, 7 and 200 in the first three slots; stale data after them.
    for (int i = 0; i < 10; ++i) cp->ChannelList[static_cast<std::size_t>(i)].Valid = 1;
    const int numbers[] = {3, 7, 200};
    for (int i = 0; i < 3; ++i) {
        auto& channel = cp->ChannelList[static_cast<std::size_t>(i)];
        channel.ID = static_cast<int16_t>(numbers[i]);
        channel.Name = "CH" + std::to_string(numbers[i]);
    }
    cp->RecordingList[0].ID = 5;
    cp->RecordingList[0].Valid = 1;
    cp->RecordingDataList[0].Data = {9, 8, 7};
    EntryCountArray counts{};
    counts[kCountChannels] = 3;
    counts[kCountRecordings] = 1;

    ASSERT_TRUE(NormaliseListsAfterLoad(*cp, counts));
    for (std::size_t k = 0; k < kChannelCapacity; ++k) {
        const bool used = k == 2 || k == 6 || k == 199;
        EXPECT_EQ(cp->ChannelList[k].Valid > 0, used) << k;
        EXPECT_EQ(cp->ChannelList[k].ID, static_cast<int16_t>(k + 1));
    }
    EXPECT_EQ(cp->ChannelList[199].Name.text(), "CH200");
    EXPECT_EQ(cp->RecordingList[4].Valid, 1);
    EXPECT_EQ(cp->RecordingDataList[4].Data, (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_TRUE(cp->RecordingDataList[0].Data.empty());
    EXPECT_EQ(cp->RecordingList[0].Valid, 0);
}

TEST(EntryCounts, RecordingsOutOfOrderSwapWithTheirData) {
    auto cp = std::make_unique<Codeplug>();
    for (std::size_t i = 0; i < 2; ++i) {
        cp->RecordingList[i].Valid = 1;
        cp->RecordingList[i].ID = static_cast<int32_t>(2 - i);  // numbers 2 then 1
        cp->RecordingList[i].RecNumber = static_cast<int32_t>(10 + i);
        cp->RecordingDataList[i].Data = {static_cast<uint8_t>(10 + i)};
    }
    EntryCountArray counts{};
    counts[kCountRecordings] = 2;

    ASSERT_TRUE(NormaliseListsAfterLoad(*cp, counts));
    EXPECT_EQ(cp->RecordingDataList[0].Data, (std::vector<uint8_t>{11}));
    EXPECT_EQ(cp->RecordingDataList[1].Data, (std::vector<uint8_t>{10}));
    EXPECT_EQ(cp->RecordingList[0].RecNumber, 11);
    EXPECT_EQ(cp->RecordingList[1].RecNumber, 10);
    EXPECT_TRUE(cp->RecordingDataList[2].Data.empty());
}

// Records that keep their slots, as in every file this program writes: those past the count, left
// over from the copy the reader read into, become unused, whether or not the reader has already
// found the first ones in place.
TEST(EntryCounts, RecordsInTheirSlotsStayAndStaleSlotsAfterThemBecomeUnused) {
    struct Case {
        const char* label;
        std::vector<int16_t> numbers;  // of the first three channels
        bool placed;
    };
    const Case cases[] = {
        {"numbered for their slots", {1, 2, 3}, false},
        {"numbered 0 or below", {0, 2, -4}, false},
        {"found in place by the reader", {1, 2, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto cp = std::make_unique<Codeplug>();
        for (std::size_t i = 0; i < 10; ++i) {
            cp->ChannelList[i].Valid = 1;
            cp->ChannelList[i].ID = static_cast<int16_t>(i < 3 ? c.numbers[i] : 77);
            cp->ChannelList[i].Name = "CH" + std::to_string(i);
            cp->ContactList[i].Valid = 1;
        }
        EntryCountArray counts{};
        counts[kCountChannels] = 3;
        counts[kCountContacts] = 4;
        PlacedArray placed{};
        placed[kCountChannels] = c.placed;

        ASSERT_TRUE(NormaliseListsAfterLoad(*cp, counts, placed));
        for (std::size_t k = 0; k < 12; ++k) {
            EXPECT_EQ(cp->ChannelList[k].Valid > 0, k < 3) << k;
            EXPECT_EQ(cp->ChannelList[k].ID, static_cast<int16_t>(k + 1)) << k;
            EXPECT_EQ(cp->ContactList[k].Valid > 0, k < 4) << k;
        }
        EXPECT_EQ(cp->ChannelList[2].Name.text(), "CH2");
        EXPECT_EQ(cp->ChannelList[9].Name.text(), "CH9");
    }
}

TEST(EntryCounts, NumberBeyondItsListBreaksTheFile) {
    auto cp = std::make_unique<Codeplug>();
    cp->ZoneList[0].ID = 17;
    cp->ZoneList[0].Valid = 1;
    EntryCountArray counts{};
    counts[kCountZones] = 1;
    EXPECT_FALSE(NormaliseListsAfterLoad(*cp, counts));
}

TEST(EntryCounts, CapacityOfEveryCount) {
    EXPECT_EQ(EntryCountCapacity(kCountChannels), 256);
    EXPECT_EQ(EntryCountCapacity(kCountContacts), 1000);
    EXPECT_EQ(EntryCountCapacity(kCountRecordings), 50000);
    EXPECT_EQ(EntryCountCapacity(6), -1);
    EXPECT_EQ(EntryCountCapacity(99), -1);
}

}  // namespace
