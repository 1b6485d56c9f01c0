#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app_export/app_db_export.h"
#include "app_export_fixture.h"

namespace {

using AppDbTablesTest = AppExportTest;

DbValue I(int64_t value) { return value; }
DbValue S(std::string text) { return text; }

// Each table's rows for one member list: column values of every row, in order.
std::vector<DbRow> Rows(const std::filesystem::path& file, std::string_view table, std::string_view columns,
                        std::string_view where = "") {
    return Query(file, "SELECT " + std::string(columns) + " FROM " + std::string(table) + " " + std::string(where) +
                           " ORDER BY rowid");
}

TEST_F(AppDbTablesTest, EveryColumnCarriesTheFieldOfTheSameName) {
    // Records filled with values of their own, at positions other than the first.
    FillDistinct(cp->ChannelList[0], 1000);
    cp->ChannelList[0].Valid = 2;
    FillDistinct(cp->ChannelList[1], 2000);
    cp->ChannelList[1].Valid = 0;
    FillDistinct(cp->ChannelList[2], 3000);
    cp->ChannelList[2].Valid = -3;
    FillDistinct(cp->ChannelList[3], 4000);
    cp->ChannelList[3].Valid = 1;
    FillDistinct(cp->ZoneList[4], 5000);
    FillDistinct(cp->ScanLists[5], 6000);
    FillDistinct(cp->RoamingZoneList[6], 7000);
    FillDistinct(cp->RoamingChannelList[7], 8000);
    FillDistinct(cp->ContactList[8], 9000);
    FillDistinct(cp->GroupCallList[9], 10000);
    FillDistinct(cp->AesKeyList[10], 11000);
    FillDistinct(cp->EncryptCodeList[11], 12000);
    FillDistinct(cp->RadioIdList[12], 13000);
    FillDistinct(cp->PrefabSmsList[13], 14000);
    FillDistinct(cp->AddressBook[14], 15000);
    FillDistinct(cp->RadioSet, 16000);
    FillDistinct(cp->AprsInfo, 17000);
    FillDistinct(cp->Tone2DecodeList[15], 18000);
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    const auto& set = cp->RadioSet;
    const std::set<std::string> type = {"type"};
    const struct {
        std::string_view table;
        int row;
        std::function<void()> check;
    } cases[] = {
        {"ChannelData", 1, [&] { ExpectRowCarriesFields(DbFile(), "ChannelData", 1, cp->ChannelList[0]); }},
        {"ChannelData", 2, [&] { ExpectRowCarriesFields(DbFile(), "ChannelData", 2, cp->ChannelList[3]); }},
        {"ZoneData", 5, [&] { ExpectRowCarriesFields(DbFile(), "ZoneData", 5, cp->ZoneList[4]); }},
        {"Scan", 6, [&] { ExpectRowCarriesFields(DbFile(), "Scan", 6, cp->ScanLists[5]); }},
        {"RomaZone", 7, [&] { ExpectRowCarriesFields(DbFile(), "RomaZone", 7, cp->RoamingZoneList[6]); }},
        {"Wander_Channel", 8,
         [&] { ExpectRowCarriesFields(DbFile(), "Wander_Channel", 8, cp->RoamingChannelList[7]); }},
        {"DigiContactData", 9, [&] { ExpectRowCarriesFields(DbFile(), "DigiContactData", 9, cp->ContactList[8]); }},
        {"GCall", 10, [&] { ExpectRowCarriesFields(DbFile(), "GCall", 10, cp->GroupCallList[9]); }},
        {"EMG_Code32", 11, [&] { ExpectRowCarriesFields(DbFile(), "EMG_Code32", 11, cp->AesKeyList[10]); }},
        {"EMG_Code", 12, [&] { ExpectRowCarriesFields(DbFile(), "EMG_Code", 12, cp->EncryptCodeList[11]); }},
        {"SelfCodeData", 13, [&] { ExpectRowCarriesFields(DbFile(), "SelfCodeData", 13, cp->RadioIdList[12]); }},
        {"SMSData", 14, [&] { ExpectRowCarriesFields(DbFile(), "SMSData", 14, cp->PrefabSmsList[13]); }},
        {"CommunicationUnit", 15,
         [&] { ExpectRowCarriesFields(DbFile(), "CommunicationUnit", 15, cp->AddressBook[14]); }},
        {"ModeSetting", 1, [&] { ExpectRowCarriesFields(DbFile(), "ModeSetting", 1, set.Option); }},
        {"APRS_Information", 1, [&] { ExpectRowCarriesFields(DbFile(), "APRS_Information", 1, cp->AprsInfo); }},
        {"QiuckCall", 3, [&] { ExpectRowCarriesFields(DbFile(), "QiuckCall", 3, set.OneKey.QuickCalls[2]); }},
        {"StatusInformation", 6,
         [&] { ExpectRowCarriesFields(DbFile(), "StatusInformation", 6, set.OneKey.StatusList[5]); }},
        {"OneKey", 8, [&] { ExpectRowCarriesFields(DbFile(), "OneKey", 8, set.OneKey.OneKeyList[7]); }},
        {"Tone2Data", 1, [&] { ExpectRowCarriesFields(DbFile(), "Tone2Data", 1, set.Tone2); }},
        {"Tone2Infomation", 4,
         [&] { ExpectRowCarriesFields(DbFile(), "Tone2Infomation", 4, set.Tone2.EncodeList[4]); }},
        {"tone2_Decode", 16, [&] { ExpectRowCarriesFields(DbFile(), "tone2_Decode", 16, cp->Tone2DecodeList[15]); }},
        {"Tone5Data", 1, [&] { ExpectRowCarriesFields(DbFile(), "Tone5Data", 1, set.Tone5); }},
        {"Tone5Infomation2", 3,
         [&] { ExpectRowCarriesFields(DbFile(), "Tone5Infomation2", 3, set.Tone5.InfoCode[3]); }},
        {"Tone5Infomation", 1,
         [&] { ExpectRowCarriesFields(DbFile(), "Tone5Infomation", 1, set.Tone5.PttIdBegin, type); }},
        {"Tone5Infomation", 2,
         [&] { ExpectRowCarriesFields(DbFile(), "Tone5Infomation", 2, set.Tone5.PttIdEnd, type); }},
        {"Tone5Infomation", 7,
         [&] { ExpectRowCarriesFields(DbFile(), "Tone5Infomation", 7, set.Tone5.Codes[5], type); }},
        {"Tone5Infomation", 102,
         [&] { ExpectRowCarriesFields(DbFile(), "Tone5Infomation", 102, set.Tone5.Codes[100], type); }},
        {"DTMFData", 1, [&] { ExpectRowCarriesFields(DbFile(), "DTMFData", 1, set.DTMF); }},
        {"DTMFInfomation", 4,
         [&] { ExpectRowCarriesFields(DbFile(), "DTMFInfomation", 4, set.DTMF.DTMFCodes[3], type); }},
        {"DTMFInfomation", 17,
         [&] { ExpectRowCarriesFields(DbFile(), "DTMFInfomation", 17, set.DTMF.PttIdBegin, type); }},
        {"DTMFInfomation", 20,
         [&] { ExpectRowCarriesFields(DbFile(), "DTMFInfomation", 20, set.DTMF.RemoteStun, type); }},
        {"Alert_Information", 1, [&] { ExpectRowCarriesFields(DbFile(), "Alert_Information", 1, set.Alert); }},
        {"Alert_DigiContactData_Information", 1,
         [&] { ExpectRowCarriesFields(DbFile(), "Alert_DigiContactData_Information", 1, set.Alert.DigiContact); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.row));
        c.check();
    }
}

TEST_F(AppDbTablesTest, ChannelsOnlyWhenValidWithEightScanListRowsEach) {
    auto& a = cp->ChannelList[1];
    a.ID = 2;
    a.Valid = 1;
    a.ScanListSlot = {3, 0, 15, 255, 255, 255, 255, 255};
    cp->ChannelList[5].ID = 6;  // not valid: no rows at all
    cp->ChannelList[5].ScanListSlot = {1, 1, 1, 1, 1, 1, 1, 1};
    auto& b = cp->ChannelList[200];
    b.ID = 201;
    b.Valid = 1;
    b.ScanListSlot.fill(255);
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    EXPECT_EQ(Rows(DbFile(), "ChannelData", "fid, ID"), (std::vector<DbRow>{{I(1), I(2)}, {I(2), I(201)}}));
    std::vector<DbRow> expected;
    for (const uint8_t slot : a.ScanListSlot) expected.push_back({I(expected.size() + 1), I(2), I(slot)});
    for (int k = 0; k < 8; ++k) expected.push_back({I(expected.size() + 1), I(201), I(255)});
    EXPECT_EQ(Rows(DbFile(), "ChannelData_ScanList", "fid, channel_Id, scan_Id"), expected);
}

TEST_F(AppDbTablesTest, MemberTablesHoldEveryEntryWhateverTheCount) {
    auto& zone = cp->ZoneList[0];
    zone.ID = 1;
    zone.Members.CH_Count = 2;
    zone.Members.Chs.fill(-1);
    zone.Members.Chs[0] = 5;
    zone.Members.Chs[1] = 255;
    cp->ZoneList[1].ID = 2;  // empty zone

    auto& scan = cp->ScanLists[0];
    scan.id = 1;
    scan.Members.cH_Count = 2;
    scan.Members.CH_Index.fill(-1);
    scan.Members.Zone_Index.fill(-1);
    scan.Members.CH_Index[0] = 40;
    scan.Members.Zone_Index[0] = 3;
    scan.Members.CH_Index[1] = 41;
    scan.Members.Zone_Index[1] = 0;

    auto& group = cp->GroupCallList[0];
    group.ID = 1;
    group.G_Count = 3;
    group.G_List.fill(-1);
    group.G_List[0] = 999;
    group.G_List[1] = 0;
    group.G_List[2] = 70000;

    auto& roam = cp->RoamingZoneList[63];
    roam.ID = 64;
    roam.RomaCH_Count = 1;
    roam.RomaCH_Index.fill(-1);
    roam.RomaCH_Index[0] = 249;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    const auto zoneRows = Rows(DbFile(), "ZoneData_Chs", "upid, value");
    ASSERT_EQ(zoneRows.size(), 256u);
    for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_EQ(zoneRows[k], (DbRow{I(1), I(zone.Members.Chs[k])})) << k;
        EXPECT_EQ(zoneRows[16 + k], (DbRow{I(2), I(0)})) << k;
    }

