// 5-Tone, 2-Tone and DTMF signalling in the radio image: byte-exact entries, bitmaps, the
// adjustments on the way in and out, failed builds, round trips and erased or poked images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/program_state.h"
#include "link/aes_key_image.h"
#include "link/dtmf_image.h"
#include "link/five_tone_image.h"
#include "link/gps_zone_image.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/protocol.h"
#include "link/two_tone_image.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

class SignallingImageTest : public ImageTest {
  protected:
    void TearDown() override {
        ImageTest::TearDown();
        SysLcidText = savedLcid_;
    }

    ScriptedUiHost ui_;
    std::string savedLcid_ = SysLcidText;
};

// ---------------------------------------------------------------- 5-Tone

Tone5Infomation Code5(const std::string& tones, int count, int period = 50, const std::string& name = "") {
    Tone5Infomation code;
    code.Valid = 1;
    code.ToneSet = 3;
    code.ToneCount = static_cast<uint8_t>(count);
    code.ToneLong = static_cast<uint8_t>(period);
    code.Tones = tones;
    code.ToneShow = name;
    return code;
}

// Every field of the 5-Tone settings set to a distinct value that the image carries.
void FillFiveTone(Tone5Data& t) {
    t.Ptt_ID = 1;
    t.UncodeAck = 2;
    t.UncodeToneSet = 15;
    t.UncodeToneCount = 5;
    t.UncodeToneLong = 60;
    t.UncodeTones = "90817";
    t.EncodeDelay = 4;
    t.EndTM = 5;
    t.LockOutTM = 6;
    t.UncodeResetTime = 7;
    t.FirstDelay = 8;
    t.Beep = 1;
    t.ANI_InterChar = 9;
    t.StopTimeCode = 11;
    t.StopTime = 200;
    t.DecodeTime = 13;
    t.FirstDelayAfterStop = 255;
    for (std::size_t i = 0; i < t.DefineTone.size(); ++i) t.DefineTone[i] = static_cast<int16_t>(3000 + 977 * i);
    t.DefineTone[15] = 32767;
    for (int j = 1; j <= 16; ++j) {
        auto& info = t.InfoCode[j];
        info.CodeType = static_cast<uint8_t>(j % 7);
        info.UncodeAck = static_cast<uint8_t>(j % 3);
        const std::string digits = std::string("0123456789ABCDEF0123")
                                       .substr(static_cast<std::size_t>(j % 5), static_cast<std::size_t>(j % 13));
        info.Tones = digits;
        info.ToneCount = static_cast<uint8_t>(digits.size());
        info.ToneShow = "Info" + std::to_string(j);
    }
    t.PttIdBegin = Code5("1234567", 7, 40);
    t.PttIdEnd = Code5("ABCDEF0123456789ABCDEF0123456789ABCDEF01", 40, 100);
    for (int n = 1; n <= 100; ++n) {
        auto& code = t.Codes[n];
        code.ID = static_cast<int16_t>(n);
        code.Valid = n % 3 == 0 ? 0 : 1;
        code.ToneSet = static_cast<uint8_t>(n % 16);
        code.ToneLong = static_cast<uint8_t>(30 + n % 71);
        std::string digits;
        for (int d = 0; d < n % 41; ++d) digits += "0123456789ABCDEF"[(n + d) % 16];
        code.Tones = digits;
        code.ToneCount = static_cast<uint8_t>(digits.size());
        code.ToneShow = "C" + std::to_string(n);
    }
}

void ExpectSameCode(const Tone5Infomation& read, const Tone5Infomation& written, bool withName) {
    EXPECT_EQ(read.ToneSet, written.ToneSet);
    EXPECT_EQ(read.ToneCount, written.ToneCount);
    EXPECT_EQ(read.ToneLong, written.ToneLong);
    EXPECT_EQ(read.Tones.text(), written.Tones.text());
    if (withName) {
        EXPECT_EQ(read.ToneShow.text(), written.ToneShow.text());
    }
}

TEST_F(SignallingImageTest, FiveToneSettingsBlockIsByteExact) {
    auto cp = NewCodeplug();
    Tone5Data& t = cp->RadioSet.Tone5;
    t.Ptt_ID = 1;
    t.UncodeAck = 2;
    t.UncodeToneSet = 3;
    t.UncodeToneCount = 5;
    t.UncodeToneLong = 70;
    t.UncodeTones = "12345";
    t.EncodeDelay = 11;
    t.EndTM = 12;
    t.LockOutTM = 13;
    t.UncodeResetTime = 14;
    t.FirstDelay = 15;
    t.Beep = 1;
    t.ANI_InterChar = 17;
    t.StopTimeCode = 11;
    t.StopTime = 19;
    t.DecodeTime = 20;
    t.FirstDelayAfterStop = 21;
    SetCommDataBy5Tone(*cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(kTone5SettingsBlock, 32), (Bytes{1, 2,  3,  5,  70, 1,  2, 3, 4, 5, 0, 11, 12, 13, 14, 15,
                                                       1, 17, 11, 19, 20, 21, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0}));

    auto staging = NewCodeplug();
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.Tone5.UncodeTones.text(), "12345");
    EXPECT_EQ(staging->RadioSet.Tone5.UncodeToneCount, 5);
    EXPECT_EQ(staging->RadioSet.Tone5.FirstDelayAfterStop, 21);
}

TEST_F(SignallingImageTest, FiveToneOwnIdShorterThanFiveLeavesZeros) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.UncodeToneCount = 3;
    cp->RadioSet.Tone5.UncodeTones = "907";
    SetCommDataBy5Tone(*cp);
    EXPECT_EQ(ImageAt(kTone5SettingsBlock + 5, 5), (Bytes{9, 0, 7, 0, 0}));
    auto staging = NewCodeplug();
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.Tone5.UncodeTones.text(), "907");
}

