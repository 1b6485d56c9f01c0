// Scan lists, one-touch settings, emergency alarm, group-call lists, encryption codes and roaming in
// the radio image: byte-exact records, round trips, failures that stop the build, and readers fed
// erased or garbled memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/list_checks.h"
#include "core/program_state.h"
#include "link/alarm_image.h"
#include "link/encrypt_code_image.h"
#include "link/group_call_image.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/one_key_image.h"
#include "link/passes.h"
#include "link/protocol.h"
#include "link/roaming_image.h"
#include "link/scan_image.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

Bytes Repeat(std::size_t count, uint8_t value) { return Bytes(count, value); }

StatusInformation Status(int16_t valid, int16_t id, const std::string& text) {
    StatusInformation status;
    status.Valid = valid;
    status.ID = id;
    status.Content = text;
    return status;
}

void BuildAll(const Codeplug& cp) {
    SetCommDataByScan(cp);
    SetCommDataByAlarm(cp);
    SetCommDataByOneKey(cp);
    SetCommDataByGCall(cp);
    SetCommDataByEMG_Code(cp);
    SetCommDataByRoam(cp);
}

void ReadAll(Codeplug& cp) {
    ASSERT_TRUE(GetOneKeyFromCommData(cp));
    ASSERT_TRUE(GetGCallFromCommData(cp));
    ASSERT_TRUE(GetScanFromCommData(cp));
    ASSERT_TRUE(GetAlarmFromCommData(cp));
    ASSERT_TRUE(GetEMG_CodeFromCommData(cp));
    ASSERT_TRUE(GetRoamFromCommData(cp));
}

class ListImageTest : public ImageTest {
  protected:
    ScriptedUiHost ui_;
    Codeplug cp_;
};

// ---------------------------------------------------------------------------------------------
// Scan lists

Scan SampleScan() {
    Scan s;
    s.valid = 1;
    s.name = "Scan A";
    s.Timing = {1, 2, 5, 0, 7, 3, 4, 5, 6};
    s.Members.cH_Count = 3;
    s.Members.CH_Index = {};
    s.Members.CH_Index[0] = 0;
    s.Members.CH_Index[1] = 5;
    s.Members.CH_Index[2] = 255;
    s.Members.Zone_Index[0] = 0;
    s.Members.Zone_Index[1] = 1;
    s.Members.Zone_Index[2] = 15;
    return s;
}

TEST_F(ListImageTest, ScanListIsStoredByteForByte) {
    cp_.ScanLists[0] = SampleScan();
    SetCommDataByScan(cp_);
    ASSERT_TRUE(ImageReady);

    const Bytes head =
        Concat({{0x01, 0x02, 0x04, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07},
                Text("Scan A"),
                Repeat(10, 0),
                {0x00},
                {0x00, 0x00, 0x05, 0x00, 0xFF, 0x00},
                Repeat(58, 0xFF)});
    EXPECT_EQ(ImageAt(0x1080000, 96), head);
    EXPECT_EQ(ImageAt(0x1080000 + 96, 36), Repeat(36, 0));
    EXPECT_EQ(ImageAt(0x1080000 + 132, 32), Concat({{0x00, 0x01, 0x0F}, Repeat(29, 0xFF)}));
    EXPECT_EQ(ImageAt(0x1080000 + 164, 348), Repeat(348, 0));
    EXPECT_EQ(ImageAt(0x24C1340, 2), (Bytes{0x01, 0x00}));
    EXPECT_TRUE(Marked(0x1080000));
    EXPECT_TRUE(Marked(0x1080000 + 80));
    EXPECT_FALSE(Marked(0x1080000 + 96));
    EXPECT_TRUE(Marked(0x1080000 + 128));
    EXPECT_TRUE(Marked(0x1080000 + 160));
    EXPECT_FALSE(Marked(0x1080000 + 176));
    EXPECT_TRUE(Marked(0x24C1340));
}

TEST_F(ListImageTest, ScanListBitsAreOnePerPresentList) {
    cp_.ScanLists[15] = SampleScan();
    cp_.ScanLists[1] = SampleScan();
    cp_.ScanLists[1].valid = 2;  // a flag above 1 must not set list 2's bit
    cp_.ScanLists[3] = SampleScan();
    cp_.ScanLists[3].valid = -1;
    SetCommDataByScan(cp_);
    EXPECT_EQ(ImageAt(0x24C1340, 2), (Bytes{0x02, 0x80}));
    EXPECT_EQ(CommData()[0x1080000 + 15 * 512], 0x01);
    EXPECT_EQ(CommData()[0x1080000 + 3 * 512], 0x00);
}

TEST_F(ListImageTest, ScanListReadsBackWhatWasBuilt) {
    cp_.ScanLists[4] = SampleScan();
    cp_.ScanLists[4].Timing.Scn_PriorityCH2 = 257;  // the last channel
    SetCommDataByScan(cp_);
    Codeplug staging;
    ASSERT_TRUE(GetScanFromCommData(staging));
    const Scan& s = staging.ScanLists[4];
    EXPECT_EQ(s.valid, 1);
    EXPECT_EQ(s.name.text(), "Scan A");
    EXPECT_EQ(s.Timing, cp_.ScanLists[4].Timing);
    EXPECT_EQ(s.Members.cH_Count, 3);
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(s.Members.CH_Index[j], cp_.ScanLists[4].Members.CH_Index[j]);
        EXPECT_EQ(s.Members.Zone_Index[j], cp_.ScanLists[4].Members.Zone_Index[j]);
    }
    EXPECT_EQ(staging.ScanLists[0].valid, 0);
}

TEST_F(ListImageTest, ScanPriorityWordsOutsideTheChannelsReadAsNone) {
    struct Case {
        uint16_t stored;
        int16_t expected;
    };
    for (const Case c : {Case{0xFFFF, 0}, Case{0x0101, 0}, Case{0x0100, 257}, Case{0x00FF, 256}, Case{0x0000, 1}}) {
        ResetMemoryImage();
        Poke(0x24C1340, {0x01});
        Poke(0x1080000 + 2, {static_cast<uint8_t>(c.stored & 0xFF), static_cast<uint8_t>(c.stored >> 8)});
        Poke(0x1080000 + 32, {0x00, 0x00, 0xFF, 0xFF});
        Codeplug staging;
        ASSERT_TRUE(GetScanFromCommData(staging));
        EXPECT_EQ(staging.ScanLists[0].Timing.Scn_PriorityCH1, c.expected) << c.stored;
    }
}

