// A hand-made codeplug written to the emulated radio and read back compares equal image for image;
// a few fields are checked directly.

#include <gtest/gtest.h>

#include <memory>

#include "link/round_trip_fixture.h"

namespace {

using TransferRoundTripTest = RoundTripFixture;

TEST_F(TransferRoundTripTest, AHandMadeCodeplugComesBackFieldForField) {
    auto cp = std::make_unique<Codeplug>();
    auto& analog = cp->ChannelList[0];
    analog.ID = 1;
    analog.Valid = 1;
    analog.Type = 0;
    analog.RX_Fre = 435.0125;
    analog.Dup = 1;
    analog.Offset_Fre = 5.0;
    analog.Dec_Type = 1;
    analog.Dec_CTCSS = 5;
    analog.Name = "Analog 1";
    analog.Call_ID_Index = -1;
    analog.GroupID_Index = -1;
    analog.ScanListSlot.fill(255);
    auto& digital = cp->ChannelList[1];
    digital = analog;
    digital.ID = 2;
    digital.Type = 1;
    digital.RX_Fre = 438.5;
    digital.Dup = 0;
    digital.Dec_Type = 0;
    digital.Dec_CTCSS = 0;
    digital.CC = 7;
    digital.Slot = 1;
    digital.Call_ID = 1;
    digital.Name = "数字信道";
    auto& zone = cp->ZoneList[0];
    zone.ID = 1;
    zone.Valid = 1;
    zone.Members.CH_Count = 2;
    zone.Members.Chs[0] = 0;
    zone.Members.Chs[1] = 1;
    zone.ZoneName = "区域一";
    for (int i = 0; i < 2; ++i) {
        auto& contact = cp->ContactList[static_cast<std::size_t>(i)];
        contact.ID = i + 1;
        contact.Valid = 1;
        contact.Call_Type = static_cast<int16_t>(i);
        contact.Code = i == 0 ? 1 : DigiContactData::kMaxCallId;
        contact.Name = i == 0 ? "Alice" : "联系人二";
        contact.City = "City";
        contact.CallSign = "BG1AB";
    }
    cp->RadioIdList[0].ID = 1;
    cp->RadioIdList[0].Valid = 1;
    cp->RadioIdList[0].Code = 1234567;
    cp->RadioIdList[0].Name = "Me";
    cp->RadioSet.Option.TOT = 3;
    cp->RadioSet.Option.SQL1 = 5;
    cp->RadioSet.Option.Beep = 1;

    RoundTrip(*cp);

    const Codeplug& back = CurrentCodeplug;
    EXPECT_EQ(back.ChannelList[0].Valid, 1);
    EXPECT_DOUBLE_EQ(back.ChannelList[0].RX_Fre, 435.0125);
    EXPECT_EQ(back.ChannelList[0].Name.text(), "Analog 1");
    EXPECT_EQ(back.ChannelList[0].Dec_Type, 1);
    EXPECT_EQ(back.ChannelList[1].Type & 1, 1);
    EXPECT_EQ(back.ChannelList[1].Name.text(), "数字信道");
    EXPECT_EQ(back.ChannelList[1].CC, 7);
    EXPECT_EQ(back.ChannelList[2].Valid, 0);
    EXPECT_EQ(back.ZoneList[0].ZoneName.text(), "区域一");
    EXPECT_EQ(back.ZoneList[0].Members.CH_Count, 2);
    EXPECT_EQ(back.ZoneList[1].Valid, 0);
    EXPECT_EQ(back.ContactList[0].Name.text(), "Alice");
    EXPECT_EQ(back.ContactList[1].Name.text(), "联系人二");
    EXPECT_EQ(back.ContactList[1].Code, DigiContactData::kMaxCallId);
    EXPECT_EQ(back.ContactList[2].Valid, 0);
    EXPECT_EQ(back.RadioIdList[0].Code, 1234567);
    EXPECT_EQ(back.RadioSet.Option.TOT, 3);
    EXPECT_EQ(back.RadioSet.Option.SQL1, 5);
}

}  // namespace