    // The member channels go to Scan_Zone_Index and their zones to Scan_CH_Index.
    const auto channels = Rows(DbFile(), "Scan_Zone_Index", "scan_Id, index1");
    const auto zones = Rows(DbFile(), "Scan_CH_Index", "scan_Id, index1");
    ASSERT_EQ(channels.size(), 512u);
    ASSERT_EQ(zones.size(), 512u);
    for (std::size_t k = 0; k < 32; ++k) {
        EXPECT_EQ(channels[k], (DbRow{I(1), I(scan.Members.CH_Index[k])})) << k;
        EXPECT_EQ(zones[k], (DbRow{I(1), I(scan.Members.Zone_Index[k])})) << k;
    }
    EXPECT_EQ(channels[32], (DbRow{I(0), I(0)}));

    const auto members = Rows(DbFile(), "g_callList", "groupCalls_Id, contact_Id");
    ASSERT_EQ(members.size(), 16000u);
    for (std::size_t k = 0; k < 64; ++k) EXPECT_EQ(members[k], (DbRow{I(1), I(group.G_List[k])})) << k;

    const auto roaming = Rows(DbFile(), "RomaZone_RomaCH_Index", "upid, value");
    ASSERT_EQ(roaming.size(), 4096u);
    for (std::size_t k = 0; k < 64; ++k) EXPECT_EQ(roaming[63 * 64 + k], (DbRow{I(64), I(roam.RomaCH_Index[k])}));
}