TEST_F(SignallingImageTest, FiveToneCodeDigitsArePackedTwoToAByte) {
    struct Case {
        std::string tones;
        int count;
        Bytes stored;
        std::string readBack;
    };
    const std::vector<Case> cases = {
        {"12345", 5, {0x12, 0x34, 0x5E}, "12345"}, {"123", 3, {0x12, 0x3E}, "123"},
        {"12", 5, {0x12, 0xEE, 0xEE}, "12EEE"},    {"1E1E1", 5, {0x1E, 0x1E, 0x1E}, "1E1E1"},
        {"ABCDEF", 4, {0xAB, 0xCD}, "ABCD"},       {"", 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tones + "/" + std::to_string(c.count));
        ClearCommData();
        Put5ToneCode(Code5(c.tones, c.count), kTone5CodeArea, true);
        Bytes expected = {0, 3, static_cast<uint8_t>(c.count), 50};
        expected.insert(expected.end(), c.stored.begin(), c.stored.end());
        expected.resize(32, 0);
        EXPECT_EQ(ImageAt(kTone5CodeArea, 32), expected);
        Tone5Infomation read;
        Get5ToneCode(read, kTone5CodeArea, true);
        EXPECT_EQ(read.Tones.text(), c.readBack);
        EXPECT_EQ(read.ToneCount, c.count);
    }
}

