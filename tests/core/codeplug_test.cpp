#include <gtest/gtest.h>

#include <memory>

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

TEST(FixedList, FindRefusesPositionsOutsideTheList) {
    FixedList<int, 3> list;
    EXPECT_NE(list.Find(0), nullptr);
    EXPECT_NE(list.Find(2), nullptr);
    EXPECT_EQ(list.Find(3), nullptr);
    EXPECT_EQ(list.Find(-1), nullptr);
    EXPECT_EQ(list.Find(255), nullptr);
}

}  // namespace