TEST_F(AppDbTablesTest, SettingsMembersInRecordOrder) {
    auto& option = cp->RadioSet.Option;
    for (std::size_t k = 0; k < 10; ++k) option.PF[k] = static_cast<int16_t>(k * 3 - 1);
    for (std::size_t k = 0; k < 15; ++k)
        cp->AlertToneSet[k] = {static_cast<int32_t>(100000 + k), static_cast<int32_t>(k)};
    cp->AlertToneSet[7].Freq = 0;  // a pause is a note like any other
    auto& aprs = cp->AprsInfo;
    for (std::size_t k = 0; k < 8; ++k) {
        aprs.DigiAprsSlot[k] = static_cast<uint8_t>(250 + k % 6);
        aprs.DigiUpChan[k] = static_cast<int16_t>(-1 - static_cast<int>(k));
    }
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    std::vector<DbRow> pf;
    for (std::size_t k = 0; k < 10; ++k) pf.push_back({I(k + 1), I(option.PF[k])});
    EXPECT_EQ(Rows(DbFile(), "ModeSetting_PF", "fid, id"), pf);

    // Ordered by note, and within a note by melody; entry 5m + n is note n of melody m.
    std::vector<DbRow> notes;
    for (std::size_t note = 0; note < 5; ++note) {
        for (std::size_t melody = 0; melody < 3; ++melody) {
            const auto& n = cp->AlertToneSet[melody * 5 + note];
            notes.push_back({I(notes.size() + 1), I(melody), I(n.Freq), I(n.Time)});
        }
    }
    EXPECT_EQ(Rows(DbFile(), "Opt_Freq_Time", "fid, upid, Freq, Time"), notes);
    EXPECT_EQ(Rows(DbFile(), "Opt_Freq_Time", "fid, upid, Freq, Time")[1], (DbRow{I(2), I(1), I(100005), I(5)}));

    std::vector<DbRow> slots;
    std::vector<DbRow> upChannels;
    for (std::size_t k = 0; k < 8; ++k) {
        slots.push_back({I(k + 1), I(aprs.DigiAprsSlot[k])});
        upChannels.push_back({I(k + 1), I(aprs.DigiUpChan[k])});
    }
    EXPECT_EQ(Rows(DbFile(), "APRS_Information_DigiAprsSlot", "fid, DigiAprsSlot"), slots);
    EXPECT_EQ(Rows(DbFile(), "APRS_Information_DigiUpChan", "fid, DigiUpChan"), upChannels);
}

