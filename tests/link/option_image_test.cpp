// The optional settings in the radio image: the options block with the DTMF speed, the PC's clock
// and the alert-tone melodies, the APRS settings and comment, the password block written beside
// them, and images a read must survive.

#include "link/option_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/time_check.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

void Put(Bytes& block, std::size_t at, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), block.begin() + at);
}

// Any mark, a pass number as well as a builder's 1 (Marked() takes only the 1).
bool IsMarked(uint32_t address) { return PassMap()[address / kBlockSize] != 0; }

PcDateTime FixedClock() { return {2026, 3, 4, 5, 6, 7}; }

class OptionImageTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        ResetProgramState();
        ResetPassState();
        ResetMemoryImage();
        ResetPassWordState();
        ResetEpmCategories();
        OptionBlock = {};
        PcTimeFlag = 0;
        SysLcidText = "409";
        OsMajor = 10;
        SetPcClock(FixedClock);
    }

    // Builds and expects success.
    void Build(const Codeplug& cp) {
        ImageReady = true;
        SetCommDataByOption(cp);
        EXPECT_TRUE(ImageReady);
        EXPECT_TRUE(ui_.messages.empty());
    }

    ScriptedUiHost ui_;
};

// What an all-zero codeplug writes into the options block (clock and time-check aside).
Bytes ZeroOptionBlock() {
    Bytes block(256, 0);
    Put(block, 46, {0xEA, 0x07, 3, 4, 5, 6, 7});
    Put(block, 134, {0xFF, 0xFF});
    Put(block, 144, {0xFF, 0xFF});
    Put(block, 148, {0xFF, 0xFF});
    Put(block, 159, Bytes(6, 0x20));
    return block;
}

TEST_F(OptionImageTest, OptionsBlockIsStoredByteForByte) {
    PcTimeFlag = 1;
    Codeplug cp;
    ModeSetting& o = cp.RadioSet.Option;
    o.Beep = 1;
    o.MicLevel = 4;
    o.PF[0] = 5;
    o.PF[8] = 9;
    o.PF[9] = 77;  // no place in the image
    o.Work_Zone1 = 3;
    o.Record_En = 1;
    cp.RadioSet.DTMF.DTMFSpeed = 2;
    o.SqOnVoice = 11;
    o.GpsUpDateTime = 12;
    o.GpsUpDateId = 12345678;
    o.GpsUpDateAttr = 13;
    o.EnSoundEffect = 14;
    o.MaxVol = 8;
    o.EarMaxVol = 6;
    cp.AlertToneSet[0] = {1000, 100};
    cp.AlertToneSet[14] = {2500, 200};
    o.GpsMode = 15;
    o.UserRecordUpDateId = 1;
    o.CurSendUserRecord = 16;
    o.UserRecordUpDateCH = 1;
    o.MsgUpDateId = 87654321;
    o.MsgUpDateCH = 0;
    o.WtRecordNote = 17;
    o.SmsFormat = 18;
    o.GpsUpDateChan = 256;
    o.SoundMode = 19;
    o.SpkInBlueTooth = 1;
    o.BhtPinCode = "1234";
    o.BsModeCheck = 20;
    o.OutRepNote = 21;
    o.RoamEffectWait = 7;
    o.VoiceCtrl_1_bit0 = 1;
    o.VoiceCtrl_1_bit7 = 1;
    o.VoiceCtrl_2_bit3 = 1;
    o.VoiceCtrl_3_bit6 = 1;
    o.ExtraFlag = {1, 2, 3, 4};
    o.ProgramPassWord = "9876";
    Build(cp);

    Bytes expected = ZeroOptionBlock();
    expected[0] = 1;
    expected[8] = 4;
    expected[9] = 5;
    expected[17] = 9;
    expected[24] = 3;
    expected[25] = 1;
    expected[26] = 2;
    expected[36] = 11;
    expected[39] = 12;
    Put(expected, 40, {0x12, 0x34, 0x56, 0x78});
    expected[45] = 13;
    expected[53] = 1;
    expected[58] = 14;
    expected[59] = 8;
    expected[60] = 6;
    Put(expected, 62, {0xE8, 0x03});
    Put(expected, 72, {0x0A, 0x00});
    Put(expected, 110, {0xC4, 0x09});
    Put(expected, 120, {0x14, 0x00});
    expected[123] = 15;
    Put(expected, 127, {0x00, 0x00, 0x00, 0x01});
    expected[132] = 16;
    Put(expected, 134, {0x00, 0x00});
    Put(expected, 138, {0x87, 0x65, 0x43, 0x21});
    Put(expected, 144, {0xFF, 0xFF});
    expected[146] = 17;
    expected[147] = 18;
    Put(expected, 148, {0xFF, 0x00});
    expected[150] = 19;
    expected[158] = 1;
    Put(expected, 159, {0x31, 0x32, 0x33, 0x34, 0x20, 0x20});
    expected[173] = 20;
    expected[174] = 21;
    expected[180] = 7;
    expected[181] = 0x81;
    expected[182] = 0x08;
    expected[183] = 0xC0;
    Put(expected, 184, {3, 4, 2});
    EXPECT_EQ(ImageAt(kOptionSettings, 256), expected);
    for (uint32_t offset = 0; offset < 256; offset += 16) EXPECT_TRUE(IsMarked(kOptionSettings + offset)) << offset;
}