TEST_F(SignallingImageTest, FiveToneCodeEntryWithNameIsByteExact) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.Codes[2] = Code5("12345", 5, 45, "AB");
    cp->RadioSet.Tone5.Codes[2].CodeType = 9;
    SetCommDataBy5Tone(*cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(Tone5CodeAddress(1), 32),
              (Bytes{0, 3, 5, 45, 0x12, 0x34, 0x5E, 0, 0,   0,   0,   0,   0,   0,   0,   0,
                     0, 0, 0, 0,  0,    0,    0,    0, 'A', 'B', ' ', ' ', ' ', ' ', ' ', 0}));
    EXPECT_EQ(ImageAt(kTone5CodeBitmap, 16), (Bytes{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    cp->RadioSet.Tone5.Codes[2].ToneShow = "";
    ClearCommData();
    SetCommDataBy5Tone(*cp);
    EXPECT_EQ(ImageAt(Tone5CodeAddress(1) + 24, 8), Bytes(8, 0));
}

TEST_F(SignallingImageTest, FiveToneCodeBitmapSetsExactlyTheCodesBitWhateverValidHolds) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.Codes[1] = Code5("1", 1);
    cp->RadioSet.Tone5.Codes[1].Valid = 2;  // would have set code 2's bit
    cp->RadioSet.Tone5.Codes[9] = Code5("2", 1);
    cp->RadioSet.Tone5.Codes[9].Valid = 255;
    cp->RadioSet.Tone5.Codes[100] = Code5("3", 1);
    cp->RadioSet.Tone5.Codes[50] = Code5("4", 1);
    cp->RadioSet.Tone5.Codes[50].Valid = -1;
    SetCommDataBy5Tone(*cp);
    Bytes expected(16, 0);
    expected[0] = 0x01;
    expected[1] = 0x01;
    expected[12] = 0x08;
    EXPECT_EQ(ImageAt(kTone5CodeBitmap, 16), expected);
    EXPECT_EQ(ImageAt(Tone5CodeAddress(49), 32), Bytes(32, 0)) << "a code not in use is not written";
}

TEST_F(SignallingImageTest, FiveTonePeriodOutsideItsRangeIsWrittenAndReadAs70) {
    for (const int period : {20, 29, 101, 120}) {
        SCOPED_TRACE(period);
        ClearCommData();
        auto cp = NewCodeplug();
        cp->RadioSet.Tone5.Codes[1] = Code5("1", 1, period);
        SetCommDataBy5Tone(*cp);
        EXPECT_EQ(ImageAt(Tone5CodeAddress(0) + 3, 1), Bytes{70});
        EXPECT_EQ(cp->RadioSet.Tone5.Codes[1].ToneLong, period) << "the codeplug keeps its own value";
    }
    for (const int period : {30, 100}) {
        ClearCommData();
        Put5ToneCode(Code5("1", 1, period), kTone5CodeArea, true);
        EXPECT_EQ(ImageAt(kTone5CodeArea + 3, 1), Bytes{static_cast<uint8_t>(period)});
    }
    Poke(kTone5CodeArea + 3, {29});
    Tone5Infomation read;
    Get5ToneCode(read, kTone5CodeArea, true);
    EXPECT_EQ(read.ToneLong, 70);
}

TEST_F(SignallingImageTest, FiveTonePttIdCodesCarryNoName) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.PttIdBegin = Code5("123", 3, 40, "Begin");
    cp->RadioSet.Tone5.PttIdEnd = Code5("45", 2, 60, "End");
    SetCommDataBy5Tone(*cp);
    EXPECT_EQ(ImageAt(kTone5PttIdBegin, 32), (Bytes{0, 3, 3, 40, 0x12, 0x3E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                    0, 0, 0, 0,  0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ImageAt(kTone5PttIdEnd, 6), (Bytes{0, 3, 2, 60, 0x45, 0}));

    auto staging = NewCodeplug();
    staging->RadioSet.Tone5.PttIdBegin.ToneShow = "Kept";
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.Tone5.PttIdBegin.Tones.text(), "123");
    EXPECT_EQ(staging->RadioSet.Tone5.PttIdBegin.ToneShow.text(), "Kept");
    EXPECT_EQ(staging->RadioSet.Tone5.PttIdEnd.Tones.text(), "45");
}

TEST_F(SignallingImageTest, FiveToneInformationCodeIsByteExact) {
    Tone5Infomation2 info;
    info.CodeType = 1;
    info.UncodeAck = 2;
    info.ToneCount = 4;
    info.Tones = "12A";
    info.ToneShow = "KILL";
    Put5ToneInfoCode(info, kTone5InfoCodeArea);
    EXPECT_EQ(ImageAt(kTone5InfoCodeArea, 32), (Bytes{1,   2,   4,   1,   2,   0x0A, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      'K', 'I', 'L', 'L', ' ', ' ',  ' ',  0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Tone5Infomation2 read;
    Get5ToneInfoCode(read, kTone5InfoCodeArea);
    EXPECT_EQ(read.CodeType, 1);
    EXPECT_EQ(read.UncodeAck, 2);
    EXPECT_EQ(read.ToneCount, 4);
    EXPECT_EQ(read.Tones.text(), "12AE");
    EXPECT_EQ(read.ToneShow.text(), "KILL");
}

TEST_F(SignallingImageTest, FiveToneInformationCodeOfErasedBytesReadsEmpty) {
    Fill(kTone5InfoCodeArea, 32, 0xFF);
    Tone5Infomation2 read;
    read.Tones = "123";
    read.ToneShow = "Old";
    Get5ToneInfoCode(read, kTone5InfoCodeArea);
    EXPECT_EQ(read.CodeType, 0);
    EXPECT_EQ(read.UncodeAck, 0);
    EXPECT_EQ(read.ToneCount, 0);
    EXPECT_EQ(read.Tones.text(), "");
    EXPECT_EQ(read.ToneShow.text(), "");

    ClearCommData();
    Poke(kTone5InfoCodeArea, {3, 1, 2, 0x01, 0x1F});
    Get5ToneInfoCode(read, kTone5InfoCodeArea);
    EXPECT_EQ(read.Tones.text(), "11") << "a byte above 0F gives two digits, cut to the count";
    EXPECT_EQ(read.ToneShow.text(), "") << "an empty name in the image reads back empty";
}

TEST_F(SignallingImageTest, FiveToneDefineTonesAreLittleEndianWords) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.DefineTone[0] = 10600;
    cp->RadioSet.Tone5.DefineTone[15] = 1;
    SetCommDataBy5Tone(*cp);
    EXPECT_EQ(ImageAt(kTone5DefineTones, 2), (Bytes{0x68, 0x29}));
    EXPECT_EQ(ImageAt(kTone5DefineTones + 30, 2), (Bytes{0x01, 0x00}));
    auto staging = NewCodeplug();
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.Tone5.DefineTone, cp->RadioSet.Tone5.DefineTone);
}

TEST_F(SignallingImageTest, FiveToneBuildMarksItsAreasAndTheCodesInUse) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.Codes[5] = Code5("1", 1);
    SetCommDataBy5Tone(*cp);
    for (const uint32_t address :
         {kTone5SettingsBlock, kTone5PttIdBegin, kTone5PttIdEnd, kTone5DefineTones, kTone5InfoCodeArea,
          kTone5InfoCodeArea + 496, kTone5CodeBitmap, Tone5CodeAddress(4), Tone5CodeAddress(4) + 16}) {
        EXPECT_TRUE(Marked(address)) << std::hex << address;
    }
    EXPECT_FALSE(Marked(Tone5CodeAddress(3)));
    EXPECT_EQ(PassMap().Count(1), 2 + 4 + 2 + 32 + 1 + 2);
}

TEST_F(SignallingImageTest, FiveToneCategoryOffWritesWithoutMarking) {
    OpenExportWithCategoryOff(8);
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.Codes[1] = Code5("12", 2);
    SetCommDataBy5Tone(*cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(Tone5CodeAddress(0) + 4, 1), Bytes{0x12});
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
    EXPECT_EQ(PassMap().Count(1), 0);
}

TEST_F(SignallingImageTest, FiveToneValuesThatDoNotFitFailTheBuild) {
    struct Case {
        const char* what;
        void (*spoil)(Tone5Data&);
    };
    const std::vector<Case> cases = {
        {"own ID not decimal", [](Tone5Data& t) { t.UncodeToneCount = 3, t.UncodeTones = "1A3"; }},
        {"own ID shorter than its count", [](Tone5Data& t) { t.UncodeToneCount = 4, t.UncodeTones = "12"; }},
        {"16-bit field above 255", [](Tone5Data& t) { t.StopTime = 256; }},
        {"16-bit field negative", [](Tone5Data& t) { t.FirstDelay = -1; }},
        {"code digit not hexadecimal", [](Tone5Data& t) { t.Codes[3] = Code5("12G", 3); }},
        {"code count beyond 40 digits", [](Tone5Data& t) { t.Codes[3] = Code5("1", 41); }},
        {"code name of eight characters", [](Tone5Data& t) { t.Codes[3] = Code5("1", 1, 50, "ABCDEFGH"); }},
        {"code name beyond one byte a character", [](Tone5Data& t) { t.Codes[3] = Code5("1", 1, 50, "名"); }},
        {"PTT-ID digit not hexadecimal", [](Tone5Data& t) { t.PttIdEnd = Code5("X", 1); }},
        {"information code beyond 13 digits", [](Tone5Data& t) { t.InfoCode[2].ToneCount = 14; }},
        {"information code name of eight characters", [](Tone5Data& t) { t.InfoCode[2].ToneShow = "12345678"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCommData();
        ImageReady = true;
        ui_.messages.clear();
        auto cp = NewCodeplug();
        c.spoil(cp->RadioSet.Tone5);
        const Codeplug before = *cp;
        SetCommDataBy5Tone(*cp);
        EXPECT_FALSE(ImageReady);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].text, "SetCommDataBy5ToneError");
        EXPECT_TRUE(*cp == before);
    }
    // On a Chinese system the character has a code, of two bytes.
    SysLcidText = "804";
    ImageReady = true;
    auto cp = NewCodeplug();
    cp->RadioSet.Tone5.Codes[1] = Code5("1", 1, 50, "名");
    SetCommDataBy5Tone(*cp);
    EXPECT_FALSE(ImageReady);
    cp->RadioSet.Tone5.Codes[1].ToneShow = "Ab?";
    ImageReady = true;
    SetCommDataBy5Tone(*cp);
    EXPECT_TRUE(ImageReady);
}

TEST_F(SignallingImageTest, FiveToneCodeWithClearBitKeepsItsFieldsOnRead) {
    auto staging = NewCodeplug();
    staging->RadioSet.Tone5.Codes[7] = Code5("777", 3, 33, "Old");
    staging->RadioSet.Tone5.Codes[7].ID = 7;
    Poke(Tone5CodeAddress(6), {0, 1, 2, 40, 0x12});
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    const Tone5Infomation& code = staging->RadioSet.Tone5.Codes[7];
    EXPECT_EQ(code.Valid, 0);
    EXPECT_EQ(code.Tones.text(), "777");
    EXPECT_EQ(code.ToneLong, 33);
    EXPECT_EQ(code.ToneShow.text(), "Old");
    EXPECT_EQ(code.ID, 7);
}

TEST_F(SignallingImageTest, FiveToneRoundTripCarriesEveryField) {
    auto cp = NewCodeplug();
    FillCodeplug(*cp);
    FillFiveTone(cp->RadioSet.Tone5);
    SetCommDataBy5Tone(*cp);
    ASSERT_TRUE(ImageReady) << (ui_.messages.empty() ? "" : ui_.messages[0].text);

    auto staging = NewCodeplug();
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    const Tone5Data& w = cp->RadioSet.Tone5;
    const Tone5Data& r = staging->RadioSet.Tone5;
    EXPECT_EQ(r.Ptt_ID, w.Ptt_ID);
    EXPECT_EQ(r.UncodeAck, w.UncodeAck);
    EXPECT_EQ(r.UncodeToneSet, w.UncodeToneSet);
    EXPECT_EQ(r.UncodeToneCount, w.UncodeToneCount);
    EXPECT_EQ(r.UncodeToneLong, w.UncodeToneLong);
    EXPECT_EQ(r.UncodeTones.text(), w.UncodeTones.text());
    EXPECT_EQ(r.EncodeDelay, w.EncodeDelay);
    EXPECT_EQ(r.EndTM, w.EndTM);
    EXPECT_EQ(r.LockOutTM, w.LockOutTM);
    EXPECT_EQ(r.UncodeResetTime, w.UncodeResetTime);
    EXPECT_EQ(r.FirstDelay, w.FirstDelay);
    EXPECT_EQ(r.Beep, w.Beep);
    EXPECT_EQ(r.ANI_InterChar, w.ANI_InterChar);
    EXPECT_EQ(r.StopTimeCode, w.StopTimeCode);
    EXPECT_EQ(r.StopTime, w.StopTime);
    EXPECT_EQ(r.DecodeTime, w.DecodeTime);
    EXPECT_EQ(r.FirstDelayAfterStop, w.FirstDelayAfterStop);
    EXPECT_EQ(r.DefineTone, w.DefineTone);
    ExpectSameCode(r.PttIdBegin, w.PttIdBegin, false);
    ExpectSameCode(r.PttIdEnd, w.PttIdEnd, false);
    for (int j = 1; j <= 16; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(r.InfoCode[j].CodeType, w.InfoCode[j].CodeType);
        EXPECT_EQ(r.InfoCode[j].UncodeAck, w.InfoCode[j].UncodeAck);
        EXPECT_EQ(r.InfoCode[j].ToneCount, w.InfoCode[j].ToneCount);
        EXPECT_EQ(r.InfoCode[j].Tones.text(), w.InfoCode[j].Tones.text());
        EXPECT_EQ(r.InfoCode[j].ToneShow.text(), w.InfoCode[j].ToneShow.text());
    }
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.Codes[n].Valid, w.Codes[n].Valid);
        if (w.Codes[n].Valid > 0) {
            ExpectSameCode(r.Codes[n], w.Codes[n], true);
        }
    }
}