TEST_F(AppDbTablesTest, SignallingCodesCarryTheirTypeAndStoredForm) {
    auto& dtmf = cp->RadioSet.DTMF;
    dtmf.DTMFCodes[0].Code = "12EF";  // shown as 12*#
    dtmf.DTMFCodes[0].Length = 4;
    dtmf.RemoteKill.Code = "ABCD";
    dtmf.RemoteKill.Length = 4;
    auto& tone5 = cp->RadioSet.Tone5;
    tone5.Codes[1].Tones = "1E1E1";
    for (std::size_t k = 0; k < 16; ++k) tone5.DefineTone[k] = static_cast<int16_t>(10000 + k);
    auto& tone2 = cp->RadioSet.Tone2;
    tone2.EncodeList[1].FirstTone = 1000;
    tone2.EncodeList[1].SecondTone = 1500.5;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    const auto codes = Rows(DbFile(), "DTMFInfomation", "fid, Code, type, Length");
    ASSERT_EQ(codes.size(), 20u);
    EXPECT_EQ(codes[0], (DbRow{I(1), S("12EF"), I(0), I(4)}));
    EXPECT_EQ(codes[1], (DbRow{I(2), S(""), I(0), I(0)}));  // an empty code still has its row
    for (int k = 0; k < 16; ++k) EXPECT_EQ(codes[static_cast<std::size_t>(k)][2], I(0));
    for (int type = 1; type <= 4; ++type) EXPECT_EQ(codes[15 + static_cast<std::size_t>(type)][2], I(type));
    EXPECT_EQ(codes[18], (DbRow{I(19), S("ABCD"), I(3), I(4)}));

    const auto tones = Rows(DbFile(), "Tone5Infomation", "type, Tones");
    ASSERT_EQ(tones.size(), 102u);
    EXPECT_EQ(tones[0][0], I(0));
    EXPECT_EQ(tones[1][0], I(1));
    for (std::size_t k = 2; k < 102; ++k) EXPECT_EQ(tones[k][0], I(2)) << k;
    EXPECT_EQ(tones[2], (DbRow{I(2), S("1E1E1")}));  // code 1 follows the two PTT-ID codes

    std::vector<DbRow> defined;
    for (std::size_t k = 0; k < 16; ++k) defined.push_back({I(k + 1), I(tone5.DefineTone[k])});
    EXPECT_EQ(Rows(DbFile(), "Tone5DefineToneSet", "id, code"), defined);

    EXPECT_EQ(Rows(DbFile(), "Tone2Infomation", "FirstTone, SecondTone", "WHERE fid = 1"),
              (std::vector<DbRow>{{1000.0, 1500.5}}));
}