TEST_F(OptionImageTest, ZeroCodeplugAndNoTimeCheckWriteOnlyTheFixedBytes) {
    Build(Codeplug{});
    EXPECT_EQ(ImageAt(kOptionSettings, 256), ZeroOptionBlock());
}

TEST_F(OptionImageTest, AprsBlocksAreStoredByteForByte) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    Codeplug cp;
    APRS_Information& a = cp.AprsInfo;
    a.AprsUpDate = 1;  // always written as 0
    a.AprsTxFreq = 144.39;
    a.AprsTxDelay = 2;
    a.AprsCtc = 3;
    a.AprsDcs = 0x123;
    a.AprsBeep = 4;
    a.FixPoinsion = 5;
    a.LatiDegree = 40;
    a.LongtiKind = 1;
    a.DestAdd = "APRS";
    a.DestId = 6;
    a.SourceAdd = "BG1";
    a.SourceId = 7;
    a.GateAdd = "WIDE1-1,WIDE2-2";
    a.GpsTable = "/";
    a.GpsIcon = ">";
    a.AprsTxPower = 1;
    a.AprsPrewave = 8;
    a.DigiUpChan = {5, 0, 1, 256, 257, -1, 0, 0};
    a.DigiUpId = 1234;
    a.DigiUpAttr = 9;
    a.DigiAprsSlot[7] = 2;
    a.AprsTxText = "Hello";
    Build(cp);

    Bytes expected(96, 0);
    Put(expected, 1, {0x14, 0x43, 0x90, 0x00, 2, 0, 3, 0x23, 0x01, 0, 0, 4, 5, 40, 0, 0, 0, 0, 0, 0, 1});
    Put(expected, 22, {'A', 'P', 'R', 'S', 0x20, 0x20, 6, 'B', 'G', '1', 0, 0, 0, 7});
    Put(expected, 36, {'W', 'I', 'D', 'E', '1', '-', '1', ',', 'W', 'I', 'D', 'E', '2', '-', '2'});
    Put(expected, 57, {'/', '>', 1, 8});
    Put(expected, 62, {0x04, 0x00, 0x00, 0x01, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01});
    Put(expected, 78, {0x00, 0x00, 0x12, 0x34, 9});
    expected[90] = 2;
    EXPECT_EQ(ImageAt(kAprsSettings, 96), expected);

    Bytes comment(64, 0);
    Put(comment, 0, {'H', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(ImageAt(kAprsComment, 64), comment);

    for (const uint32_t address : {kAprsSettings, kAprsSettings + 80, kAprsComment, kAprsComment + 48, kGeofenceArea,
                                   kGeofenceArea + 511, kPasswordBlock}) {
        EXPECT_TRUE(IsMarked(address)) << std::hex << address;
    }
}

TEST_F(OptionImageTest, FixedPositionNeedsTheGpsAccessory) {
    Codeplug cp;
    cp.AprsInfo.FixPoinsion = 0;
    Build(cp);
    EXPECT_EQ(ImageAt(kAprsSettings + 13, 1), Bytes{1});
    Poke(kAprsSettings + 13, {0});
    Codeplug staging;
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.AprsInfo.FixPoinsion, 1) << "without the accessory the byte does not count";

    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.AprsInfo.FixPoinsion, 0);
}

