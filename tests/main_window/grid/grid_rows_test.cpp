#include "main_window/grid/grid_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "key_text_fixture.h"
#include "main_window/grid/grid_frames.h"

namespace {

using Cells = std::vector<std::string>;

class GridRows : public KeyTextTest {
  protected:
    // The texts of a row of the kind's grid at its full column count.
    Cells Row(ListKind kind, int row) {
        const auto texts = GetGridRowTexts(cp, kind, row, GetGridFrame(kind).cols);
        EXPECT_TRUE(texts.has_value()) << "kind " << static_cast<int>(kind) << " row " << row;
        return texts.value_or(Cells{});
    }
    static Cells Empty(ListKind kind) { return Cells(static_cast<std::size_t>(GetGridFrame(kind).cols)); }
};

// One column of a row after one change to a record that shows well otherwise.
template <class Record>
struct CellCase {
    const char* what;
    std::function<void(Record&)> edit;
    std::size_t column;
    std::string text;
};

class ChannelRows : public GridRows {
  protected:
    void SetUp() override {
        GridRows::SetUp();
        cp.ContactList[3].Valid = 1;
        cp.ContactList[3].Name = "Dispatch";
        cp.ContactList[2].Name = "Deleted";  // absent
        cp.RadioIdList[0].Valid = 1;
        cp.RadioIdList[0].Name = "Me";
        ChannelData& r = cp.ChannelList[9];
        r.Valid = 1;
        r.RX_Fre = 438.5;
        r.Dup = 1;
        r.Offset_Fre = 5;
        r.Type = 1;
        r.Power = 2;
        r.WN = 1;
        r.Dec_Type = 1;
        r.Dec_CTCSS = 51;
        r.Define_CTCSS = 1234;
        r.Enc_Type = 2;
        r.Enc_DCS = 531;
        r.Name = "Repeater";
        r.Call_ID = 3;
        r.Own_ID = 0;
        r.RPGA = 2;
        r.RPGRCODE_2T = 4;
    }
};

TEST_F(ChannelRows, AFullRow) {
    EXPECT_EQ(Row(ListKind::Channel, 10), (Cells{"", "438.50000", "443.50000", T(10054), T(10059), T(10062), "123.4",
                                                 "D023I", "Repeater", "Dispatch", "Me", T(10065) + " 5", ""}));
}

TEST_F(ChannelRows, OneColumnAtATime) {
    const CellCase<ChannelData> cases[] = {
        {"minus offset", [](auto& r) { r.Dup = 2; }, 2, "433.50000"},
        {"unknown duplex is simplex", [](auto& r) { r.Dup = 7; }, 2, "438.50000"},
        {"odd frequency", [](auto& r) { r.RX_Fre = 145.0125; }, 1, "145.01250"},
        {"type text by key", [](auto& r) { r.Type = 3; }, 3, T(10056)},
        {"a key the file lacks", [](auto& r) { r.Type = 9000; }, 3, ""},
        {"power", [](auto& r) { r.Power = 0; }, 4, T(10057)},
        {"bandwidth", [](auto& r) { r.WN = 0; }, 5, T(10061)},
        {"DCS normal", [](auto& r) { r.Dec_Type = 2, r.Dec_DCS = 19; }, 6, "D023N"},
        {"last standard tone", [](auto& r) { r.Dec_CTCSS = 50; }, 6, "254.1"},
        {"negative tone index", [](auto& r) { r.Dec_CTCSS = -1; }, 6, ""},
        {"tone off", [](auto& r) { r.Dec_Type = 0; }, 6, T(10050)},
        {"unknown tone type", [](auto& r) { r.Dec_Type = 5; }, 6, ""},
        {"transmit CTCSS", [](auto& r) { r.Enc_Type = 1, r.Enc_CTCSS = 13; }, 7, "100.0"},
        {"both tones share the user tone", [](auto& r) { r.Enc_Type = 1, r.Enc_CTCSS = 51; }, 7, "123.4"},
        {"name cut at its first NUL", [](auto& r) { r.Name = std::string_view("Rep\0eater", 9); }, 8, "Rep"},
        {"absent contact", [](auto& r) { r.Call_ID = 2; }, 9, ""},
        {"negative contact", [](auto& r) { r.Call_ID = -1; }, 9, ""},
        {"contact beyond the list", [](auto& r) { r.Call_ID = 1000; }, 9, ""},
        {"absent radio ID", [](auto& r) { r.Own_ID = 1; }, 10, ""},
        {"negative radio ID", [](auto& r) { r.Own_ID = -1; }, 10, ""},
        {"radio ID beyond the list", [](auto& r) { r.Own_ID = 250; }, 10, ""},
        {"DTMF code", [](auto& r) { r.RPGA = 1, r.DTMFCode = 15; }, 11, T(10064) + " 16"},
        {"5-Tone code", [](auto& r) { r.RPGA = 3, r.RPGRCODE_5T = 99; }, 11, T(10066) + " 100"},
        {"no signalling", [](auto& r) { r.RPGA = 0; }, 11, ""},
        {"unknown signalling", [](auto& r) { r.RPGA = 4; }, 11, ""},
    };
    const ChannelData base = cp.ChannelList[9];
    for (const auto& c : cases) {
        cp.ChannelList[9] = base;
        c.edit(cp.ChannelList[9]);
        EXPECT_EQ(Row(ListKind::Channel, 10).at(c.column), c.text) << c.what;
    }
}

TEST_F(ChannelRows, AnAbsentRecordLeavesEveryCellEmpty) {
    for (const int16_t valid : {0, -1}) {
        cp.ChannelList[9].Valid = valid;
        EXPECT_EQ(Row(ListKind::Channel, 10), Empty(ListKind::Channel)) << valid;
    }
    EXPECT_EQ(Row(ListKind::Channel, 256), Empty(ListKind::Channel));
}

TEST_F(GridRows, RowsOutsideTheGridChangeNothing) {
    const struct {
        ListKind kind;
        int row;
        bool inGrid;
    } cases[] = {
        {ListKind::Channel, 0, false},
        {ListKind::Channel, -1, false},
        {ListKind::Channel, 257, false},
        {ListKind::Channel, 256, true},
        {ListKind::Contact, 1000, true},
        {ListKind::Contact, 1001, false},
        {ListKind::AesKey, 255, true},
        {ListKind::AesKey, 256, false},
        {ListKind::Recording, 1, true},
        {ListKind::Recording, 2, false},
        {ListKind::Zone, 16, true},
        {ListKind::Zone, 17, false},
        {static_cast<ListKind>(20), 1, false},
        {static_cast<ListKind>(-1), 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetGridRowTexts(cp, c.kind, c.row, 5).has_value(), c.inGrid)
            << "kind " << static_cast<int>(c.kind) << " row " << c.row;
    }
}

TEST_F(GridRows, ColumnsBeyondTheGridAreNotWritten) {
    cp.RadioIdList[0].Valid = 1;
    cp.RadioIdList[0].Code = 7;
    cp.RadioIdList[0].Name = "Me";
    EXPECT_EQ(GetGridRowTexts(cp, ListKind::RadioId, 1, 2), (Cells{"", "7"}));
    EXPECT_EQ(GetGridRowTexts(cp, ListKind::RadioId, 1, 0), Cells{});
    EXPECT_EQ(GetGridRowTexts(cp, ListKind::RadioId, 1, -3), Cells{});
}

TEST_F(GridRows, ReRenderingADeletedRecordEmptiesItsRow) {
    cp.ZoneList[0].Valid = 1;
    cp.ZoneList[0].ZoneName = "Zone A";
    cp.ZoneList[0].Members.CH_Count = 3;
    EXPECT_EQ(Row(ListKind::Zone, 1), (Cells{"", "", "", "Zone A", "3", "", "", ""}));
    cp.ZoneList[0].Valid = 0;
    EXPECT_EQ(Row(ListKind::Zone, 1), Empty(ListKind::Zone));
}

TEST_F(GridRows, RadioIdsRoamingZonesAndAddressBook) {
    cp.RadioIdList[249].Valid = 1;
    cp.RadioIdList[249].Code = 1234567;
    cp.RadioIdList[249].Name = "Me";
    EXPECT_EQ(Row(ListKind::RadioId, 250), (Cells{"", "1234567", "", "Me", ""}));

    cp.RoamingZoneList[63].Valid = 1;
    cp.RoamingZoneList[63].Name = "Roam 64";
    cp.RoamingZoneList[63].RomaCH_Count = 2;
    EXPECT_EQ(Row(ListKind::RoamingZone, 64), (Cells{"", "Roam 64", "2", ""}));

    auto& entry = cp.AddressBook[0];
    entry.Valid = 1;
    entry.CallID = "0123456789";
    entry.CBName = "Home";
    for (const auto& [num, shown] : {std::pair{4, "0123"}, {0, ""}, {-2, ""}, {99, "0123456789"}}) {
        entry.Num = static_cast<int16_t>(num);
        EXPECT_EQ(Row(ListKind::AddressBook, 1), (Cells{"", shown, "Home", ""})) << num;
    }
}

TEST_F(GridRows, ScanLists) {
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Name = "Alpha";
    Scan& s = cp.ScanLists[15];
    s.valid = 1;
    s.name = "Scan A";
    s.Members.cH_Count = 2;
    s.Timing.Scn_Mode = 1;
    s.Timing.Scn_PriorityCH1 = 0;
    s.Timing.Scn_PriorityCH2 = 2;
    s.Timing.Scn_LookBackTimeA = 20;
    s.Timing.Scn_LookBackTimeB = 31;
    s.Timing.Scn_DropoutDelay = 255;
    s.Timing.Scn_DwellTime = 0;
    EXPECT_EQ(Row(ListKind::ScanList, 16),
              (Cells{"", "Scan A", "2", T(2431), T(2430), "Alpha", "2.0", "3.1", "25.5", "0.0", ""}));

    const struct {
        int16_t selection;
        std::string text;
    } priorities[] = {{1, T(10320)}, {2, "Alpha"}, {5, ""}, {-4, ""}, {32767, ""}};
    for (const auto& p : priorities) {
        s.Timing.Scn_PriorityCH1 = p.selection;
        EXPECT_EQ(Row(ListKind::ScanList, 16).at(4), p.text) << p.selection;
    }
}

TEST_F(GridRows, ContactsAndTheirRingChoice) {
    auto& r = cp.ContactList[999];
    r.Valid = 1;
    r.Code = 100;
    r.Ring = 1;
    r.Name = "Bob";
    r.City = "Paris";
    r.Call_Type = 0;
    r.CallSign = "AB1CD";
    r.Prov = "IDF";
    r.Country = "France";
    r.Remarks = "note";
    EXPECT_EQ(Row(ListKind::Contact, 1000),
              (Cells{"", "100", T(10554), "Bob", "Paris", T(10550), "AB1CD", "IDF", "France", "note", ""}));

    const struct {
        int16_t ring;
        int withoutVibration;
        int withVibration;
    } rings[] = {{0, 10553, 10553}, {1, 10554, 10554}, {2, 10553, 10555}, {3, 10553, 10556}};
    for (const auto& c : rings) {
        r.Ring = c.ring;
        OptionBlock.Bytes[OptionBlockData::kVibration] = 0;
        EXPECT_EQ(Row(ListKind::Contact, 1000).at(2), T(c.withoutVibration)) << c.ring;
        OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
        EXPECT_EQ(Row(ListKind::Contact, 1000).at(2), T(c.withVibration)) << c.ring;
    }
    r.Call_Type = 2;
    EXPECT_EQ(Row(ListKind::Contact, 1000).at(5), T(10552));
}

TEST_F(GridRows, RoamingChannels) {
    auto& r = cp.RoamingChannelList[0];
    r.Valid = 1;
    r.RX_Freq = 430.0125;
    r.TX_Freq = 435.0125;
    r.CC = 16;
    r.Slot = 1;
    r.WCName = "RC";
    EXPECT_EQ(Row(ListKind::RoamingChannel, 1), (Cells{"", "430.01250", "435.01250", T(11912), T(11911), "RC", ""}));
    r.CC = 15;
    r.Slot = 200;
    const Cells cells = Row(ListKind::RoamingChannel, 1);
    EXPECT_EQ(cells.at(3), "15");
    EXPECT_EQ(cells.at(4), T(11912));
}

TEST_F(GridRows, CallLog) {
    auto& r = cp.CallLogList3[255];
    r.Valid = 1;
    r.PeerId = 5551234;
    r.CallTime = {2024, 3, 7, 9, 5, 0};
    r.CallDuration = 3661;
    EXPECT_EQ(Row(ListKind::CallLog3, 256), (Cells{"", "5551234", "2024-03-07 09:05:00", "01:01:01", ""}));
    cp.CallLogList1[255] = r;  // the other logs have no grid
    cp.CallLogList3[255].Valid = 0;
    EXPECT_EQ(Row(ListKind::CallLog3, 256), Empty(ListKind::CallLog3));
}

TEST_F(GridRows, PositionBasedZonesAreAlwaysWritten) {
    EXPECT_EQ(Row(ListKind::GpsZone, 1),
              (Cells{"", T(39006), "", "0", "0", "0", T(10913), "0", "0", "0", T(10915), "0", ""}));

    auto& r = cp.GpsZoneList[15];
    r.OnOff = 1;
    r.Zone = 255;
    r.Coord = {45, 30, 50, 1, 122, 15, 5, 1};
    r.Distance = 70000;
    r.GpsName = "not shown";
    EXPECT_EQ(Row(ListKind::GpsZone, 16),
              (Cells{"", T(39007), "Off", "45", "30", "50", T(10914), "122", "15", "5", T(10916), "70000", ""}));

    cp.ZoneList[2].ZoneName = std::string_view("North\0", 6);  // shown as stored, present or not
    cp.ZoneList[3].ZoneName = "South";
    const struct {
        uint8_t zone;
        std::string text;
    } zones[] = {{2, "North"}, {3, "South           "}, {16, ""}, {254, ""}, {255, "Off"}};
    for (const auto& z : zones) {
        r.Zone = z.zone;
        EXPECT_EQ(Row(ListKind::GpsZone, 16).at(2), z.text) << int{z.zone};
    }
}

TEST_F(GridRows, MessageLists) {
    SMSData message;
    message.Valid = 1;
    message.Code = 1234;
    message.Readed = 1;
    message.Attr = 2;
    message.Context = "Hello\r\nWorld";
    cp.SmsList2[0] = message;
    cp.SmsList3[0] = message;
    cp.PrefabSmsList[99] = message;
    EXPECT_EQ(Row(ListKind::SmsList2, 1), (Cells{"", "1234", T(11051), T(11054), "Hello|World", ""}));
    EXPECT_EQ(Row(ListKind::SmsList3, 1), (Cells{"", "1234", "", T(11152), "Hello|World", ""}));
    EXPECT_EQ(Row(ListKind::PrefabSms, 100), (Cells{"", "1234", "", T(11252), "Hello|World", ""}));
    cp.SmsList1[1] = message;  // no grid shows the first list
    EXPECT_EQ(Row(ListKind::SmsList2, 2), Empty(ListKind::SmsList2));
}

TEST_F(GridRows, GroupCallListsJoinTheirMembersNames) {
    cp.ContactList[0].Valid = 1;
    cp.ContactList[0].Name = "A";
    cp.ContactList[1].Valid = 1;
    cp.ContactList[1].Name = "B";
    cp.ContactList[2].Name = "Gone";  // absent
    auto& list = cp.GroupCallList[249];
    list.Valid = 1;
    list.G_Name = "A group call list of 35 characters";
    list.G_List.fill(0);
    const struct {
        const char* what;
        int16_t count;
        std::vector<int32_t> members;
        std::string names;
    } cases[] = {
        {"two members", 2, {0, 1}, "AB"},
        {"an absent member shows nothing", 3, {0, 2, 1}, "AB"},
        {"indexes outside the list", 3, {-1, 1000, 1}, "B"},
        {"only the first count", 1, {1, 0}, "B"},
        {"no members", 0, {0, 1}, ""},
        {"a negative count", -5, {0, 1}, ""},
    };
    for (const auto& c : cases) {
        list.G_Count = c.count;
        for (std::size_t i = 0; i < c.members.size(); ++i) list.G_List[i] = c.members[i];
        EXPECT_EQ(Row(ListKind::GroupCall, 250),
                  (Cells{"", "A group call list of 35 characters", std::to_string(c.count), c.names, ""}))
            << c.what;
    }
    // A count beyond the 64 members names each of them once.
    list.G_Count = 100;
    list.G_List.fill(1);
    EXPECT_EQ(Row(ListKind::GroupCall, 250).at(3), std::string(64, 'B'));
}

TEST_F(GridRows, EncryptionCodesRepeaterOffsetsAndAesKeysAreAlwaysWritten) {
    EXPECT_EQ(Row(ListKind::EncryptCode, 1), (Cells{"", "0000", "0000", ""}));
    cp.EncryptCodeList[31] = {0xFFFF, 0x12ab};
    EXPECT_EQ(Row(ListKind::EncryptCode, 32), (Cells{"", "FFFF", "12AB", ""}));
    cp.EncryptCodeList[31] = {-1, 0x123456};
    EXPECT_EQ(Row(ListKind::EncryptCode, 32), (Cells{"", "FFFF", "3456", ""}));

    const struct {
        double mhz;
        const char* text;
    } offsets[] = {{0, ""}, {0.0005, ""}, {0.6, "600.00 KHz"}, {5, "5.00000 MHz"}, {-1, ""}};
    for (const auto& o : offsets) {
        cp.RepeaterOffsetList[249] = o.mhz;
        EXPECT_EQ(Row(ListKind::RepeaterOffset, 250), (Cells{"", o.text, ""})) << o.mhz;
    }

    EXPECT_EQ(Row(ListKind::AesKey, 1), (Cells{"", T(39006), "", ""}));  // a field never written
    auto& key = cp.AesKeyList[254];
    key.key_id = 255;
    key.EMG_Key = "0123ABCD";
    key.aes_key_num = 8;
    EXPECT_EQ(Row(ListKind::AesKey, 255), (Cells{"", "255", "0123ABCD" + std::string(56, ' '), ""}));
    key.key_id = 0;
    EXPECT_EQ(Row(ListKind::AesKey, 255).at(1), T(39006));
}

TEST_F(GridRows, KindsWithoutAListStayEmpty) {
    cp.RecordingList[0].Valid = 1;
    cp.RecordingList[0].RecNumber = 5;
    for (const ListKind kind : {ListKind::Unused13, ListKind::Recording, ListKind::Unused17}) {
        EXPECT_EQ(Row(kind, 1), Empty(kind)) << static_cast<int>(kind);
    }
}

}  // namespace