TEST_F(AppDbTablesTest, AlarmTonesNumberedOneToFiveWithStepsPointingAtTheirIndex) {
    auto& alert = cp->RadioSet.Alert;
    for (std::size_t tone = 0; tone < 5; ++tone) {
        alert.AlertTones[tone].Num = static_cast<int16_t>(tone + 1);
        alert.AlertTones[tone].Space = static_cast<int16_t>(-10 * static_cast<int>(tone));
        for (std::size_t step = 0; step < 14; ++step) {
            alert.AlertTones[tone].Freq[step] = static_cast<int16_t>(tone == 2 ? 0 : 100 * tone + step);
            alert.AlertTones[tone].Time[step] = static_cast<int16_t>(tone == 2 ? 0 : step + 1);
        }
    }
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    std::vector<DbRow> rb;
    std::vector<DbRow> steps;
    for (std::size_t tone = 0; tone < 5; ++tone) {
        rb.push_back({I(tone + 1), I(alert.AlertTones[tone].Num), I(alert.AlertTones[tone].Space)});
        for (std::size_t step = 0; step < 14; ++step) {
            steps.push_back({I(steps.size() + 1), I(tone), I(alert.AlertTones[tone].Freq[step]),
                             I(alert.AlertTones[tone].Time[step])});
        }
    }
    EXPECT_EQ(Rows(DbFile(), "Alert_RB", "fid, Num, Space"), rb);
    EXPECT_EQ(Rows(DbFile(), "Alert_Freq_Time", "fid, upid, Freq, Time"), steps);
    // The target contact's row is there even for an empty contact.
    EXPECT_EQ(Rows(DbFile(), "Alert_DigiContactData_Information", "fid, ID, Valid, Name"),
              (std::vector<DbRow>{{I(1), I(0), I(0), S("")}}));
}

TEST_F(AppDbTablesTest, MachineRowNamesTheCurrentBandAndModel) {
    BandCode = 32;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));
    EXPECT_EQ(Query(DbFile(), "SELECT id, type, typeof(id) FROM machine"),
              (std::vector<DbRow>{{I(32), S("VR70M"), S("integer")}}));
    EXPECT_EQ(Query(DbFile(), "SELECT locale FROM android_metadata"), (std::vector<DbRow>{{S("en_US")}}));
    EXPECT_EQ(CountRows(DbFile(), "RadioInformation"), 0);
    EXPECT_EQ(CountRows(DbFile(), "FMData"), 0);
}