TEST_F(OptionImageTest, ChannelReferencesAndSpecialReadings) {
    struct Case {
        int16_t channel;
        Bytes stored;
        int16_t readBack;
    };
    for (const Case& c : {Case{0, {0xFF, 0xFF}, 0}, Case{1, {0x00, 0x00}, 1}, Case{256, {0xFF, 0x00}, 256},
                          Case{257, {0x00, 0x01}, 0}, Case{-3, {0xFF, 0xFF}, 0}}) {
        Codeplug cp;
        cp.RadioSet.Option.UserRecordUpDateCH = c.channel;
        Build(cp);
        EXPECT_EQ(ImageAt(kOptionSettings + 134, 2), c.stored) << c.channel;
        Codeplug staging;
        ASSERT_TRUE(GetOptionFromCommData(staging));
        EXPECT_EQ(staging.RadioSet.Option.UserRecordUpDateCH, c.readBack) << c.channel;
    }

    Codeplug cp;
    cp.AprsInfo.AprsUpDate = 3;
    Build(cp);
    Poke(kAprsSettings + 78, {0xFF, 0xFF, 0xFF, 0xFF});
    Poke(kAprsSettings + 8, {0x34, 0x92});
    Poke(kAprsSettings + 62, {0x00, 0x02});
    Poke(kAprsSettings + 64, {0xFF, 0x00});
    Codeplug staging;
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.AprsInfo.DigiUpId, 1) << "an erased ID reads as 1";
    EXPECT_EQ(staging.AprsInfo.AprsDcs, 0) << "a high byte with its top bit set reads as none";
    EXPECT_EQ(staging.AprsInfo.AprsUpDate, 0);
    EXPECT_EQ(staging.AprsInfo.DigiUpChan[0], 0) << "512 is above the highest index";
    EXPECT_EQ(staging.AprsInfo.DigiUpChan[1], 256);
    EXPECT_EQ(staging.AprsInfo.DigiUpChan[2], 0) << "none is stored as 256";
}

TEST_F(OptionImageTest, PasswordBlockCarriesTheCodeplugPasswordAndTheRadiosOtherBytes) {
    PassBlockBytes = std::array<uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 'o', 'l', 'd', '!', 13, 14, 15, 16};
    Codeplug cp;
    cp.RadioSet.Option.ProgramPassWord = "ab";
    Build(cp);
    EXPECT_EQ(ImageAt(kPasswordBlock, 16), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 'a', 'b', 0, 0, 13, 14, 15, 16}));
}

TEST_F(OptionImageTest, ReadTakesTheRadiosPassword) {
    Codeplug cp;
    cp.RadioSet.Option.ProgramPassWord = "1111";
    Build(cp);
    RadioPassWord = "42";
    Codeplug staging;
    staging.RadioSet.Option.ProgramPassWord = "1111";
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.RadioSet.Option.ProgramPassWord.text(), "42");
    RadioPassWord.clear();
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.RadioSet.Option.ProgramPassWord.text(), "");
}

// Gives every integral field of the record a distinct small value.
template <class Record>
void FillDistinct(Record& record, int& next) {
    Record::ForEachField(record, [&next](const char*, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_integral_v<Field>) {
            field = static_cast<Field>(next++ % 250);
        } else if constexpr (requires {
                                 field.size();
                                 field[0];
                             }) {
            if constexpr (std::is_integral_v<std::remove_reference_t<decltype(field[0])>>) {
                for (auto& item : field) item = static_cast<std::remove_reference_t<decltype(item)>>(next++ % 250);
            }
        }
    });
}