TEST_F(SignallingImageTest, FiveToneReadOfErasedImageClampsCounts) {
    Fill(kTone5CodeArea, 0x1080, 0xFF);  // codes, bitmap, information codes, tones, settings, PTT-IDs
    auto staging = NewCodeplug();
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    const Tone5Data& t = staging->RadioSet.Tone5;
    EXPECT_EQ(t.UncodeToneCount, 255);
    EXPECT_EQ(t.UncodeTones.text(), "255255");
    EXPECT_EQ(t.PttIdBegin.ToneCount, 40);
    EXPECT_EQ(t.PttIdBegin.Tones.text(), std::string(40, 'F'));
    EXPECT_EQ(t.PttIdBegin.ToneLong, 70);
    for (int n = 1; n <= 100; ++n) {
        EXPECT_EQ(t.Codes[n].Valid, 1);
        EXPECT_EQ(t.Codes[n].ToneCount, 40);
        EXPECT_EQ(t.Codes[n].ToneShow.text(), "");
    }
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(t.InfoCode[j].ToneCount, 0);

    // Counts of 255 that are not erased memory stay within their digit bytes.
    ClearCommData();
    Poke(kTone5InfoCodeArea, {1, 1, 200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 'N', 'a', 'm', 'e'});
    Poke(kTone5CodeBitmap, {1});
    Poke(kTone5CodeArea, {0, 1, 254, 50});
    ASSERT_TRUE(Get5ToneFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.Tone5.InfoCode[1].ToneCount, 13);
    EXPECT_EQ(staging->RadioSet.Tone5.InfoCode[1].Tones.text(), "123456789ABCD");
    EXPECT_EQ(staging->RadioSet.Tone5.InfoCode[1].ToneShow.text(), "Name");
    EXPECT_EQ(staging->RadioSet.Tone5.Codes[1].ToneCount, 40);
}

// ---------------------------------------------------------------- 2-Tone

TEST_F(SignallingImageTest, TwoToneWordsRoundToTenthsHalvesToEven) {
    struct Case {
        double hz;
        uint16_t word;
    };
    for (const Case& c : std::vector<Case>{
             {321.7, 0x0C91}, {1000.04, 10000}, {1000.05, 10000}, {1000.15, 10002}, {0.0, 0}, {6553.5, 65535}}) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(Tone2Word(c.hz), c.word);
    }
    EXPECT_THROW(Tone2Word(6553.6), std::out_of_range);
    EXPECT_THROW(Tone2Word(-1.0), std::out_of_range);
}