TEST_F(ListImageTest, ScanMemberWordAbove255EndsTheMembers) {
    Poke(0x24C1340, {0x01});
    Poke(0x1080000 + 32, {0x02, 0x00, 0x00, 0x01, 0x04, 0x00});
    Poke(0x1080000 + 132, {0x03, 0x04, 0x05});
    Codeplug staging;
    ASSERT_TRUE(GetScanFromCommData(staging));
    EXPECT_EQ(staging.ScanLists[0].valid, 1);
    EXPECT_EQ(staging.ScanLists[0].Members.cH_Count, 1);
    EXPECT_EQ(staging.ScanLists[0].Members.CH_Index[0], 2);
    EXPECT_EQ(staging.ScanLists[0].Members.Zone_Index[0], 3);
}

TEST_F(ListImageTest, ScanListWithoutMembersReadsAsNotPresent) {
    Poke(0x24C1340, {0x01});
    Poke(0x1080000 + 32, {0xFF, 0xFF});
    Codeplug staging;
    staging.ScanLists[0].name = "Old";
    ASSERT_TRUE(GetScanFromCommData(staging));
    EXPECT_EQ(staging.ScanLists[0].valid, 0);
}

TEST_F(ListImageTest, ScanListWithoutNameGetsAFreeDefaultName) {
    Codeplug staging;
    staging.ScanLists[1].valid = 1;
    staging.ScanLists[1].name = "Scan List 1";
    Poke(0x24C1340, {0x03});
    Poke(0x1080000 + 512, Concat({Repeat(15, 0), Text("Scan List 1")}));
    Poke(0x1080000 + 512 + 32, {0x00, 0x00, 0xFF, 0xFF});
    Poke(0x1080000 + 32, {0x00, 0x00, 0xFF, 0xFF});
    ASSERT_TRUE(GetScanFromCommData(staging));
    EXPECT_EQ(staging.ScanLists[0].name.text(), "Scan List 2");

    // Erased name bytes read as no name as well.
    ResetMemoryImage();
    Codeplug fresh;
    Poke(0x24C1340, {0x01});
    Fill(0x1080000 + 15, 17, 0xFF);
    Poke(0x1080000 + 32, {0x00, 0x00, 0xFF, 0xFF});
    ASSERT_TRUE(GetScanFromCommData(fresh));
    EXPECT_EQ(fresh.ScanLists[0].name.text(), "Scan List 1");
}

TEST_F(ListImageTest, ScanZoneOutsideAByteFailsTheBuildAndStopsThePacking) {
    cp_.ScanLists[0] = SampleScan();
    cp_.ScanLists[1] = SampleScan();
    cp_.ScanLists[1].Members.Zone_Index[1] = 256;
    cp_.ScanLists[2] = SampleScan();
    SetCommDataByScan(cp_);
    EXPECT_FALSE(ImageReady);
    EXPECT_TRUE(ui_.Showed(kScanImageErrorText));
    EXPECT_EQ(CommData()[0x1080000], 0x01);
    EXPECT_EQ(CommData()[0x1080000 + 1024], 0x00);
    EXPECT_EQ(CommData()[0x24C1340] & 0x04, 0);
}

TEST_F(ListImageTest, ScanCountAboveTheMembersIsClampedAndNegativeMembersAreNone) {
    cp_.ScanLists[0] = SampleScan();
    cp_.ScanLists[0].Members.cH_Count = 255;
    cp_.ScanLists[0].Members.CH_Index.fill(-1);
    cp_.ScanLists[0].Members.Zone_Index.fill(0);
    SetCommDataByScan(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(0x1080000 + 32, 64), Repeat(64, 0xFF));
    EXPECT_EQ(ImageAt(0x1080000 + 96, 36), Repeat(36, 0));
    EXPECT_EQ(ImageAt(0x1080000 + 132, 32), Repeat(32, 0));
    EXPECT_EQ(ImageAt(0x1080000 + 164, 16), Repeat(16, 0));
}

TEST_F(ListImageTest, ScanWithExportCategoryOffWritesButMarksNothing) {
    OpenExportWithCategoryOff(3);
    cp_.ScanLists[0] = SampleScan();
    SetCommDataByScan(cp_);
    EXPECT_EQ(CommData()[0x1080000], 0x01);
    EXPECT_EQ(CommData()[0x24C1340], 0x01);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
    EXPECT_EQ(PassMap().Count(1), 0);
}

// ---------------------------------------------------------------------------------------------
// One-touch settings