TEST_F(OptionImageTest, RoundTripCarriesEveryStoredField) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    Codeplug cp;
    FillCodeplug(cp);
    int next = 1;
    FillDistinct(cp.RadioSet.Option, next);
    ModeSetting& o = cp.RadioSet.Option;
    for (uint8_t* bit : {&o.VoiceCtrl_1_bit0, &o.VoiceCtrl_1_bit3, &o.VoiceCtrl_2_bit7, &o.VoiceCtrl_3_bit6}) *bit = 1;
    for (uint8_t* bit : {&o.VoiceCtrl_1_bit1, &o.VoiceCtrl_2_bit0, &o.VoiceCtrl_3_bit0}) *bit = 0;
    o.ExtraFlag[0] = 1;
    uint8_t* voiceBits[] = {&o.VoiceCtrl_1_bit2, &o.VoiceCtrl_1_bit4, &o.VoiceCtrl_1_bit5, &o.VoiceCtrl_1_bit6,
                            &o.VoiceCtrl_1_bit7, &o.VoiceCtrl_2_bit1, &o.VoiceCtrl_2_bit2, &o.VoiceCtrl_2_bit3,
                            &o.VoiceCtrl_2_bit4, &o.VoiceCtrl_2_bit5, &o.VoiceCtrl_2_bit6, &o.VoiceCtrl_3_bit1,
                            &o.VoiceCtrl_3_bit2, &o.VoiceCtrl_3_bit3, &o.VoiceCtrl_3_bit4, &o.VoiceCtrl_3_bit5};
    for (std::size_t i = 0; i < std::size(voiceBits); ++i) *voiceBits[i] = static_cast<uint8_t>(i % 2);
    o.GpsUpDateId = 12345678;
    o.UserRecordUpDateId = 99999999;
    o.MsgUpDateId = 0;
    o.UserRecordUpDateCH = 256;
    o.MsgUpDateCH = 1;
    o.GpsUpDateChan = 0;
    o.BhtPinCode = "0000";
    o.ProgramPassWord = "2468";
    cp.RadioSet.DTMF.DTMFSpeed = 3;
    for (std::size_t n = 0; n < cp.AlertToneSet.size(); ++n) {
        cp.AlertToneSet[n] = {static_cast<int32_t>(300 + 100 * n), static_cast<int32_t>(10 * (n + 1))};
    }
    cp.AlertToneSet[3] = {65535, 655350};
    APRS_Information& a = cp.AprsInfo;
    a.AprsTxFreq = 439.9875;
    a.AprsTxDelay = 1;
    a.AprsTxCdt = 2;
    a.AprsCtc = 3;
    a.AprsDcs = 0x7FFF;
    a.AprsTxSpace = 4;
    a.AprsFixTime = 5;
    a.AprsBeep = 6;
    a.FixPoinsion = 7;
    a.LatiDegree = 89;
    a.LatiMinInt = 59;
    a.LatiMinMark = 99;
    a.LatiKind = 1;
    a.LongtiDegree = 179;
    a.LongtiMinInt = 58;
    a.LongtiMinMark = 98;
    a.LongtiKind = 2;
    a.DestAdd = "APZ123";
    a.DestId = 8;
    a.SourceAdd = "BG7XYZ";
    a.SourceId = 15;
    a.GateAdd = "WIDE1-1,WIDE2-2,ABCDE";
    a.GpsTable = "\\";
    a.GpsIcon = "k";
    a.AprsTxText = std::string(60, 'x');
    a.AprsTxPower = 2;
    a.AprsPrewave = 9;
    a.DigiUpChan = {1, 2, 3, 4, 5, 6, 255, 256};
    a.DigiUpId = 7654321;
    a.DigiUpAttr = 10;
    a.DigiAprsSlot = {1, 2, 1, 2, 1, 2, 1, 2};
    const Codeplug before = cp;
    Build(cp);
    EXPECT_EQ(cp, before) << "a build never changes the codeplug";

    RadioPassWord = "2468";
    Codeplug staging;
    ASSERT_TRUE(GetOptionFromCommData(staging));
    ModeSetting expected = o;
    expected.PF[9] = 0;   // the tenth key has no place
    expected.Spare = {};  // nor the spare bytes
    expected.BhtPinCode = "0000  ";
    EXPECT_EQ(staging.RadioSet.Option, expected);
    EXPECT_EQ(staging.RadioSet.DTMF.DTMFSpeed, 3);
    EXPECT_EQ(staging.AlertToneSet, cp.AlertToneSet);

    const APRS_Information& b = staging.AprsInfo;
    EXPECT_DOUBLE_EQ(b.AprsTxFreq, a.AprsTxFreq);
    EXPECT_EQ(b.AprsUpDate, 0);
    EXPECT_EQ((std::array<int16_t, 17>{b.AprsTxDelay, b.AprsTxCdt, b.AprsCtc, b.AprsDcs, b.AprsTxSpace, b.AprsFixTime,
                                       b.AprsBeep, b.FixPoinsion, b.LatiDegree, b.LatiMinInt, b.LatiMinMark, b.LatiKind,
                                       b.LongtiDegree, b.LongtiMinInt, b.LongtiMinMark, b.LongtiKind, b.DestId}),
              (std::array<int16_t, 17>{1, 2, 3, 0x7FFF, 4, 5, 6, 7, 89, 59, 99, 1, 179, 58, 98, 2, 8}));
    EXPECT_EQ(b.SourceId, 15);
    EXPECT_EQ(b.DestAdd.text(), "APZ123");
    EXPECT_EQ(b.SourceAdd.text(), "BG7XYZ");
    EXPECT_EQ(b.GateAdd.text(), "WIDE1-1,WIDE2-2,ABCD");
    EXPECT_EQ(b.GpsTable.text(), "\\");
    EXPECT_EQ(b.GpsIcon.text(), "k");
    EXPECT_EQ(b.AprsTxText.text(), std::string(60, 'x'));
    EXPECT_EQ(b.AprsTxPower, 2);
    EXPECT_EQ(b.AprsPrewave, 9);
    EXPECT_EQ(b.DigiUpChan, (std::array<int16_t, 8>{1, 2, 3, 4, 5, 6, 255, 256}));
    EXPECT_EQ(b.DigiUpId, 7654321);
    EXPECT_EQ(b.DigiUpAttr, 10);
    EXPECT_EQ(b.DigiAprsSlot, a.DigiAprsSlot);
}

