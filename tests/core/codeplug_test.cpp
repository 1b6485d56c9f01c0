#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/codeplug.h"

namespace {

TEST(Codeplug, ListsHaveTheirCapacities) {
    const Codeplug cp;
    EXPECT_EQ(cp.ChannelList.size(), 256u);
    EXPECT_EQ(cp.ZoneList.size(), 16u);
    EXPECT_EQ(cp.ScanLists.size(), 16u);
    EXPECT_EQ(cp.GpsZoneList.size(), 16u);
    EXPECT_EQ(cp.RoamingChannelList.size(), 250u);
    EXPECT_EQ(cp.RoamingZoneList.size(), 64u);
    EXPECT_EQ(cp.RepeaterOffsetList.size(), 250u);
    EXPECT_EQ(cp.RadioIdList.size(), 250u);
    EXPECT_EQ(cp.ContactList.size(), 1000u);
    EXPECT_EQ(cp.GroupCallList.size(), 250u);
    EXPECT_EQ(cp.EncryptCodeList.size(), 32u);
    EXPECT_EQ(cp.AesKeyList.size(), 255u);
    EXPECT_EQ(cp.AddressBook.size(), 128u);
    EXPECT_EQ(cp.PrefabSmsList.size(), 100u);
    EXPECT_EQ(cp.CallLogList3.size(), 256u);
    EXPECT_EQ(cp.RecordingList.size(), 50000u);
    EXPECT_EQ(cp.RecordingDataList.size(), 50000u);
    EXPECT_EQ(cp.Tone2DecodeList.size(), 16u);
    EXPECT_EQ(RadioRecordingList.size(), 50000u);
}

TEST(Codeplug, StartsZeroedAndRecordingDataUnallocated) {
    const Codeplug cp;
    EXPECT_EQ(cp.ChannelList[255].Valid, 0);
    EXPECT_EQ(cp.GpsZoneList[15].Distance, 0);
    EXPECT_EQ(cp.RadioSet.Tone5.Codes[100].ID, 0);
    EXPECT_TRUE(cp.RecordingDataList[49999].Data.empty());
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kManDown], 0);
}

TEST(Codeplug, IsAValueCopiedAndComparedWhole) {
    auto staging = std::make_unique<Codeplug>();
    staging->ChannelList[4].Valid = 1;
    staging->ChannelList[4].Name = "Ch 5";
    staging->RadioSet.Tone2.EncodeList[24].FirstTone = 1000.5;
    staging->RecordingDataList[7].Data = {1, 2, 3};

    Codeplug copy = *staging;
    EXPECT_EQ(copy, *staging);
    copy.RecordingDataList[7].Data[2] = 9;
    EXPECT_NE(copy, *staging);
    EXPECT_EQ(staging->RecordingDataList[7].Data[2], 3);
}

// The recording lists store only the slots up to the last one written. A slot never written reads
// as an absent recording numbered by its position, and reading, comparing and copying see the
// same list however much of it is stored.
TEST(Codeplug, RecordingSlotsReadTheSameStoredOrNot) {
    const auto fresh = std::make_unique<Codeplug>();
    auto stored = std::make_unique<Codeplug>();
    stored->RecordingList[49999].Valid = 0;  // stores every slot, changes none
    stored->RecordingDataList[20].Loaded = 0;
    EXPECT_EQ(stored->RecordingList.StoredSize(), 50000u);
    EXPECT_EQ(fresh->RecordingList.StoredSize(), 0u);
    EXPECT_EQ(*fresh, *stored);
    EXPECT_EQ(*stored, *fresh);

    const Codeplug& unstored = *fresh;
    std::size_t position = 0;
    for (const RecordingRecord& slot : unstored.RecordingList) {
        ASSERT_EQ(slot, stored->RecordingList[position]) << position;
        ASSERT_EQ(slot.ID, static_cast<int32_t>(position + 1)) << position;
        ASSERT_EQ(slot.Valid, 0) << position;
        ++position;
    }
    EXPECT_EQ(position, kRecordingCapacity);

    // A stored slot that differs from its blank, past the other side's stored slots, tells them apart
    // from either side: a cleared recording keeps its fields.
    stored->RecordingList[30000].RecNumber = 5;
    EXPECT_NE(*fresh, *stored);
    EXPECT_NE(*stored, *fresh);
    stored->RecordingList[30000].RecNumber = 0;
    stored->RecordingDataList[7].Data = {1};
    EXPECT_NE(*fresh, *stored);
    EXPECT_NE(*stored, *fresh);
}

TEST(Codeplug, CopiesOfRecordingsAreIndependent) {
    auto original = std::make_unique<Codeplug>();
    original->RecordingList[3] = RecordingRecord{.ID = 4, .Valid = 1, .RecNumber = 40};
    original->RecordingDataList[3].Data = {1, 2, 3};

    Codeplug copy = *original;
    copy.RecordingList[3].RecNumber = 41;
    copy.RecordingList[49999].Valid = 1;
    copy.RecordingDataList[3].Data.push_back(4);
    EXPECT_EQ(original->RecordingList[3].RecNumber, 40);
    EXPECT_EQ(std::as_const(*original).RecordingList[49999].Valid, 0);
    EXPECT_EQ(original->RecordingDataList[3].Data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(original->RecordingList.StoredSize(), 4u) << "the copy's slots are its own";

    copy = *original;
    EXPECT_EQ(copy, *original);
    Codeplug moved = std::move(copy);
    EXPECT_EQ(moved, *original);
}

TEST(FixedList, FindRefusesPositionsOutsideTheList) {
    FixedList<int, 3> list;
    EXPECT_NE(list.Find(0), nullptr);
    EXPECT_NE(list.Find(2), nullptr);
    EXPECT_EQ(list.Find(3), nullptr);
    EXPECT_EQ(list.Find(-1), nullptr);
    EXPECT_EQ(list.Find(255), nullptr);
}

}  // namespace