TEST_F(ListImageTest, OneKeySettingsAreStoredByteForByte) {
    OneKeySettings& k = cp_.RadioSet.OneKey;
    k.QuickCalls[0] = {2, 24};
    k.QuickCalls[1] = {1, 0};
    k.QuickCalls[3] = {3, 100};
    k.StatusList[0] = Status(1, 1, "Hello");
    k.StatusList[1] = Status(0, 2, "Hidden");
    k.StatusList[9] = Status(2, 10, "Nine");  // a flag above 1 sets its own bit only
    k.OneKeyList[0] = {5, 3, 2, 8, 6, 10, 0, 0};
    k.OneKeyList[1] = {0, 1, 1, 1000, 4, 3, 0, 0};
    cp_.PrefabSmsList[2].Valid = 1;
    SetCommDataByOneKey(cp_);
    ASSERT_TRUE(ImageReady);

    EXPECT_EQ(ImageAt(0x25C0000, 8), (Bytes{0x02, 0x17, 0x01, 0xFF, 0x00, 0xFF, 0x03, 0x63}));
    EXPECT_EQ(ImageAt(0x25C0100, 32), Concat({Text("Hello"), Repeat(27, 0)}));
    EXPECT_EQ(ImageAt(0x25C0120, 32), Repeat(32, 0));
    EXPECT_EQ(ImageAt(0x25C0100 + 9 * 32, 32), Concat({Text("Nine"), Repeat(28, 0)}));
    EXPECT_EQ(ImageAt(0x25C0B00, 4), (Bytes{0x01, 0x02, 0x00, 0x00}));
    // Status message 10 is present: its number stays.
    EXPECT_EQ(ImageAt(0x25C0500, 48), Concat({{0x00, 0x03, 0x01, 0x05, 0x07, 0x00, 0x00, 0x00, 0x09}, Repeat(39, 0)}));
    EXPECT_EQ(ImageAt(0x25C0530, 9), (Bytes{0x00, 0x01, 0x00, 0x03, 0xE7, 0x03, 0x00, 0x00, 0x02}));
    // An operation left at its reset: no references.
    EXPECT_EQ(ImageAt(0x25C0560, 9), (Bytes{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(0x25C0500 + 6 * 48, 48), Repeat(48, 0));
    EXPECT_TRUE(Marked(0x25C0000));
    EXPECT_TRUE(Marked(0x25C0000 + 1567));
    EXPECT_TRUE(Marked(0x25C0B00));
}

TEST_F(ListImageTest, OneKeyContentNamingAMissingMessageIsStoredAsNoneWithoutChangingTheCodeplug) {
    OneKeySettings& k = cp_.RadioSet.OneKey;
    k.OneKeyList[0] = {0, 0, 1, 1, 4, 3, 0, 0};    // preset message 3, not present
    k.OneKeyList[1] = {0, 0, 1, 1, 6, 5, 0, 0};    // status message 5, not present
    k.OneKeyList[2] = {0, 0, 1, 1, 4, 101, 0, 0};  // beyond the preset messages
    k.OneKeyList[3] = {0, 0, 1, 1, 6, 33, 0, 0};   // beyond the status messages
    k.OneKeyList[4] = {0, 0, 1, 1, 2, 77, 0, 0};   // another kind keeps its number
    const Codeplug before = cp_;
    SetCommDataByOneKey(cp_);
    EXPECT_EQ(cp_, before);
    for (uint32_t op = 0; op < 4; ++op) EXPECT_EQ(CommData()[0x25C0500 + 48 * op + 8], 0xFF) << op;
    EXPECT_EQ(CommData()[0x25C0500 + 48 * 4 + 8], 76);

    Codeplug staging;
    ASSERT_TRUE(GetOneKeyFromCommData(staging));
    EXPECT_EQ(staging.RadioSet.OneKey.OneKeyList[0].Content_ID, 0);
    EXPECT_EQ(staging.RadioSet.OneKey.OneKeyList[1].Content_ID, 0);
}

TEST_F(ListImageTest, OneKeyCallListCodes) {
    struct Case {
        int32_t callList;
        Bytes stored;
        int32_t readBack;
    };
    for (const Case& c : {Case{1000, {0xE7, 0x03, 0x00, 0x00}, 1000}, Case{0, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
                          Case{1001, {0xFF, 0xFF, 0xFF, 0xFF}, 0}, Case{1, {0x00, 0x00, 0x00, 0x00}, 1}}) {
        ResetMemoryImage();
        cp_.RadioSet.OneKey.OneKeyList[2].CallList = c.callList;
        SetCommDataByOneKey(cp_);
        EXPECT_EQ(ImageAt(0x25C0500 + 96 + 4, 4), c.stored) << c.callList;
        Codeplug staging;
        ASSERT_TRUE(GetOneKeyFromCommData(staging));
        EXPECT_EQ(staging.RadioSet.OneKey.OneKeyList[2].CallList, c.readBack) << c.callList;
    }
}

TEST_F(ListImageTest, OneKeyQuickCallsReadWithinTheirCodeLists) {
    struct Case {
        Bytes stored;
        int16_t kind;
        int16_t callId;
    };
    for (const Case& c :
         {Case{{0x02, 0x17}, 2, 24}, Case{{0x02, 0x18}, 2, 0}, Case{{0x01, 0x0F}, 1, 16}, Case{{0x01, 0x10}, 1, 0},
          Case{{0x03, 0x63}, 3, 100}, Case{{0x03, 0x64}, 3, 0}, Case{{0x00, 0x05}, 0, 0}, Case{{0x07, 0x01}, 7, 0}}) {
        ResetMemoryImage();
        Poke(0x25C0000, c.stored);
        Codeplug staging;
        ASSERT_TRUE(GetOneKeyFromCommData(staging));
        EXPECT_EQ(staging.RadioSet.OneKey.QuickCalls[0].Kind, c.kind);
        EXPECT_EQ(staging.RadioSet.OneKey.QuickCalls[0].Call_ID, c.callId) << int{c.stored[1]};
    }
}

TEST_F(ListImageTest, OneKeyStatusMessagesRead) {
    Codeplug staging;
    staging.RadioSet.OneKey.StatusList[1].Content = "Kept";
    staging.RadioSet.OneKey.StatusList[2].Content = "Cleared";
    Poke(0x25C0B00, {0x03});
    Poke(0x25C0100, Text("First"));
    Poke(0x25C0100 + 64, Text("Not marked"));
    ASSERT_TRUE(GetOneKeyFromCommData(staging));
    const auto& list = staging.RadioSet.OneKey.StatusList;
    EXPECT_EQ(list[0].Valid, 1);
    EXPECT_EQ(list[0].Content.text(), "First");
    EXPECT_EQ(list[1].Valid, 0);  // marked, but empty
    EXPECT_EQ(list[1].Content.text(), "Kept");
    EXPECT_EQ(list[2].Valid, 0);
    EXPECT_EQ(list[2].Content.text(), "");
}

TEST_F(ListImageTest, OneKeyOperationsBeyondTheSixthStayInTheCodeplug) {
    Codeplug staging;
    staging.RadioSet.OneKey.OneKeyList[6] = {1, 2, 3, 4, 5, 6, 7, 8};
    staging.RadioSet.OneKey.OneKeyList[17] = {8, 7, 6, 5, 4, 3, 2, 1};
    const OneKey six = staging.RadioSet.OneKey.OneKeyList[6];
    const OneKey last = staging.RadioSet.OneKey.OneKeyList[17];
    SetCommDataByOneKey(staging);
    EXPECT_EQ(ImageAt(0x25C0500 + 6 * 48, 0x600 - 6 * 48), Repeat(0x600 - 6 * 48, 0));
    Fill(0x25C0500, 6 * 48, 0xFF);
    ASSERT_TRUE(GetOneKeyFromCommData(staging));
    EXPECT_EQ(staging.RadioSet.OneKey.OneKeyList[6], six);
    EXPECT_EQ(staging.RadioSet.OneKey.OneKeyList[17], last);
}

TEST_F(ListImageTest, OneKeyByteOutOfRangeFailsTheBuild) {
    for (int which = 0; which < 3; ++which) {
        ImageReady = true;
        Codeplug cp;
        if (which == 0) cp.RadioSet.OneKey.QuickCalls[1].Kind = 256;
        if (which == 1) cp.RadioSet.OneKey.QuickCalls[1].Kind = -1;
        if (which == 2) cp.RadioSet.OneKey.OneKeyList[5].MenuType = 300;
        ScriptedUiHost ui;
        SetCommDataByOneKey(cp);
        EXPECT_FALSE(ImageReady) << which;
        EXPECT_TRUE(ui.Showed(kOneKeyImageErrorText)) << which;
    }
}

TEST_F(ListImageTest, OneKeyWithExportCategoryOffWritesButMarksNothing) {
    OpenExportWithCategoryOff(15);
    cp_.RadioSet.OneKey.QuickCalls[0] = {1, 1};
    SetCommDataByOneKey(cp_);
    EXPECT_EQ(CommData()[0x25C0000], 0x01);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
}

// ---------------------------------------------------------------------------------------------
// Emergency alarm

Alert_Information SampleAlert() {
    Alert_Information a;
    a.AnaKind = 1;
    a.ToneType = 2;
    a.Tone_ID = 3;
    a.Time = 4;
    a.Tx_Time = 5;
    a.Rx_Time = 6;
    a.AnaChan = 300;
    a.Set1 = 8;
    a.Cycle = 9;
    a.DigiKind = 10;
    a.DigiChan = 0x1234;
    a.Digi_Time = 11;
    a.Digi_Tx_Time = 12;
    a.Digi_Rx_Time = 13;
    a.Digi_Set = 14;
    a.Digi_Cycle = 15;
    a.AloneTime = 16;
    a.AloneProTime = 17;
    a.AloneAck = 18;
    a.DigiAlarmRevEn = 255;
    a.DigiContact.Call_Type = 1;
    a.DigiContact.Name = "Dispatch";
    a.DigiContact.City = "Harbour";
    a.DigiContact.Code = 1234567;
    a.DigiContact.Ring = 1;
    a.DigiContact.CallSign = "BG1";
    a.DigiContact.Valid = 1;
    a.SMS_Str = "help";
    a.D_Kill_Str = "kill";
    for (std::size_t t = 0; t < 5; ++t) {
        a.AlertTones[t].Num = static_cast<int16_t>(t + 1);
        a.AlertTones[t].Space = static_cast<int16_t>(10 * t);
        for (std::size_t i = 0; i < 14; ++i) {
            a.AlertTones[t].Freq[i] = static_cast<int16_t>(i % 2 == 0 ? 250 : 0);
            a.AlertTones[t].Time[i] = static_cast<int16_t>(i + t);
        }
    }
    a.AlertTones[4].Freq[13] = 255;
    return a;
}

TEST_F(ListImageTest, AlarmSettingsAreStoredByteForByte) {
    cp_.RadioSet.Alert = SampleAlert();
    SetCommDataByAlarm(cp_);
    ASSERT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(0x24C1400, 32),
              Concat({{1, 2, 3, 4, 5, 6, 0x2C, 0x01, 8, 9, 10, 11, 12, 13, 0x34, 0x12, 14, 15, 16, 17, 18, 255},
                      Repeat(10, 0)}));
    EXPECT_EQ(ImageAt(0x24C1440, 48), Concat({{0x01},
                                              Text("Dispatch"),
                                              Repeat(10, 0),
                                              Text("Harbour"),
                                              Repeat(9, 0),
                                              {0x01, 0x23, 0x45, 0x67, 0x01},
                                              Repeat(8, 0)}));
    Bytes tone = {2, 10};
    for (std::size_t i = 0; i < 14; ++i) tone.push_back(i % 2 == 0 ? 250 : 0);
    for (std::size_t i = 0; i < 14; ++i) tone.push_back(static_cast<uint8_t>(i + 1));
    tone.insert(tone.end(), {0, 0});
    EXPECT_EQ(ImageAt(0x24C1D00 + 32, 32), tone);
    EXPECT_EQ(CommData()[0x24C1D00 + 4 * 32 + 2 + 13], 255);
    EXPECT_TRUE(Marked(0x24C1400));
    EXPECT_TRUE(Marked(0x24C1440 + 47));
    EXPECT_TRUE(Marked(0x24C1D00 + 159));
}

TEST_F(ListImageTest, AlarmReadRebuildsTheRecordFromZero) {
    cp_.RadioSet.Alert = SampleAlert();
    SetCommDataByAlarm(cp_);
    Codeplug staging;
    staging.RadioSet.Alert = SampleAlert();
    staging.RadioSet.Alert.D_Awake_Str = "awake";
    ASSERT_TRUE(GetAlarmFromCommData(staging));
    Alert_Information expected = SampleAlert();
    expected.SMS_Str = FixedText<250>();
    expected.D_Kill_Str = FixedText<250>();
    expected.DigiContact.CallSign = FixedText<8>();
    expected.DigiContact.Valid = 0;
    const Alert_Information& got = staging.RadioSet.Alert;
    EXPECT_EQ(got.DigiContact.Name.text(), "Dispatch");
    EXPECT_EQ(got.DigiContact.City.text(), "Harbour");
    // Texts compare by what readers see; the rest field by field.
    Alert_Information gotTexts = got;
    gotTexts.DigiContact.Name = expected.DigiContact.Name;
    gotTexts.DigiContact.City = expected.DigiContact.City;
    EXPECT_EQ(gotTexts, expected);
    EXPECT_EQ(got.D_Awake_Str.text(), "");
    EXPECT_EQ(got.DigiContact.CallSign.text(), "");
}

TEST_F(ListImageTest, AlarmCallIdCodes) {
    struct Case {
        int32_t code;
        Bytes stored;
    };
    for (const Case& c :
         {Case{0, {0, 0, 0, 0}}, Case{16776415, {0x16, 0x77, 0x64, 0x15}}, Case{99999999, {0x99, 0x99, 0x99, 0x99}}}) {
        ResetMemoryImage();
        cp_.RadioSet.Alert.DigiContact.Code = c.code;
        SetCommDataByAlarm(cp_);
        EXPECT_EQ(ImageAt(0x24C1440 + 35, 4), c.stored);
        Codeplug staging;
        ASSERT_TRUE(GetAlarmFromCommData(staging));
        EXPECT_EQ(staging.RadioSet.Alert.DigiContact.Code, c.code);
    }
}

TEST_F(ListImageTest, AlarmValuesThatDoNotFitFailTheBuild) {
    const std::vector<void (*)(Alert_Information&)> faults = {
        [](Alert_Information& a) { a.Cycle = 256; },
        [](Alert_Information& a) { a.AnaKind = -1; },
        [](Alert_Information& a) { a.AnaChan = -1; },
        [](Alert_Information& a) { a.DigiContact.Code = 100000000; },
        [](Alert_Information& a) { a.DigiContact.Code = -5; },
        [](Alert_Information& a) { a.DigiContact.Ring = 256; },
        [](Alert_Information& a) { a.AlertTones[4].Time[13] = 256; },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        Codeplug cp;
        faults[i](cp.RadioSet.Alert);
        ImageReady = true;
        ScriptedUiHost ui;
        SetCommDataByAlarm(cp);
        EXPECT_FALSE(ImageReady) << i;
        EXPECT_TRUE(ui.Showed(kAlarmImageErrorText)) << i;
    }
}

TEST_F(ListImageTest, AlarmErasedMemoryReadsWithoutHarm) {
    Fill(0x24C1400, 32, 0xFF);
    Fill(0x24C1440, 48, 0xFF);
    Fill(0x24C1D00, 160, 0xFF);
    Codeplug staging;
    ASSERT_TRUE(GetAlarmFromCommData(staging));
    const Alert_Information& a = staging.RadioSet.Alert;
    EXPECT_EQ(a.AnaChan, 0);
    EXPECT_EQ(a.DigiChan, 0);
    EXPECT_EQ(a.DigiContact.Code, 0);
    EXPECT_EQ(a.DigiContact.Name.text(), "");
    EXPECT_EQ(a.Cycle, 255);
    EXPECT_EQ(a.AlertTones[4].Time[13], 255);
}

TEST_F(ListImageTest, AlarmWithExportCategoryOffWritesButMarksNothing) {
    OpenExportWithCategoryOff(9);
    cp_.RadioSet.Alert = SampleAlert();
    SetCommDataByAlarm(cp_);
    EXPECT_EQ(CommData()[0x24C1400], 0x01);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
}

// ---------------------------------------------------------------------------------------------
// Group-call lists

GCall SampleGroup(std::initializer_list<int32_t> members) {
    GCall g;
    g.Valid = 1;
    g.G_Name = "Team";
    g.G_List.fill(-1);
    for (const int32_t m : members) g.G_List[static_cast<std::size_t>(g.G_Count++)] = m;
    return g;
}

TEST_F(ListImageTest, GroupCallListIsStoredByteForByte) {
    cp_.GroupCallList[0] = SampleGroup({0, 12});
    SetCommDataByGCall(cp_);
    ASSERT_TRUE(ImageReady);
    EXPECT_EQ(
        ImageAt(0x2980000, 512),
        Concat({{0, 0, 0, 0, 0x0C, 0, 0, 0}, Repeat(248, 0xFF), Text("Team"), Repeat(31, 0), {0x00}, Repeat(220, 0)}));
    EXPECT_EQ(CommData()[0x25C0B10], 0x01);
    EXPECT_TRUE(Marked(0x2980000));
    EXPECT_TRUE(Marked(0x2980000 + 291));
    EXPECT_FALSE(Marked(0x2980000 + 304));
    EXPECT_TRUE(Marked(0x25C0B10 + 31));
}

TEST_F(ListImageTest, GroupCallListsRoundTrip) {
    cp_.GroupCallList[249] = SampleGroup({1, 2, 999});
    cp_.GroupCallList[249].G_Name = std::string(35, 'N');
    cp_.GroupCallList[7] = SampleGroup({});
    cp_.GroupCallList[7].Valid = 5;  // sets its own bit only
    SetCommDataByGCall(cp_);
    EXPECT_EQ(CommData()[0x25C0B10 + 31], 0x02);
    EXPECT_EQ(CommData()[0x25C0B10], 0x80);
    const uint32_t slot = 0x2980000 + 512 * 249;
    EXPECT_EQ(ImageAt(slot + 256, 36), Concat({Repeat(35, 'N'), {0}}));

    Codeplug staging;
    ASSERT_TRUE(GetGCallFromCommData(staging));
    const GCall& g = staging.GroupCallList[249];
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(g.G_Count, 3);
    EXPECT_EQ(g.G_List[2], 999);
    EXPECT_EQ(g.G_Name.text(), std::string(35, 'N'));
    EXPECT_EQ(staging.GroupCallList[7].Valid, 1);
    EXPECT_EQ(staging.GroupCallList[7].G_Count, 0);
    EXPECT_EQ(staging.GroupCallList[7].G_Name.text(), "Team");
    EXPECT_EQ(staging.GroupCallList[8].Valid, 0);
}

TEST_F(ListImageTest, GroupCallMemberOf1000OrMoreEndsTheMembers) {
    Poke(0x25C0B10, {0x01});
    Poke(0x2980000, {0x05, 0, 0, 0, 0xE8, 0x03, 0, 0, 0x06, 0, 0, 0});
    Codeplug staging;
    ASSERT_TRUE(GetGCallFromCommData(staging));
    EXPECT_EQ(staging.GroupCallList[0].G_Count, 1);
    EXPECT_EQ(staging.GroupCallList[0].G_List[0], 5);
    EXPECT_EQ(staging.GroupCallList[0].G_Name.text(), "");
}

TEST_F(ListImageTest, GroupCallCountAboveTheMembersIsClamped) {
    cp_.GroupCallList[0] = SampleGroup({3});
    cp_.GroupCallList[0].G_Count = 255;
    cp_.GroupCallList[0].G_List.fill(3);
    SetCommDataByGCall(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(CommData()[0x2980000 + 252], 3);
    EXPECT_EQ(ImageAt(0x2980000 + 256, 4), Text("Team"));
}

TEST_F(ListImageTest, GroupCallWithExportCategoryOffWritesButMarksNothing) {
    OpenExportWithCategoryOff(16);
    cp_.GroupCallList[0] = SampleGroup({3});
    SetCommDataByGCall(cp_);
    EXPECT_EQ(CommData()[0x2980000], 0x03);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
}

// ---------------------------------------------------------------------------------------------
// Encryption codes

TEST_F(ListImageTest, EncryptionCodesAreStoredHighByteFirst) {
    for (auto& pair : cp_.EncryptCodeList) pair = {0, 0};
    cp_.EncryptCodeList[0] = {0x1234, 0xABCD};
    cp_.EncryptCodeList[31] = {65535, 1};
    SetCommDataByEMG_Code(cp_);
    ASSERT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(0x24C1700, 2), (Bytes{0x12, 0x34}));
    EXPECT_EQ(ImageAt(0x24C1700 + 62, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(0x24C1800, 40), Concat({Repeat(16, 0), {0xAB, 0xCD}, Repeat(22, 0)}));
    EXPECT_EQ(ImageAt(0x24C1800 + 1240, 40), Concat({Repeat(16, 0), {0x00, 0x01}, Repeat(22, 0)}));
    EXPECT_TRUE(Marked(0x24C1700 + 63));
    EXPECT_TRUE(Marked(0x24C1800 + 1279));

    Codeplug staging;
    for (auto& pair : staging.EncryptCodeList) pair = {7, 7};
    ASSERT_TRUE(GetEMG_CodeFromCommData(staging));
    EXPECT_EQ(staging.EncryptCodeList[0], (EMG_Code{0x1234, 0xABCD}));
    EXPECT_EQ(staging.EncryptCodeList[31], (EMG_Code{65535, 1}));
    EXPECT_EQ(staging.EncryptCodeList[5], (EMG_Code{0, 0}));
}

TEST_F(ListImageTest, EncryptionCodeOutsideSixteenBitsFailsTheBuild) {
    for (const EMG_Code bad : {EMG_Code{65536, 1}, EMG_Code{1, -1}}) {
        Codeplug cp;
        cp.EncryptCodeList[3] = bad;
        ImageReady = true;
        ScriptedUiHost ui;
        SetCommDataByEMG_Code(cp);
        EXPECT_FALSE(ImageReady);
        EXPECT_TRUE(ui.Showed(kEmgCodeImageErrorText));
    }
}

TEST_F(ListImageTest, EncryptionWithExportCategoryOffWritesButMarksNothing) {
    OpenExportWithCategoryOff(17);
    cp_.EncryptCodeList[0] = {0x1234, 1};
    SetCommDataByEMG_Code(cp_);
    EXPECT_EQ(CommData()[0x24C1700], 0x12);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
}

// ---------------------------------------------------------------------------------------------
// Roaming

TEST_F(ListImageTest, RoamingChannelAndZoneAreStoredByteForByte) {
    Wander_Channel& ch = cp_.RoamingChannelList[1];
    ch.Valid = 1;
    ch.RX_Freq = 145.0125;
    ch.TX_Freq = 145.6125;
    ch.CC = 3;
    ch.Slot = 1;
    ch.WCName = "Hill";
    RomaZone& zone = cp_.RoamingZoneList[2];
    zone.Valid = 1;
    zone.Name = "North";
    zone.RomaCH_Count = 2;
    zone.RomaCH_Index[0] = 0;
    zone.RomaCH_Index[1] = 5;
    SetCommDataByRoam(cp_);
    ASSERT_TRUE(ImageReady);
    EXPECT_EQ(
        ImageAt(0x1040020, 32),
        Concat(
            {{0x14, 0x50, 0x12, 0x50, 0x14, 0x56, 0x12, 0x50, 3, 1}, Text("Hill"), Repeat(12, 0), {0}, Repeat(5, 0)}));
    EXPECT_EQ(ImageAt(0x1043000 + 256, 128),
              Concat({{0x00, 0x05}, Repeat(62, 0xFF), Text("North"), Repeat(11, 0), {0}, Repeat(47, 0)}));
    EXPECT_EQ(ImageAt(0x1042000, 32), Concat({{0x02}, Repeat(31, 0)}));
    EXPECT_EQ(ImageAt(0x1042080, 8), Concat({{0x04}, Repeat(7, 0)}));
    EXPECT_TRUE(Marked(0x1040020));
    EXPECT_TRUE(Marked(0x1043000 + 256 + 127));
    EXPECT_TRUE(Marked(0x1042000));
    EXPECT_TRUE(Marked(0x1042080));

    Codeplug staging;
    ASSERT_TRUE(GetRoamFromCommData(staging));
    const Wander_Channel& rc = staging.RoamingChannelList[1];
    EXPECT_EQ(rc.Valid, 1);
    EXPECT_DOUBLE_EQ(rc.RX_Freq, 145.0125);
    EXPECT_DOUBLE_EQ(rc.TX_Freq, 145.6125);
    EXPECT_EQ(rc.CC, 3);
    EXPECT_EQ(rc.Slot, 1);
    EXPECT_EQ(rc.WCName.text(), "Hill");
    const RomaZone& rz = staging.RoamingZoneList[2];
    EXPECT_EQ(rz.ID, 3);
    EXPECT_EQ(rz.Valid, 1);
    EXPECT_EQ(rz.RomaCH_Count, 2);
    EXPECT_EQ(rz.RomaCH_Index[1], 5);
    EXPECT_EQ(rz.Name.text(), "North");
    EXPECT_EQ(staging.RoamingZoneList[9].ID, 10);
    EXPECT_EQ(staging.RoamingZoneList[9].Valid, 0);
}

TEST_F(ListImageTest, RoamingZoneBitmapHoldsOnlyPresentZonesAndFlagsSetOneBit) {
    Fill(0x1042080, 8, 0xFF);
    cp_.RoamingZoneList[9].Valid = 3;
    cp_.RoamingChannelList[0].Valid = 2;
    SetCommDataByRoam(cp_);
    EXPECT_EQ(ImageAt(0x1042080, 8), (Bytes{0x00, 0x02, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CommData()[0x1042000], 0x01);
}

TEST_F(ListImageTest, RoamingZoneReadsMembersUpToTheFirstByteAbove249) {
    Poke(0x1042080, {0x03});
    Poke(0x1043000, {0x01, 0xF9, 0xFA, 0x02});
    Fill(0x1043000 + 128, 64, 0xFF);
    Codeplug staging;
    ASSERT_TRUE(GetRoamFromCommData(staging));
    EXPECT_EQ(staging.RoamingZoneList[0].RomaCH_Count, 2);
    EXPECT_EQ(staging.RoamingZoneList[0].RomaCH_Index[1], 249);
    EXPECT_EQ(staging.RoamingZoneList[1].Valid, 1);
    EXPECT_EQ(staging.RoamingZoneList[1].RomaCH_Count, 0);
}

TEST_F(ListImageTest, RoamingZoneCountAboveTheMembersIsClamped) {
    RomaZone& zone = cp_.RoamingZoneList[0];
    zone.Valid = 1;
    zone.Name = "North";
    zone.RomaCH_Count = 255;
    zone.RomaCH_Index.fill(7);
    SetCommDataByRoam(cp_);
    ASSERT_TRUE(ImageReady);
    // All 64 members, the name after them and nothing of the next zone's slot.
    EXPECT_EQ(ImageAt(0x1043000, 128), Concat({Repeat(64, 7), Text("North"), Repeat(11, 0), {0}, Repeat(47, 0)}));
    EXPECT_EQ(ImageAt(0x1043000 + 128, 128), Repeat(128, 0));

    Codeplug staging;
    ASSERT_TRUE(GetRoamFromCommData(staging));
    EXPECT_EQ(staging.RoamingZoneList[0].RomaCH_Count, 64);
    EXPECT_EQ(staging.RoamingZoneList[0].Name.text(), "North");
}

TEST_F(ListImageTest, RoamingFrequencyThatIsNotANumberKeepsTheOldValue) {
    Poke(0x1042000, {0x01});
    Fill(0x1040000, 8, 0xFF);
    Codeplug staging;
    staging.RoamingChannelList[0].RX_Freq = 430.5;
    staging.RoamingChannelList[0].TX_Freq = 431.5;
    ASSERT_TRUE(GetRoamFromCommData(staging));
    EXPECT_EQ(staging.RoamingChannelList[0].Valid, 1);
    EXPECT_DOUBLE_EQ(staging.RoamingChannelList[0].RX_Freq, 430.5);
    EXPECT_DOUBLE_EQ(staging.RoamingChannelList[0].TX_Freq, 431.5);
}

TEST_F(ListImageTest, RoamingValuesThatCannotBeStoredFailTheBuild) {
    for (int which = 0; which < 3; ++which) {
        Codeplug cp;
        cp.RoamingChannelList[0].Valid = 1;
        cp.RoamingZoneList[0].Valid = 1;
        cp.RoamingZoneList[0].RomaCH_Count = 1;
        if (which == 0) cp.RoamingChannelList[0].RX_Freq = -1.0;
        if (which == 1) cp.RoamingZoneList[0].RomaCH_Index[0] = 256;
        if (which == 2) cp.RoamingZoneList[0].RomaCH_Index[0] = -1;
        ImageReady = true;
        ScriptedUiHost ui;
        SetCommDataByRoam(cp);
        EXPECT_FALSE(ImageReady) << which;
        EXPECT_TRUE(ui.Showed(kRoamImageErrorText)) << which;
    }
}

TEST_F(ListImageTest, RoamingWithExportCategoryOffWritesButMarksNothing) {
    OpenExportWithCategoryOff(4);
    cp_.RoamingChannelList[0].Valid = 1;
    cp_.RoamingChannelList[0].CC = 9;
    SetCommDataByRoam(cp_);
    EXPECT_EQ(CommData()[0x1040008], 9);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
}

// ---------------------------------------------------------------------------------------------
// All six together

TEST_F(ListImageTest, FilledCodeplugRoundTripsAndIsNotChangedByTheBuild) {
    FillCodeplug(cp_);
    for (std::size_t k = 0; k < 6; ++k) cp_.RadioSet.OneKey.OneKeyList[k] = {0, 2, 1, 40, 3, 0, 0, 0};
    cp_.RadioSet.OneKey.StatusList[3] = Status(1, 4, "Status 4");
    cp_.RadioSet.Alert = SampleAlert();
    cp_.ScanLists[2].Timing = {1, 1, 20, 3, 2, 4, 5, 6, 7};
    const Codeplug before = cp_;
    BuildAll(cp_);
    ASSERT_TRUE(ImageReady);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(cp_, before);

    Codeplug back;
    ReadAll(back);
    for (std::size_t s = 0; s < kScanListCapacity; ++s) {
        const Scan& a = cp_.ScanLists[s];
        const Scan& b = back.ScanLists[s];
        EXPECT_EQ(b.valid, 1);
        EXPECT_EQ(b.name.text(), a.name.text());
        EXPECT_EQ(b.Timing, a.Timing);
        ASSERT_EQ(b.Members.cH_Count, a.Members.cH_Count);
        for (int j = 0; j < a.Members.cH_Count; ++j) {
            EXPECT_EQ(b.Members.CH_Index[static_cast<std::size_t>(j)], a.Members.CH_Index[static_cast<std::size_t>(j)]);
            EXPECT_EQ(b.Members.Zone_Index[static_cast<std::size_t>(j)],
                      a.Members.Zone_Index[static_cast<std::size_t>(j)]);
        }
    }
    for (std::size_t g = 0; g < kGroupCallCapacity; ++g) {
        const GCall& a = cp_.GroupCallList[g];
        const GCall& b = back.GroupCallList[g];
        EXPECT_EQ(b.Valid, 1);
        EXPECT_EQ(b.G_Name.text(), a.G_Name.text());
        ASSERT_EQ(b.G_Count, a.G_Count);
        for (int j = 0; j < a.G_Count; ++j)
            EXPECT_EQ(b.G_List[static_cast<std::size_t>(j)], a.G_List[static_cast<std::size_t>(j)]);
    }
    EXPECT_EQ(back.EncryptCodeList, cp_.EncryptCodeList);
    for (std::size_t v = 0; v < kRoamingChannelCapacity; ++v) {
        const Wander_Channel& a = cp_.RoamingChannelList[v];
        const Wander_Channel& b = back.RoamingChannelList[v];
        EXPECT_EQ(b.Valid, 1);
        EXPECT_NEAR(b.RX_Freq, a.RX_Freq, 1e-9);
        EXPECT_NEAR(b.TX_Freq, a.TX_Freq, 1e-9);
        EXPECT_EQ(b.CC, a.CC);
        EXPECT_EQ(b.Slot, a.Slot);
        EXPECT_EQ(b.WCName.text(), a.WCName.text());
    }
    for (std::size_t z = 0; z < kRoamingZoneCapacity; ++z) {
        const RomaZone& a = cp_.RoamingZoneList[z];
        const RomaZone& b = back.RoamingZoneList[z];
        EXPECT_EQ(b.ID, a.ID);
        EXPECT_EQ(b.Valid, a.Valid);
        EXPECT_EQ(b.Name.text(), a.Name.text());
        ASSERT_EQ(b.RomaCH_Count, a.RomaCH_Count);
        EXPECT_EQ(b.RomaCH_Index[0], a.RomaCH_Index[0]);
    }
    const OneKeySettings& ka = cp_.RadioSet.OneKey;
    const OneKeySettings& kb = back.RadioSet.OneKey;
    EXPECT_EQ(kb.QuickCalls, ka.QuickCalls);
    for (std::size_t j = 0; j < 32; ++j) {
        EXPECT_EQ(kb.StatusList[j].Valid, ka.StatusList[j].Valid > 0 ? 1 : 0);
        if (ka.StatusList[j].Valid > 0) {
            EXPECT_EQ(kb.StatusList[j].Content.text(), ka.StatusList[j].Content.text());
        }
    }
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(kb.OneKeyList[k], ka.OneKeyList[k]);
    EXPECT_EQ(back.RadioSet.Alert.AlertTones, cp_.RadioSet.Alert.AlertTones);
    EXPECT_EQ(back.RadioSet.Alert.DigiContact.Code, cp_.RadioSet.Alert.DigiContact.Code);
    EXPECT_EQ(back.RadioSet.Alert.DigiChan, cp_.RadioSet.Alert.DigiChan);
}

TEST_F(ListImageTest, FailingBuildersEndTheImageBuildThroughTheSequence) {
    cp_.RoamingChannelList[0].Valid = 1;
    cp_.RoamingChannelList[0].TX_Freq = -3.0;
    cp_.EncryptCodeList[0] = {1, 1};
    CommObjects = {0, 1};
    SetCommDataAll(cp_);
    EXPECT_FALSE(ImageReady);
    EXPECT_TRUE(ui_.Showed(kRoamImageErrorText));
}

// Every reader on erased memory, on zeros, and on random bytes with every bitmap full: no crash,
// and every count stays within its list.
TEST_F(ListImageTest, ReadersSurviveAnyImage) {
    const std::vector<std::pair<uint32_t, uint32_t>> areas = {
        {0x1080000, 16 * 512}, {0x24C1340, 2},         {0x25C0000, 0xB20},        {0x24C1400, 0x100},
        {0x24C1D00, 160},      {0x2980000, 250 * 512}, {0x24C1700, 0x100 + 1280}, {0x1040000, 0x3000 + 64 * 128}};
    std::mt19937 random(7);
    for (int round = 0; round < 4; ++round) {
        for (const auto& [address, size] : areas) {
            for (uint32_t i = 0; i < size; ++i) {
                CommData()[address + i] = round == 0 ? 0xFF : round == 1 ? 0x00 : static_cast<uint8_t>(random());
            }
        }
        if (round == 3) {  // every list present, members that run to the end
            Fill(0x24C1340, 2, 0xFF);
            Fill(0x25C0B00, 4, 0xFF);
            Fill(0x25C0B10, 32, 0xFF);
            Fill(0x1042000, 32, 0xFF);
            Fill(0x1042080, 8, 0xFF);
        }
        Codeplug staging;
        FillCodeplug(staging);
        ReadAll(staging);
        for (const Scan& s : staging.ScanLists) {
            EXPECT_GE(s.Members.cH_Count, 0);
            EXPECT_LE(s.Members.cH_Count, 32);
        }
        for (const GCall& g : staging.GroupCallList) {
            EXPECT_GE(g.G_Count, 0);
            EXPECT_LE(g.G_Count, 64);
            for (int j = 0; j < g.G_Count; ++j) {
                EXPECT_GE(g.G_List[static_cast<std::size_t>(j)], 0);
                EXPECT_LT(g.G_List[static_cast<std::size_t>(j)], 1000);
            }
        }
        for (const RomaZone& z : staging.RoamingZoneList) {
            EXPECT_GE(z.RomaCH_Count, 0);
            EXPECT_LE(z.RomaCH_Count, 64);
            for (int j = 0; j < z.RomaCH_Count; ++j) EXPECT_LT(z.RomaCH_Index[static_cast<std::size_t>(j)], 250);
        }
        for (const OneKey& op : staging.RadioSet.OneKey.OneKeyList) {
            EXPECT_GE(op.CallList, 0);
            EXPECT_LE(op.CallList, 1000);
        }
        for (const auto& call : staging.RadioSet.OneKey.QuickCalls) EXPECT_LE(call.Call_ID, 100);
        EXPECT_GE(staging.RadioSet.Alert.AnaChan, 0);
        EXPECT_GE(staging.RadioSet.Alert.DigiChan, 0);
        // The whole chain with the clean-up of member lists after it.
        EXPECT_NO_THROW(CheckListLinks(staging));
    }
}

}  // namespace