TEST_F(OptionImageTest, AFlagAboveOneSetsOnlyItsOwnBit) {
    Codeplug cp;
    cp.RadioSet.Option.VoiceCtrl_1_bit3 = 2;
    cp.RadioSet.Option.VoiceCtrl_3_bit6 = 255;
    cp.RadioSet.Option.ExtraFlag[0] = 3;
    Build(cp);
    EXPECT_EQ(ImageAt(kOptionSettings + 181, 3), (Bytes{0x08, 0x00, 0xC0}));
}

TEST_F(OptionImageTest, ValuesThatDoNotFitTheirPlaceFailTheBuild) {
    struct Case {
        const char* name;
        void (*change)(Codeplug&);
    };
    const Case cases[] = {
        {"byte above 255", [](Codeplug& cp) { cp.RadioSet.Option.Beep = 256; }},
        {"negative byte", [](Codeplug& cp) { cp.RadioSet.Option.PF[0] = -1; }},
        {"zone above a byte", [](Codeplug& cp) { cp.RadioSet.Option.Work_Zone1 = 300; }},
        {"DTMF speed", [](Codeplug& cp) { cp.RadioSet.DTMF.DTMFSpeed = 256; }},
        {"melody frequency", [](Codeplug& cp) { cp.AlertToneSet[7].Freq = 65536; }},
        {"negative melody time", [](Codeplug& cp) { cp.AlertToneSet[2].Time = -10; }},
        {"melody time", [](Codeplug& cp) { cp.AlertToneSet[2].Time = 655360; }},
        {"ID of nine digits", [](Codeplug& cp) { cp.RadioSet.Option.GpsUpDateId = 100000000; }},
        {"negative ID", [](Codeplug& cp) { cp.RadioSet.Option.MsgUpDateId = -5; }},
        {"APRS byte", [](Codeplug& cp) { cp.AprsInfo.LatiDegree = 400; }},
        {"negative DCS", [](Codeplug& cp) { cp.AprsInfo.AprsDcs = -1; }},
        {"negative APRS frequency", [](Codeplug& cp) { cp.AprsInfo.AprsTxFreq = -1.0; }},
        {"APRS ID", [](Codeplug& cp) { cp.AprsInfo.DigiUpId = 123456789; }},
        {"Chinese APRS comment", [](Codeplug& cp) { cp.AprsInfo.AprsTxText = "APRS 中文"; }},
        {"Chinese PIN", [](Codeplug& cp) { cp.RadioSet.Option.BhtPinCode = "12中"; }},
    };
    for (const Case& c : cases) {
        ResetMemoryImage();
        ui_.messages.clear();
        Codeplug cp;
        cp.RadioSet.Option.ProgramPassWord = "1234";
        c.change(cp);
        const Codeplug before = cp;
        ImageReady = true;
        SetCommDataByOption(cp);
        EXPECT_FALSE(ImageReady) << c.name;
        ASSERT_EQ(ui_.messages.size(), 1u) << c.name;
        EXPECT_EQ(ui_.messages[0].text, kOptionBuildErrorText) << c.name;
        EXPECT_EQ(cp, before) << c.name;
    }
}