TEST_F(AppDbTablesTest, TextsAreStoredWholeAndUnescaped) {
    auto& channel = cp->ChannelList[0];
    channel.Valid = 1;
    channel.Name = "他说\"你好\"";
    cp->ContactList[0].Name = "O'Brien \"Bob\"";
    cp->ContactList[1].Name = "\"); DROP TABLE x";
    cp->ContactList[2].Name = "                ";
    cp->RadioIdList[0].Name = "CH001";
    cp->RadioIdList[0].Name.units()[5] = u'\0';
    cp->RadioIdList[0].Name.units()[6] = u'X';
    std::string longText;
    for (int k = 0; k < 200; ++k) longText += k % 10 == 9 ? "短" : "m";
    cp->PrefabSmsList[0].Context = longText;
    cp->PrefabSmsList[1].Context = "ends in blanks   ";
    std::string alarmText(250, 'a');
    alarmText.back() = 'z';
    cp->RadioSet.Alert.SMS_Str = alarmText;
    cp->AesKeyList[0].EMG_Key = "0123456789ABCDEF0123456789ABCDEF";
    cp->AesKeyList[0].aes_key_num = 32;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    EXPECT_EQ(Query(DbFile(), "SELECT Name FROM ChannelData"), (std::vector<DbRow>{{S("他说\"你好\"")}}));
    EXPECT_EQ(Rows(DbFile(), "DigiContactData", "Name", "WHERE fid <= 3"),
              (std::vector<DbRow>{{S("O'Brien \"Bob\"")}, {S("\"); DROP TABLE x")}, {S("")}}));
    EXPECT_EQ(Rows(DbFile(), "SelfCodeData", "Name", "WHERE fid = 1"), (std::vector<DbRow>{{S("CH001")}}));
    EXPECT_EQ(Rows(DbFile(), "SMSData", "Context, length(Context)", "WHERE fid <= 2"),
              (std::vector<DbRow>{{S(longText), I(200)}, {S("ends in blanks"), I(14)}}));
    EXPECT_EQ(Query(DbFile(), "SELECT SMS_Str FROM Alert_Information"), (std::vector<DbRow>{{S(alarmText)}}));
    EXPECT_EQ(Rows(DbFile(), "EMG_Code32", "EMG_Key, aes_key_num", "WHERE fid = 1"),
              (std::vector<DbRow>{{S("0123456789ABCDEF0123456789ABCDEF"), I(32)}}));
}

TEST_F(AppDbTablesTest, NumbersKeepTheirFormsAndTypes) {
    auto& channel = cp->ChannelList[0];
    channel.Valid = 1;
    channel.RX_Fre = 438.5;
    channel.Offset_Fre = 146.5 + 0.02;
    channel.Dec_CTCSS = -1;
    channel.GPS_Report = 255;
    channel.Call_ID_Index = -1;
    auto& second = cp->ChannelList[1];
    second.Valid = 1;
    second.RX_Fre = 145;
    second.Offset_Fre = 1.0 / 3.0;
    cp->RoamingChannelList[0].RX_Freq = 400.0125;
    cp->RadioSet.OneKey.OneKeyList[0].CallList = 40001;
    cp->ContactList[0].Code = 16777215;
    ASSERT_TRUE(ExportAppDatabase(*cp, DbFile()));

    EXPECT_EQ(Query(DbFile(),
                    "SELECT RX_Fre, typeof(RX_Fre), Offset_Fre, Dec_CTCSS, GPS_Report, Call_ID_Index "
                    "FROM ChannelData ORDER BY fid"),
              (std::vector<DbRow>{{438.5, S("real"), 146.52, I(-1), I(255), I(-1)},
                                  {145.0, S("real"), 0.333333333333333, I(0), I(0), I(0)}}));
    EXPECT_EQ(Rows(DbFile(), "Wander_Channel", "RX_Freq", "WHERE fid = 1"), (std::vector<DbRow>{{400.0125}}));
    EXPECT_EQ(Rows(DbFile(), "OneKey", "CallList", "WHERE fid = 1"), (std::vector<DbRow>{{I(40001)}}));
    EXPECT_EQ(Rows(DbFile(), "DigiContactData", "Code", "WHERE fid = 1"), (std::vector<DbRow>{{I(16777215)}}));
}

}  // namespace