TEST_F(SignallingImageTest, TwoToneEntriesAndSettingsAreByteExact) {
    auto cp = NewCodeplug();
    Tone2Data& t = cp->RadioSet.Tone2;
    t.Decode_FirstTone = 321.7;
    t.Decode_SecondTone = 928.1;
    t.Decode_ACK = 2;
    t.Tone1 = 5;
    t.Tone2 = 6;
    t.LongTone = 10;
    t.Interval = 3;
    t.ResetTime = 250;
    t.Beep = 1;
    t.DecodeType = 2;
    t.EncodeList[1].Valid = 1;
    t.EncodeList[1].FirstTone = 321.7;
    t.EncodeList[1].SecondTone = 1000.04;
    t.EncodeList[1].ToneShow = "Enc";
    t.EncodeList[24].Valid = 1;
    t.EncodeList[24].FirstTone = 288.0;
    t.EncodeList[24].ToneShow = "ABCDEFGH";
    tone2_Decode& d = cp->Tone2DecodeList[9];
    d.Valid = 1;
    d.FirstTone = 3106.0;
    d.SecondTone = 0.5;
    d.Decode_ACK = 1;
    d.ToneShow = "0123456789ABCDEF";
    SetCommDataBy2Tone(*cp);
    EXPECT_TRUE(ImageReady);

    EXPECT_EQ(ImageAt(kTone2Settings, 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 10, 3, 250, 1, 2}));
    EXPECT_EQ(ImageAt(kTone2EncodeBitmap, 3), (Bytes{0x01, 0x00, 0x80}));
    EXPECT_EQ(ImageAt(Tone2EncodeAddress(0), 16),
              (Bytes{0x91, 0x0C, 0x10, 0x27, 0, 0, 0, 0, 'E', 'n', 'c', 0, 0, 0, 0, 0}));
    EXPECT_EQ(ImageAt(Tone2EncodeAddress(23), 16),
              (Bytes{0x40, 0x0B, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
    EXPECT_EQ(ImageAt(Tone2EncodeAddress(1), 16), Bytes(16, 0));
    EXPECT_EQ(ImageAt(kTone2DecodeBitmap, 2), (Bytes{0x00, 0x02}));
    EXPECT_EQ(ImageAt(Tone2DecodeAddress(9), 32),
              (Bytes{0x54, 0x79, 0x05, 0x00, 1,   '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A',
                     'B',  'C',  'D',  'E',  'F', 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}));

    auto staging = NewCodeplug();
    staging->RadioSet.Tone2.Decode_FirstTone = 500.0;
    ASSERT_TRUE(Get2ToneFromCommData(*staging));
    const Tone2Data& r = staging->RadioSet.Tone2;
    EXPECT_EQ(r.Decode_FirstTone, 0.0);
    EXPECT_EQ(r.Decode_SecondTone, 0.0);
    EXPECT_EQ(r.Decode_ACK, 0);
    EXPECT_EQ(r.EncodeList[1].FirstTone, 321.7);
    EXPECT_EQ(r.EncodeList[1].SecondTone, 1000.0);
    EXPECT_EQ(r.EncodeList[1].ToneShow.text(), "Enc");
    EXPECT_EQ(r.EncodeList[24].ToneShow.text(), "ABCDEFGH");
    EXPECT_EQ(staging->Tone2DecodeList[9].ToneShow.text(), "0123456789ABCDEF");
    EXPECT_EQ(staging->Tone2DecodeList[9].SecondTone, 0.5);
    EXPECT_EQ(staging->Tone2DecodeList[9].Decode_ACK, 1);
}

TEST_F(SignallingImageTest, TwoToneEntriesNotInUseReadAsTheirKindSays) {
    auto staging = NewCodeplug();
    staging->RadioSet.Tone2.EncodeList[3].Valid = 1;
    staging->RadioSet.Tone2.EncodeList[3].FirstTone = 500.0;
    staging->RadioSet.Tone2.EncodeList[3].ToneShow = "Old";
    staging->Tone2DecodeList[4].Valid = 1;
    staging->Tone2DecodeList[4].FirstTone = 600.0;
    staging->Tone2DecodeList[4].ToneShow = "Old";
    staging->Tone2DecodeList[4].ID = 4;
    Poke(Tone2EncodeAddress(2), {0x10, 0x27});
    Poke(Tone2DecodeAddress(4), {0x10, 0x27});
    ASSERT_TRUE(Get2ToneFromCommData(*staging));
    const Tone2Infomation& e = staging->RadioSet.Tone2.EncodeList[3];
    EXPECT_EQ(e.Valid, 0);
    EXPECT_EQ(e.FirstTone, 0.0);
    EXPECT_EQ(e.ToneShow.text(), "");
    EXPECT_EQ(e.ID, 0);
    const tone2_Decode& d = staging->Tone2DecodeList[4];
    EXPECT_EQ(d.Valid, 0);
    EXPECT_EQ(d.FirstTone, 600.0);
    EXPECT_EQ(d.ToneShow.text(), "Old");
    EXPECT_EQ(d.ID, 4);
}

TEST_F(SignallingImageTest, TwoToneBuildMarksWhatItFilled) {
    auto cp = NewCodeplug();
    cp->RadioSet.Tone2.EncodeList[2].Valid = 1;
    cp->Tone2DecodeList[15].Valid = 1;
    SetCommDataBy2Tone(*cp);
    EXPECT_TRUE(Marked(Tone2EncodeAddress(1)));
    EXPECT_FALSE(Marked(Tone2EncodeAddress(0)));
    EXPECT_TRUE(Marked(kTone2EncodeBitmap));
    EXPECT_TRUE(Marked(kTone2Settings));
    EXPECT_TRUE(Marked(Tone2DecodeAddress(15)));
    EXPECT_TRUE(Marked(Tone2DecodeAddress(15) + 16));
    EXPECT_TRUE(Marked(kTone2DecodeBitmap));
    EXPECT_EQ(PassMap().Count(1), 1 + 2 + 2 + 1);

    ResetPassState();
    ClearCommData();
    OpenExportWithCategoryOff(7);
    SetCommDataBy2Tone(*cp);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
    EXPECT_EQ(ImageAt(kTone2DecodeBitmap, 2), (Bytes{0x00, 0x80}));
}

TEST_F(SignallingImageTest, TwoToneValuesThatDoNotFitFailTheBuild) {
    struct Case {
        const char* what;
        void (*spoil)(Codeplug&);
    };
    const std::vector<Case> cases = {
        {"encode tone above 6553.5 Hz", [](Codeplug& c) { c.RadioSet.Tone2.EncodeList[1].FirstTone = 6553.6; }},
        {"decode tone negative", [](Codeplug& c) { c.Tone2DecodeList[0].SecondTone = -5.0; }},
        {"encode name beyond one byte a character",
         [](Codeplug& c) { c.RadioSet.Tone2.EncodeList[1].ToneShow = "名"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageReady = true;
        ui_.messages.clear();
        auto cp = NewCodeplug();
        cp->RadioSet.Tone2.EncodeList[1].Valid = 1;
        cp->Tone2DecodeList[0].Valid = 1;
        c.spoil(*cp);
        SetCommDataBy2Tone(*cp);
        EXPECT_FALSE(ImageReady);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].text, "SetCommDataBy2ToneError");
    }
}

TEST_F(SignallingImageTest, TwoToneRoundTripCarriesEveryField) {
    auto cp = NewCodeplug();
    FillCodeplug(*cp);
    Tone2Data& t = cp->RadioSet.Tone2;
    t.Tone1 = 7, t.Tone2 = 8, t.LongTone = 20, t.Interval = 4, t.ResetTime = 100, t.Beep = 1, t.DecodeType = 3;
    for (int n = 1; n <= 24; ++n) {
        auto& e = t.EncodeList[n];
        e.Valid = n % 4 == 0 ? 0 : 1;
        e.FirstTone = 288.0 + 100.1 * n;
        e.SecondTone = n % 2 == 0 ? 0.0 : 3106.0 - 10.3 * n;
        e.ToneShow = "E" + std::to_string(n);
    }
    for (std::size_t d = 0; d < kTone2DecodeCapacity; ++d) {
        auto& e = cp->Tone2DecodeList[d];
        e.Valid = d % 5 == 0 ? 0 : 1;
        e.SecondTone = 1200.3 + static_cast<double>(d);
        e.Decode_ACK = static_cast<uint8_t>(d % 3);
        e.ToneShow = "Decode entry " + std::to_string(d);
    }
    SetCommDataBy2Tone(*cp);
    ASSERT_TRUE(ImageReady);

    auto staging = NewCodeplug();
    ASSERT_TRUE(Get2ToneFromCommData(*staging));
    const Tone2Data& r = staging->RadioSet.Tone2;
    EXPECT_EQ(r.Tone1, t.Tone1);
    EXPECT_EQ(r.Tone2, t.Tone2);
    EXPECT_EQ(r.LongTone, t.LongTone);
    EXPECT_EQ(r.Interval, t.Interval);
    EXPECT_EQ(r.ResetTime, t.ResetTime);
    EXPECT_EQ(r.Beep, t.Beep);
    EXPECT_EQ(r.DecodeType, t.DecodeType);
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.EncodeList[n].Valid, t.EncodeList[n].Valid);
        if (t.EncodeList[n].Valid == 0) continue;
        EXPECT_DOUBLE_EQ(r.EncodeList[n].FirstTone, t.EncodeList[n].FirstTone);
        EXPECT_DOUBLE_EQ(r.EncodeList[n].SecondTone, t.EncodeList[n].SecondTone);
        EXPECT_EQ(r.EncodeList[n].ToneShow.text(), t.EncodeList[n].ToneShow.text());
    }
    for (std::size_t d = 0; d < kTone2DecodeCapacity; ++d) {
        SCOPED_TRACE(d);
        const auto& w = cp->Tone2DecodeList[d];
        const auto& e = staging->Tone2DecodeList[d];
        EXPECT_EQ(e.Valid, w.Valid);
        if (w.Valid == 0) continue;
        EXPECT_DOUBLE_EQ(e.FirstTone, w.FirstTone);
        EXPECT_DOUBLE_EQ(e.SecondTone, w.SecondTone);
        EXPECT_EQ(e.Decode_ACK, w.Decode_ACK);
        EXPECT_EQ(e.ToneShow.text(), w.ToneShow.text());
    }
}