TEST_F(OptionImageTest, FailureInTheOptionsBlockLeavesThePasswordAndAprsUnwritten) {
    Codeplug cp;
    cp.RadioSet.Option.ProgramPassWord = "1234";
    cp.RadioSet.Option.RoamEffectWait = 1;
    cp.RadioSet.Option.MaxVol = 999;
    cp.AprsInfo.AprsTxText = "text";
    ImageReady = true;
    SetCommDataByOption(cp);
    EXPECT_FALSE(ImageReady);
    EXPECT_EQ(ImageAt(kPasswordBlock, 16), Bytes(16, 0));
    EXPECT_EQ(ImageAt(kAprsComment, 4), Bytes(4, 0));
    EXPECT_FALSE(IsMarked(kAprsSettings));
}

TEST_F(OptionImageTest, ChineseTextsOnAChineseSystemFailAndSingleByteOnesRoundTrip) {
    SysLcidText = "804";
    Codeplug cp;
    FillCodeplug(cp);
    cp.AprsInfo.AprsTxText = "APRS 中文";
    ImageReady = true;
    SetCommDataByOption(cp);
    EXPECT_FALSE(ImageReady);
    EXPECT_TRUE(ui_.Showed(kOptionBuildErrorText));

    ui_.messages.clear();
    SysLcidText = "409";
    cp.AprsInfo.AprsTxText = "Café";  // é has its own byte on a Western system
    Build(cp);
    EXPECT_EQ(ImageAt(kAprsComment, 5), (Bytes{'C', 'a', 'f', 0xE9, 0}));
    Codeplug staging;
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.AprsInfo.AprsTxText.text(), "Café");
}

TEST_F(OptionImageTest, UndecodableIdsFailTheReadAndChangeNothing) {
    struct Case {
        const char* name;
        uint32_t address;
        Bytes bytes;
    };
    const Case cases[] = {
        {"erased options block", kOptionSettings, Bytes(256, 0xFF)},
        {"GPS upload ID", kOptionSettings + 40, {0x12, 0x3A, 0x00, 0x00}},
        {"record upload ID", kOptionSettings + 127, {0x00, 0x00, 0x00, 0x0F}},
        {"message upload ID", kOptionSettings + 138, {0xA0, 0x00, 0x00, 0x00}},
        {"APRS upload ID", kAprsSettings + 78, {0x4F, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        ResetMemoryImage();
        Build(Codeplug{});
        Poke(c.address, c.bytes);
        Codeplug staging;
        staging.RadioSet.Option.Beep = 9;
        staging.AprsInfo.DestId = 9;
        const Codeplug before = staging;
        EXPECT_FALSE(GetOptionFromCommData(staging)) << c.name;
        EXPECT_EQ(staging, before) << c.name;
    }
}

TEST_F(OptionImageTest, ErasedAprsBlocksReadWithoutCrash) {
    Build(Codeplug{});
    Poke(kAprsSettings, Bytes(96, 0xFF));
    Poke(kAprsComment, Bytes(64, 0xFF));
    Codeplug staging;
    ASSERT_TRUE(GetOptionFromCommData(staging));
    EXPECT_EQ(staging.AprsInfo.AprsTxFreq, 0.0);
    EXPECT_EQ(staging.AprsInfo.DigiUpId, 1);
    EXPECT_EQ(staging.AprsInfo.DestAdd.text(), "");
    EXPECT_EQ(staging.AprsInfo.AprsTxText.text(), "");
    EXPECT_EQ(staging.AprsInfo.DigiUpChan[0], 0);
}

}  // namespace