TEST_F(SignallingImageTest, TwoToneReadOfErasedImage) {
    Fill(kTone2EncodeArea, 0x1A0, 0xFF);
    Fill(kTone2DecodeArea, 0x210, 0xFF);
    auto staging = NewCodeplug();
    ASSERT_TRUE(Get2ToneFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.Tone2.EncodeList[1].Valid, 1);
    EXPECT_EQ(staging->RadioSet.Tone2.EncodeList[1].FirstTone, 6553.5);
    EXPECT_EQ(staging->RadioSet.Tone2.EncodeList[1].ToneShow.text(), "");
    EXPECT_EQ(staging->Tone2DecodeList[15].Valid, 1);
    EXPECT_EQ(staging->Tone2DecodeList[15].ToneShow.text(), "");
}

// ---------------------------------------------------------------- DTMF

DTMFInfomation Dtmf(const std::string& code) {
    DTMFInfomation d;
    d.Code = code;
    d.Length = static_cast<int16_t>(code.size());
    return d;
}

TEST_F(SignallingImageTest, DtmfSettingsBlockAndSpecialCodesAreByteExact) {
    auto cp = NewCodeplug();
    DTMFData& d = cp->RadioSet.DTMF;
    d.InterCode = 10;
    d.GroupCode = 15;
    d.UncodeAck = 2;
    d.DTMF_TM = 3;
    d.EncodeDelay = 250;
    d.DTMF_DECTM = 5;
    d.DTMFID = "123";
    d.DTMF_Beep = 1;
    d.DTMF_ENDTM = 7;
    d.DTMF_LOCKOUTTM = 8;
    d.DTMFSpeed = 99;
    d.PTTID = 2;
    d.D_Code = 11;
    d.PttIdBegin = Dtmf("12E");
    d.PttIdEnd = Dtmf("F");
    d.RemoteKill = Dtmf("0123456789ABCDEF");
    d.RemoteStun = Dtmf("");
    SetCommDataByDTMF(*cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(kDtmfSettings1, 16), (Bytes{10, 15, 2, 3, 250, 5, 1, 2, 3, 1, 7, 8, 2, 11, 0, 0}));
    Bytes begin = {0x01, 0x02, 0x0E};
    begin.resize(16, 0xFF);
    EXPECT_EQ(ImageAt(DtmfSpecialCodeAddress(0), 16), begin);
    Bytes end = {0x0F};
    end.resize(16, 0xFF);
    EXPECT_EQ(ImageAt(DtmfSpecialCodeAddress(1), 16), end);
    EXPECT_EQ(ImageAt(DtmfSpecialCodeAddress(2), 16), (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(ImageAt(DtmfSpecialCodeAddress(3), 16), Bytes(16, 0xFF));
    EXPECT_EQ(ImageAt(DtmfEncodeCodeAddress(0), 256), Bytes(256, 0xFF)) << "empty encode codes are still written";

    auto staging = NewCodeplug();
    staging->RadioSet.DTMF.DTMFSpeed = 42;
    ASSERT_TRUE(GetDTMFFromCommData(*staging));
    const DTMFData& r = staging->RadioSet.DTMF;
    EXPECT_EQ(r.PttIdBegin.Code.text(), "12E");
    EXPECT_EQ(r.PttIdBegin.Length, 3);
    EXPECT_EQ(r.RemoteKill.Code.text(), "0123456789ABCDEF");
    EXPECT_EQ(r.RemoteKill.Length, 16);
    EXPECT_EQ(r.RemoteStun.Length, 0);
    EXPECT_EQ(r.DTMFID.text(), "123");
    EXPECT_EQ(r.DTMFSpeed, 42) << "the image does not carry the speed";
}

TEST_F(SignallingImageTest, DtmfSettingsAdjustmentsOnTheWayInAndOut) {
    struct Case {
        const char* what;
        void (*set)(DTMFData&);
        std::size_t offset;
        uint8_t stored;
    };
    const std::vector<Case> cases = {
        {"inter-digit code 9 becomes *", [](DTMFData& d) { d.InterCode = 9; }, 0, 14},
        {"inter-digit code 16 becomes *", [](DTMFData& d) { d.InterCode = 16; }, 0, 14},
        {"group code none", [](DTMFData& d) { d.GroupCode = 255; }, 1, 0xFF},
        {"group code 0 is none", [](DTMFData& d) { d.GroupCode = 0; }, 1, 0xFF},
        {"response above 2 is 0", [](DTMFData& d) { d.UncodeAck = 3; }, 2, 0},
        {"encode delay above 250 is 0", [](DTMFData& d) { d.EncodeDelay = 251; }, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCommData();
        auto cp = NewCodeplug();
        c.set(cp->RadioSet.DTMF);
        const DTMFData before = cp->RadioSet.DTMF;
        SetCommDataByDTMF(*cp);
        EXPECT_TRUE(ImageReady);
        EXPECT_EQ(ImageAt(kDtmfSettings1 + static_cast<uint32_t>(c.offset), 1), Bytes{c.stored});
        EXPECT_TRUE(cp->RadioSet.DTMF == before) << "the codeplug keeps its own value";
    }

    struct ReadCase {
        Bytes block;
        int16_t interCode, groupCode, uncodeAck, encodeDelay;
        std::string id;
    };
    const std::vector<ReadCase> reads = {
        {{12, 0, 3, 0, 251, 0, 0x0A, 0, 0}, 12, 255, 0, 0, "000"},
        {{9, 13, 2, 0, 250, 0, 1, 2, 0}, 14, 13, 2, 250, "120"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 14, 255, 0, 0, "000"},
    };
    for (const ReadCase& c : reads) {
        ClearCommData();
        Poke(kDtmfSettings1, c.block);
        auto staging = NewCodeplug();
        ASSERT_TRUE(GetDTMFFromCommData(*staging));
        const DTMFData& r = staging->RadioSet.DTMF;
        EXPECT_EQ(r.InterCode, c.interCode);
        EXPECT_EQ(r.GroupCode, c.groupCode);
        EXPECT_EQ(r.UncodeAck, c.uncodeAck);
        EXPECT_EQ(r.EncodeDelay, c.encodeDelay);
        EXPECT_EQ(r.DTMFID.text(), c.id);
    }
}

TEST_F(SignallingImageTest, DtmfOwnIdShorterThanThreeDigits) {
    auto cp = NewCodeplug();
    cp->RadioSet.DTMF.DTMFID = "12";
    SetCommDataByDTMF(*cp);
    EXPECT_EQ(ImageAt(kDtmfSettings1 + 6, 3), (Bytes{1, 2, 0}));
    auto staging = NewCodeplug();
    ASSERT_TRUE(GetDTMFFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.DTMF.DTMFID.text(), "120");
}

TEST_F(SignallingImageTest, DtmfBuildMarksBothAreasUnlessTheCategoryIsOff) {
    auto cp = NewCodeplug();
    SetCommDataByDTMF(*cp);
    EXPECT_EQ(PassMap().Count(1), 5 + 16);
    EXPECT_TRUE(Marked(kDtmfSettings1));
    EXPECT_TRUE(Marked(DtmfSpecialCodeAddress(3)));
    EXPECT_TRUE(Marked(DtmfEncodeCodeAddress(15)));

    ResetPassState();
    OpenExportWithCategoryOff(6);
    SetCommDataByDTMF(*cp);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
}

TEST_F(SignallingImageTest, DtmfValuesThatDoNotFitFailTheBuild) {
    struct Case {
        const char* what;
        void (*spoil)(DTMFData&);
    };
    const std::vector<Case> cases = {
        {"own ID not decimal", [](DTMFData& d) { d.DTMFID = "1A"; }},
        {"one-byte field above 255", [](DTMFData& d) { d.DTMF_TM = 256; }},
        {"one-byte field negative", [](DTMFData& d) { d.D_Code = -1; }},
        {"response negative", [](DTMFData& d) { d.UncodeAck = -1; }},
        {"code not hexadecimal", [](DTMFData& d) { d.DTMFCodes[4] = Dtmf("12*"); }},
        {"special code not hexadecimal", [](DTMFData& d) { d.RemoteStun = Dtmf("#"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageReady = true;
        ui_.messages.clear();
        auto cp = NewCodeplug();
        c.spoil(cp->RadioSet.DTMF);
        SetCommDataByDTMF(*cp);
        EXPECT_FALSE(ImageReady);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].text, "SetCommDataByDTMFError");
    }
}

TEST_F(SignallingImageTest, DtmfRoundTripCarriesEveryField) {
    auto cp = NewCodeplug();
    FillCodeplug(*cp);
    DTMFData& d = cp->RadioSet.DTMF;
    d.InterCode = 11, d.GroupCode = 12, d.UncodeAck = 1, d.DTMF_TM = 30, d.EncodeDelay = 100, d.DTMF_DECTM = 40;
    d.DTMFID = "908", d.DTMF_Beep = 1, d.DTMF_ENDTM = 5, d.DTMF_LOCKOUTTM = 6, d.PTTID = 3, d.D_Code = 13;
    d.PttIdBegin = Dtmf("1"), d.PttIdEnd = Dtmf("23"), d.RemoteKill = Dtmf("ABEF"), d.RemoteStun = Dtmf("EF0");
    for (std::size_t j = 0; j < d.DTMFCodes.size(); ++j) {
        d.DTMFCodes[j] = Dtmf(std::string("0123456789ABCDEF").substr(j, 16 - j));
    }
    SetCommDataByDTMF(*cp);
    ASSERT_TRUE(ImageReady);
    auto staging = NewCodeplug();
    ASSERT_TRUE(GetDTMFFromCommData(*staging));
    const DTMFData& r = staging->RadioSet.DTMF;
    EXPECT_EQ(r.InterCode, d.InterCode);
    EXPECT_EQ(r.GroupCode, d.GroupCode);
    EXPECT_EQ(r.UncodeAck, d.UncodeAck);
    EXPECT_EQ(r.DTMF_TM, d.DTMF_TM);
    EXPECT_EQ(r.EncodeDelay, d.EncodeDelay);
    EXPECT_EQ(r.DTMF_DECTM, d.DTMF_DECTM);
    EXPECT_EQ(r.DTMFID.text(), d.DTMFID.text());
    EXPECT_EQ(r.DTMF_Beep, d.DTMF_Beep);
    EXPECT_EQ(r.DTMF_ENDTM, d.DTMF_ENDTM);
    EXPECT_EQ(r.DTMF_LOCKOUTTM, d.DTMF_LOCKOUTTM);
    EXPECT_EQ(r.PTTID, d.PTTID);
    EXPECT_EQ(r.D_Code, d.D_Code);
    const auto same = [](const DTMFInfomation& a, const DTMFInfomation& b) {
        EXPECT_EQ(a.Code.text(), b.Code.text());
        EXPECT_EQ(a.Length, b.Length);
    };
    same(r.PttIdBegin, d.PttIdBegin);
    same(r.PttIdEnd, d.PttIdEnd);
    same(r.RemoteKill, d.RemoteKill);
    same(r.RemoteStun, d.RemoteStun);
    for (std::size_t j = 0; j < d.DTMFCodes.size(); ++j) same(r.DTMFCodes[j], d.DTMFCodes[j]);
}

TEST_F(SignallingImageTest, DtmfReadOfErasedImageGivesEmptyCodes) {
    Fill(kDtmfSettings1, 80, 0xFF);
    Fill(kDtmfEncodeCodes, 256, 0xFF);
    auto staging = NewCodeplug();
    ASSERT_TRUE(GetDTMFFromCommData(*staging));
    EXPECT_EQ(staging->RadioSet.DTMF.PttIdBegin.Length, 0);
    EXPECT_EQ(staging->RadioSet.DTMF.DTMFCodes[15].Length, 0);
    EXPECT_EQ(staging->RadioSet.DTMF.DTMFCodes[15].Code.text(), "");
}

// ---------------------------------------------------------------- any image

TEST_F(SignallingImageTest, ReadersSurviveRandomImagesAndBuildWhatTheyRead) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto scramble = [&](uint32_t address, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) CommData()[address + i] = static_cast<uint8_t>(byte(random));
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ClearCommData();
        scramble(kTone5CodeArea, 0x1300);  // 5-Tone, DTMF settings and special codes, 2-Tone encode
        scramble(kTone2DecodeArea, 0x210);
        scramble(kDtmfEncodeCodes, 256);
        scramble(kGeofenceArea, kGeofenceAreaSize);
        scramble(kAesKeyArea, kAesKeyAreaSize);
        auto staging = NewCodeplug();
        ASSERT_TRUE(Get5ToneFromCommData(*staging));
        ASSERT_TRUE(Get2ToneFromCommData(*staging));
        ASSERT_TRUE(GetDTMFFromCommData(*staging));
        ASSERT_TRUE(GetGpsZoneFromCommData(*staging));
        ASSERT_TRUE(GetAesKeyFromCommData(*staging));
        for (int n = 1; n <= 100; ++n) EXPECT_LE(staging->RadioSet.Tone5.Codes[n].ToneCount, 40);
        for (int j = 1; j <= 16; ++j) EXPECT_LE(staging->RadioSet.Tone5.InfoCode[j].ToneCount, 13);
        for (const auto& key : staging->AesKeyList) EXPECT_LE(key.aes_key_num, 64);
        // Building what was read stays within the fields (names of bytes the code page does not
        // define may fail the build, which is then reported).
        ClearCommData();
        ImageReady = true;
        ui_.messages.clear();
        SetCommDataBy5Tone(*staging);
        SetCommDataBy2Tone(*staging);
        SetCommDataByDTMF(*staging);
        SetCommDataByGpsZone(*staging);
        SetCommDataByAesKey(*staging);
        EXPECT_EQ(ImageReady, ui_.messages.empty());
    }
}

}  // namespace
