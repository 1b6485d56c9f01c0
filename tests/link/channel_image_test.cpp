// The channel area of the radio image: the 64-byte record byte for byte, the bitmap and the block
// marks, the production-export category and summary, failures that stop the build, the round trip
// through the image, and images read from erased or poked memory.

#include "link/channel_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/program_state.h"
#include "core/unicode.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

// A channel that sets every field of the record to a value of its own.
ChannelData SampleChannel(int16_t number) {
    ChannelData c;
    c.ID = number;
    c.Valid = 1;
    c.RX_Fre = 438.5;
    c.Offset_Fre = 5.0;
    c.Type = 1;
    c.Power = 2;
    c.WN = 1;
    c.Dup = 2;
    c.Dec_Type = 1;
    c.Enc_Type = 2;
    c.Invert = 1;
    c.OacsuSet = 1;
    c.Enc_CTCSS = 12;
    c.Dec_CTCSS = 13;
    c.Enc_DCS = 0x0123;
    c.Dec_DCS = 0x0213;
    c.Define_CTCSS = 1000;
    c.R2ToneDecGroup = 3;
    c.Call_ID = 5;
    c.Own_ID = 2;
    c.Ptt_ID = 1;
    c.SQLCON = 2;
    c.RepLock = 1;
    c.RPGA = 3;
    c.GroupID = 0;
    c.RPGRCODE_2T = 4;
    c.RPGRCODE_5T = 5;
    c.DTMFCode = 6;
    c.CC = 7;
    c.Slot = 1;
    c.TDMA = 2;
    c.TRUNK = 1;
    c.EMG_Kind = 1;
    c.NormalEmgCode = 9;
    c.ScanListSlot = {0, 3, 255, 255, 255, 255, 255, 255};
    c.Name = "Ab";
    c.AprsUpDateKind = 1;
    c.AnaAprsUpDate = 2;
    c.DigiAprsUpDate = 3;
    c.DigiAprsUpNum = 4;
    c.emgonoff = 1;
    c.auto_scan = 1;
    c.random_emg = 1;
    c.ExtraFlag = {1, 2, 13, 0};
    c.EMG_Key = 10;
    return c;
}

const Bytes kSampleRecord = {
    0x43, 0x85, 0x00, 0x00,                          // 438.5 MHz
    0x00, 0x50, 0x00, 0x00,                          // 5 MHz
    0x99, 0x59,                                      // Type 1, Power 2, WN 1, Dup 2; Dec 1, Enc 2, Invert, OacsuSet
    0x0C, 0x0D,                                      // CTCSS transmit, receive
    0x23, 0x01, 0x13, 0x02,                          // DCS transmit, receive
    0xE8, 0x03,                                      // 100.0 Hz
    0x02, 0x00,                                      // 2-Tone decode entry 3; not written
    0x05, 0x00, 0x00, 0x00,                          // contact index 5
    0x02, 0x21, 0x31, 0x00,                          // own ID; Ptt_ID 1 SQLCON 2; RepLock 1 RPGA 3; not written
    0xFF, 0x04, 0x05, 0x06, 0x07,                    // no group list; codes; colour code
    0x59, 0x09,                                      // Slot 1, TDMA 2, TRUNK, EMG_Kind; emergency code
    0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // scan-list slots
    0x41, 0x62, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // "Ab"
    0x00, 0x01, 0x02, 0x03, 0x04,                    // 0; APRS
    0x35, 0x0A, 0x02, 0x0D,                          // emgonoff, auto_scan, random_emg, option 1; key; options
    0x00, 0x00, 0x00, 0x00,
};

class ChannelImageTest : public ImageTest {
  protected:
    void SetUp() override {
        ImageTest::SetUp();
        SetChannelSummaryHook({});
    }
    void TearDown() override {
        SetChannelSummaryHook({});
        ImageTest::TearDown();
    }

    void Put(int position, const ChannelData& channel) {
        cp_.ChannelList[static_cast<std::size_t>(position)] = channel;
        cp_.ChannelList[static_cast<std::size_t>(position)].ID = static_cast<int16_t>(position + 1);
    }

    ScriptedUiHost ui_;
    Codeplug cp_;
};

TEST_F(ChannelImageTest, PacksTheRecordByteForByte) {
    Put(0, SampleChannel(1));
    SetCommDataByChannel(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(ImageAt(0x800000, 64), kSampleRecord);
    EXPECT_EQ(ImageAt(0x800040, 64), Bytes(64, 0)) << "channel 2 is not present";
    EXPECT_EQ(ImageAt(kChannelBitmap, 32), [] {
        Bytes b(32, 0);
        b[0] = 0x01;
        return b;
    }());
}

TEST_F(ChannelImageTest, PlacesRecordsInTheirBanksAndBitsInTheBitmap) {
    struct Case {
        int position;
        uint32_t address;
        uint32_t bitmapByte;
        uint8_t bit;
    };
    const Case cases[] = {
        {0, 0x800000, 0x24C1500, 0x01},   {127, 0x801FC0, 0x24C150F, 0x80}, {128, 0x840000, 0x24C1510, 0x01},
        {129, 0x840040, 0x24C1510, 0x02}, {255, 0x841FC0, 0x24C151F, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ResetMemoryImage();
        ResetPassState();
        cp_ = Codeplug{};
        Put(c.position, SampleChannel(0));
        SetCommDataByChannel(cp_);
        EXPECT_EQ(ChannelAddress(static_cast<uint32_t>(c.position)), c.address);
        EXPECT_EQ(ImageAt(c.address, 64), kSampleRecord);
        EXPECT_EQ(CommData()[c.bitmapByte], c.bit);
        EXPECT_TRUE(Marked(c.address));
        EXPECT_TRUE(Marked(c.address + 48));
        EXPECT_TRUE(Marked(kChannelBitmap));
        EXPECT_TRUE(Marked(kChannelBitmap + 16));
    }
}

TEST_F(ChannelImageTest, AValidFlagAboveOneSetsOnlyItsOwnBit) {
    ChannelData channel = SampleChannel(1);
    channel.Valid = 3;
    Put(0, channel);
    channel.Valid = -1;  // not present
    Put(2, channel);
    SetCommDataByChannel(cp_);
    EXPECT_EQ(CommData()[kChannelBitmap], 0x01);
    EXPECT_EQ(ImageAt(ChannelAddress(2), 64), Bytes(64, 0));
}

TEST_F(ChannelImageTest, AChannelNotPresentIsNeitherWrittenNorMarked) {
    Put(0, SampleChannel(1));
    ChannelData absent = SampleChannel(2);
    absent.Valid = 0;
    Put(1, absent);
    SetCommDataByChannel(cp_);
    EXPECT_EQ(ImageAt(ChannelAddress(1), 64), Bytes(64, 0));
    EXPECT_EQ(CommData()[kChannelBitmap], 0x01);
    // Channel 2 shares its block with nothing else of channel 1.
    EXPECT_FALSE(Marked(ChannelAddress(1)));
    EXPECT_FALSE(Marked(ChannelAddress(1) + 48));
}

TEST_F(ChannelImageTest, TheRecordPositionWinsOverAStrayRecordNumber) {
    ChannelData channel = SampleChannel(0);
    cp_.ChannelList[4] = channel;  // ID 0 would be position -1
    cp_.ChannelList[5] = channel;
    cp_.ChannelList[5].ID = 1;  // would overwrite the first channel
    SetCommDataByChannel(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(ChannelAddress(4), 64), kSampleRecord);
    EXPECT_EQ(ImageAt(ChannelAddress(5), 64), kSampleRecord);
    EXPECT_EQ(ImageAt(ChannelAddress(0), 64), Bytes(64, 0));
    EXPECT_EQ(CommData()[kChannelBitmap], 0x30);
}

TEST_F(ChannelImageTest, LeavesTheListUnchanged) {
    FillCodeplug(cp_);
    const Codeplug before = cp_;
    SetCommDataByChannel(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(cp_.ChannelList, before.ChannelList);
}

TEST_F(ChannelImageTest, NamesTakeEightBytesCutAfterAWholeCharacter) {
    struct Case {
        std::string name;
        Bytes bytes;
        std::string readBack;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOP", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
        {"频道频道频", {0xC6, 0xB5, 0xB5, 0xC0, 0xC6, 0xB5, 0xB5, 0xC0}, "频道频道"},
        {"A频道频道", {'A', 0xC6, 0xB5, 0xB5, 0xC0, 0xC6, 0xB5, 0x00}, "A频道频"},
        {"  ", {0, 0, 0, 0, 0, 0, 0, 0}, "Channel 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMemoryImage();
        ChannelData channel = SampleChannel(1);
        channel.Name = c.name;
        Put(0, channel);
        SetCommDataByChannel(cp_);
        EXPECT_EQ(ImageAt(ChannelAddress(0) + 43, 8), c.bytes);
        Codeplug staging;
        ASSERT_TRUE(GetChannelFromCommData(staging));
        EXPECT_EQ(staging.ChannelList[0].Name.text(), c.readBack);
    }
}

TEST_F(ChannelImageTest, ReferencesGoOutAsZeroBasedIndexesOrNone) {
    struct Case {
        int16_t group;
        int16_t tone2;
        uint8_t groupByte;
        uint8_t tone2Byte;
    };
    const Case cases[] = {{1, 1, 0x00, 0x00}, {250, 16, 0xF9, 0x0F}, {0, 0, 0xFF, 0xFF}, {-3, -1, 0xFF, 0xFF}};
    for (const Case& c : cases) {
        ChannelData channel = SampleChannel(1);
        channel.GroupID = c.group;
        channel.R2ToneDecGroup = c.tone2;
        Put(0, channel);
        SetCommDataByChannel(cp_);
        EXPECT_EQ(CommData()[ChannelAddress(0) + 28], c.groupByte) << c.group;
        EXPECT_EQ(CommData()[ChannelAddress(0) + 18], c.tone2Byte) << c.tone2;
    }
}

TEST_F(ChannelImageTest, AValueThatDoesNotFitFailsTheBuildAndStopsIt) {
    struct Case {
        const char* what;
        void (*spoil)(ChannelData&);
    };
    const Case cases[] = {
        {"own ID 256", [](ChannelData& c) { c.Own_ID = 256; }},
        {"colour code -1", [](ChannelData& c) { c.CC = -1; }},
        {"PTT ID spills past the byte", [](ChannelData& c) { c.SQLCON = 16; }},
        {"RPGA spills past the byte", [](ChannelData& c) { c.RPGA = 16; }},
        {"power wider than the byte", [](ChannelData& c) { c.Dup = 4; }},
        {"alone 2", [](ChannelData& c) { c.Alone = 2; }},
        {"key 300", [](ChannelData& c) { c.EMG_Key = 300; }},
        {"extended option 4", [](ChannelData& c) { c.ExtraFlag[3] = 4; }},
        {"CTCSS index 256", [](ChannelData& c) { c.Enc_CTCSS = 256; }},
        {"DTMF code -2", [](ChannelData& c) { c.DTMFCode = -2; }},
        {"negative frequency", [](ChannelData& c) { c.RX_Fre = -1.0; }},
        {"frequency of nine digits", [](ChannelData& c) { c.RX_Fre = 1000.0; }},
        {"offset not a number", [](ChannelData& c) { c.Offset_Fre = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetMemoryImage();
        ResetPassState();
        ui_.messages.clear();
        ImageReady = true;
        cp_ = Codeplug{};
        Put(0, SampleChannel(1));
        ChannelData bad = SampleChannel(2);
        c.spoil(bad);
        Put(1, bad);
        Put(2, SampleChannel(3));
        SetCommDataByChannel(cp_);
        EXPECT_FALSE(ImageReady);
        ASSERT_EQ(ui_.messages.size(), 1U);
        EXPECT_EQ(ui_.messages[0].text, "SetCommDataByChannelError");
        EXPECT_EQ(ImageAt(ChannelAddress(0), 64), kSampleRecord) << "channels before it are packed";
        EXPECT_EQ(ImageAt(ChannelAddress(2), 64), Bytes(64, 0)) << "channels after it are not";
        EXPECT_FALSE(Marked(ChannelAddress(2)));
    }
}

TEST_F(ChannelImageTest, SixteenBitFieldsKeepTheirBitPattern) {
    ChannelData channel = SampleChannel(1);
    channel.Enc_DCS = -1;
    channel.Define_CTCSS = 0x7FFF;
    Put(0, channel);
    SetCommDataByChannel(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(ChannelAddress(0) + 12, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(ChannelAddress(0) + 16, 2), (Bytes{0xFF, 0x7F}));
    Codeplug staging;
    ASSERT_TRUE(GetChannelFromCommData(staging));
    EXPECT_EQ(staging.ChannelList[0].Enc_DCS, -1);
    EXPECT_EQ(staging.ChannelList[0].Define_CTCSS, 0x7FFF);
}

TEST_F(ChannelImageTest, ProductionExportMarksOnlyWhenTheCategoryIsOnAndSummarisesWhatItMarks) {
    std::vector<std::pair<int16_t, int16_t>> summaries;
    std::vector<int16_t> numbers;
    SetChannelSummaryHook([&](const ChannelData& channel, int16_t display, int16_t radio) {
        numbers.push_back(channel.ID);
        summaries.emplace_back(display, radio);
    });
    Put(0, SampleChannel(1));
    Put(3, SampleChannel(4));

    // An ordinary write: marks in PassMap, no summary.
    SetCommDataByChannel(cp_);
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(Marked(ChannelAddress(3)));

    // The production export with the category on: marks in EpmBlockMap, one summary per channel.
    ResetPassState();
    ResetMemoryImage();
    MarkPassBlocks = false;
    EpmMode = true;
    SetCommDataByChannel(cp_);
    EXPECT_EQ(numbers, (std::vector<int16_t>{1, 4}));
    EXPECT_EQ(summaries, (std::vector<std::pair<int16_t, int16_t>>{{0, -1}, {0, -1}}));
    EXPECT_EQ(EpmBlockMap()[ChannelAddress(3) / kBlockSize], 1);
    EXPECT_EQ(EpmBlockMap()[kChannelBitmap / kBlockSize], 1);
    EXPECT_EQ(PassMap().Count(1), 0);

    // The category off: the records are still written, nothing is marked or summarised.
    numbers.clear();
    ResetPassState();
    ClearCommData();
    MarkPassBlocks = false;
    EpmMode = true;
    EpmWriteFlags[0] = 0;
    SetCommDataByChannel(cp_);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(ImageAt(ChannelAddress(3), 64), kSampleRecord);
    EXPECT_EQ(CommData()[kChannelBitmap], 0x09);
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
    EXPECT_EQ(PassMap().Count(1), 0);
}

TEST_F(ChannelImageTest, AddChannelSummaryDoesNothingWithoutAHookOrWhileMarkingPasses) {
    int calls = 0;
    AddChannelSummary(SampleChannel(1), 0, -1);  // no hook: nothing
    SetChannelSummaryHook([&](const ChannelData&, int16_t, int16_t) { ++calls; });
    AddChannelSummary(SampleChannel(1), 0, -1);
    EXPECT_EQ(calls, 0);
    MarkPassBlocks = false;
    AddChannelSummary(SampleChannel(1), 0, -1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ChannelImageTest, ReadsTheSampleRecordBack) {
    Poke(ChannelAddress(0), kSampleRecord);
    CommData()[kChannelBitmap] = 0x01;
    Codeplug staging;
    staging.ChannelList[0].BS_Mode = 7;  // no place in the image: kept
    staging.ChannelList[0].Spare[3] = 9;
    staging.ChannelList[5].Valid = 1;  // no bit: cleared
    ASSERT_TRUE(GetChannelFromCommData(staging));

    ChannelData want = SampleChannel(1);
    want.Call_ID_Index = 5;  // the contact reader resolves it
    want.GroupID_Index = -1;
    want.BS_Mode = 7;
    want.Spare[3] = 9;
    EXPECT_EQ(staging.ChannelList[0], want);
    EXPECT_EQ(staging.ChannelList[5].Valid, 0);
    EXPECT_EQ(staging.ChannelList[5].ID, 6);
    EXPECT_EQ(staging.ChannelList[5].Call_ID_Index, -1);
}

TEST_F(ChannelImageTest, SlotReadsBackFromItsLowBitOnly) {
    ChannelData channel = SampleChannel(1);
    channel.Slot = 2;
    channel.TDMA = 0;
    Put(0, channel);
    SetCommDataByChannel(cp_);
    EXPECT_EQ(CommData()[ChannelAddress(0) + 33], 0x52);
    Codeplug staging;
    ASSERT_TRUE(GetChannelFromCommData(staging));
    EXPECT_EQ(staging.ChannelList[0].Slot, 0);
    EXPECT_EQ(staging.ChannelList[0].TDMA, 0);
}

// Every field the image carries, as the reader gives it back.
void ExpectCarriedFields(const ChannelData& sent, const ChannelData& got) {
    EXPECT_EQ(got.Valid, 1);
    EXPECT_EQ(FreqToDigits(got.RX_Fre), FreqToDigits(sent.RX_Fre));
    EXPECT_EQ(FreqToDigits(got.Offset_Fre), FreqToDigits(sent.Offset_Fre));
    EXPECT_EQ(got.Type, sent.Type);
    EXPECT_EQ(got.Power, sent.Power);
    EXPECT_EQ(got.WN, sent.WN);
    EXPECT_EQ(got.Dup, sent.Dup);
    EXPECT_EQ(got.Dec_Type, sent.Dec_Type);
    EXPECT_EQ(got.Enc_Type, sent.Enc_Type);
    EXPECT_EQ(got.Invert, sent.Invert);
    EXPECT_EQ(got.OVIE, sent.OVIE);
    EXPECT_EQ(got.OacsuSet, sent.OacsuSet);
    EXPECT_EQ(got.TalkAround, sent.TalkAround);
    EXPECT_EQ(got.Enc_CTCSS, sent.Enc_CTCSS);
    EXPECT_EQ(got.Dec_CTCSS, sent.Dec_CTCSS);
    EXPECT_EQ(got.Enc_DCS, sent.Enc_DCS);
    EXPECT_EQ(got.Dec_DCS, sent.Dec_DCS);
    EXPECT_EQ(got.Define_CTCSS, sent.Define_CTCSS);
    EXPECT_EQ(got.R2ToneDecGroup, sent.R2ToneDecGroup);
    EXPECT_EQ(got.Call_ID, sent.Call_ID);
    EXPECT_EQ(got.Call_ID_Index, sent.Call_ID);
    EXPECT_EQ(got.Own_ID, sent.Own_ID);
    EXPECT_EQ(got.Ptt_ID, sent.Ptt_ID);
    EXPECT_EQ(got.SQLCON, sent.SQLCON);
    EXPECT_EQ(got.RepLock, sent.RepLock);
    EXPECT_EQ(got.RPGA, sent.RPGA);
    EXPECT_EQ(got.GroupID, sent.GroupID);
    EXPECT_EQ(got.RPGRCODE_2T, sent.RPGRCODE_2T);
    EXPECT_EQ(got.RPGRCODE_5T, sent.RPGRCODE_5T);
    EXPECT_EQ(got.DTMFCode, sent.DTMFCode);
    EXPECT_EQ(got.CC, sent.CC);
    EXPECT_EQ(got.Slot, sent.Slot);
    EXPECT_EQ(got.TDMA, sent.TDMA);
    EXPECT_EQ(got.TRUNK, sent.TRUNK);
    EXPECT_EQ(got.GPS_Report, sent.GPS_Report);
    EXPECT_EQ(got.EMG_Kind, sent.EMG_Kind);
    EXPECT_EQ(got.Alone, sent.Alone);
    EXPECT_EQ(got.NormalEmgCode, sent.NormalEmgCode);
    EXPECT_EQ(got.ScanListSlot, sent.ScanListSlot);
    EXPECT_EQ(got.AprsUpDateKind, sent.AprsUpDateKind);
    EXPECT_EQ(got.AnaAprsUpDate, sent.AnaAprsUpDate);
    EXPECT_EQ(got.DigiAprsUpDate, sent.DigiAprsUpDate);
    EXPECT_EQ(got.DigiAprsUpNum, sent.DigiAprsUpNum);
    EXPECT_EQ(got.emgonoff, sent.emgonoff);
    EXPECT_EQ(got.roam_forbid, sent.roam_forbid);
    EXPECT_EQ(got.auto_scan, sent.auto_scan);
    EXPECT_EQ(got.mul_emg, sent.mul_emg);
    EXPECT_EQ(got.random_emg, sent.random_emg);
    EXPECT_EQ(got.EMG_Key, sent.EMG_Key);
    EXPECT_EQ(got.ExtraFlag, sent.ExtraFlag);
}

// Eight bytes of the name in code page 936, cut after the last whole character.
std::string EightByteName(const std::string& name) {
    std::u16string units = Utf8ToUtf16(name);
    std::string out;
    int bytes = 0;
    for (char16_t u : units) {
        const int width = u < 0x80 ? 1 : 2;
        if (bytes + width > 8) break;
        bytes += width;
        out += Utf16ToUtf8(std::u16string(1, u));
    }
    return CutNullStr(out);
}

TEST_F(ChannelImageTest, RoundTripOfAFullCodeplugKeepsEveryCarriedField) {
    FillCodeplug(cp_);
    // Every bit field and byte at values of its own, within its width.
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        ChannelData& c = cp_.ChannelList[i];
        const auto k = static_cast<int16_t>(i);
        c.Power = k % 4, c.WN = (k / 4) % 4, c.Dec_Type = k % 3, c.Enc_Type = (k + 1) % 3;
        c.Invert = k % 2, c.OVIE = (k / 2) % 2, c.OacsuSet = (k / 4) % 2, c.TalkAround = (k / 8) % 2;
        c.Enc_CTCSS = k % 51, c.Dec_CTCSS = (k + 7) % 51, c.Enc_DCS = static_cast<int16_t>(k * 3 + 0x200);
        c.Dec_DCS = static_cast<int16_t>(k * 5), c.Define_CTCSS = static_cast<int16_t>(670 + k * 7);
        c.R2ToneDecGroup = k % 17, c.Own_ID = k % 250, c.Ptt_ID = k % 16, c.SQLCON = (k / 16) % 16;
        c.RepLock = (k + 3) % 16, c.RPGA = k % 4, c.GroupID = k % 251, c.RPGRCODE_2T = k % 24;
        c.RPGRCODE_5T = k % 100, c.DTMFCode = k % 16, c.CC = k % 16, c.Slot = k % 2, c.TDMA = (k / 2) % 4;
        c.TRUNK = (k / 3) % 2, c.GPS_Report = static_cast<uint8_t>((k / 5) % 2), c.EMG_Kind = (k / 7) % 2;
        c.Alone = (k / 11) % 2, c.NormalEmgCode = static_cast<uint8_t>(k % 33);
        c.AprsUpDateKind = static_cast<uint8_t>(k % 3), c.AnaAprsUpDate = static_cast<uint8_t>(k % 5);
        c.DigiAprsUpDate = static_cast<uint8_t>(k % 7), c.DigiAprsUpNum = static_cast<uint8_t>(k);
        c.emgonoff = static_cast<uint8_t>(k % 2), c.roam_forbid = static_cast<uint8_t>((k / 2) % 2);
        c.auto_scan = static_cast<uint8_t>((k / 4) % 2), c.mul_emg = static_cast<uint8_t>((k / 8) % 2);
        c.random_emg = static_cast<uint8_t>((k / 16) % 2), c.EMG_Key = k % 33;
        c.ExtraFlag = {static_cast<uint8_t>(k % 2), static_cast<uint8_t>(k % 9), static_cast<uint8_t>(13 + k % 5),
                       static_cast<uint8_t>((k / 3) % 2)};
    }
    SetCommDataByChannel(cp_);
    ASSERT_TRUE(ImageReady);
    ASSERT_TRUE(ui_.messages.empty());

    Codeplug staging;
    ASSERT_TRUE(GetChannelFromCommData(staging));
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        SCOPED_TRACE(i);
        const ChannelData& got = staging.ChannelList[i];
        ExpectCarriedFields(cp_.ChannelList[i], got);
        EXPECT_EQ(got.ID, static_cast<int16_t>(i + 1));
        EXPECT_EQ(got.Name.text(), EightByteName(cp_.ChannelList[i].Name.text()));
    }
    EXPECT_EQ(staging.ChannelList[7].Name.text(), "频道7");

    EXPECT_EQ(ImageAt(kChannelBitmap, 32), Bytes(32, 0xFF));

    // What was read goes through the image again unchanged.
    ClearCommData();
    SetCommDataByChannel(staging);
    ASSERT_TRUE(ImageReady);
    Codeplug again;
    ASSERT_TRUE(GetChannelFromCommData(again));
    EXPECT_EQ(again.ChannelList, staging.ChannelList);
}

TEST_F(ChannelImageTest, ErasedMemoryReadsAsNoChannels) {
    Fill(kChannelBitmap, 32, 0xFF);
    Fill(ChannelAddress(0), 0x2000, 0xFF);
    Fill(ChannelAddress(128), 0x2000, 0xFF);
    Codeplug staging;
    FillCodeplug(staging);
    ASSERT_TRUE(GetChannelFromCommData(staging));
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        EXPECT_EQ(staging.ChannelList[i].Valid, 0) << i;
        EXPECT_EQ(staging.ChannelList[i].ID, static_cast<int16_t>(i + 1));
    }
}

TEST_F(ChannelImageTest, AnUndecodableFrequencyDropsOnlyThatChannel) {
    Poke(ChannelAddress(0), kSampleRecord);
    Poke(ChannelAddress(1), kSampleRecord);
    Poke(ChannelAddress(2), kSampleRecord);
    Poke(ChannelAddress(1), {0xFF, 0xFF, 0xFF, 0xFF});
    Poke(ChannelAddress(2) + 4, {0x0A, 0x00, 0x00, 0x00});
    CommData()[kChannelBitmap] = 0x07;
    Codeplug staging;
    ASSERT_TRUE(GetChannelFromCommData(staging));
    EXPECT_EQ(staging.ChannelList[0].Valid, 1);
    EXPECT_EQ(staging.ChannelList[1].Valid, 0);
    EXPECT_EQ(staging.ChannelList[2].Valid, 0);
}

TEST_F(ChannelImageTest, PokedReferencesReadAsNone) {
    struct Case {
        const char* what;
        uint32_t offset;
        Bytes bytes;
        int32_t callId;
        int32_t pending;
        int16_t group;
        int16_t tone2;
    };
    const Case cases[] = {
        {"contact erased", 20, {0xFF, 0xFF, 0xFF, 0xFF}, 0, -1, 0, 3},
        {"contact top byte 0x7F", 20, {0x01, 0x00, 0x00, 0x7F}, 0, -1, 0, 3},
        {"contact beyond the list", 20, {0xE8, 0x03, 0x00, 0x00}, 0, -1, 0, 3},
        {"contact far beyond the list", 20, {0x00, 0x00, 0x00, 0x7E}, 0, -1, 0, 3},
        {"last contact", 20, {0xE7, 0x03, 0x00, 0x00}, 999, 999, 0, 3},
        {"group list 0xFA", 28, {0xFA}, 5, 5, 0, 3},
        {"group list 250", 28, {0xF9}, 5, 5, 250, 3},
        {"2-Tone entry 17", 18, {0x10}, 5, 5, 0, 0},
        {"2-Tone entry 16", 18, {0x0F}, 5, 5, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Poke(ChannelAddress(0), kSampleRecord);
        Poke(ChannelAddress(0) + c.offset, c.bytes);
        CommData()[kChannelBitmap] = 0x01;
        Codeplug staging;
        ASSERT_TRUE(GetChannelFromCommData(staging));
        const ChannelData& got = staging.ChannelList[0];
        EXPECT_EQ(got.Valid, 1);
        EXPECT_EQ(got.Call_ID, c.callId);
        EXPECT_EQ(got.Call_ID_Index, c.pending);
        EXPECT_EQ(got.GroupID, c.group);
        EXPECT_EQ(got.R2ToneDecGroup, c.tone2);
    }
}

TEST_F(ChannelImageTest, EmptyNamesGetFreeDefaultNames) {
    Bytes record = kSampleRecord;
    std::fill(record.begin() + 43, record.begin() + 51, 0x00);
    Poke(ChannelAddress(2), record);
    Poke(ChannelAddress(5), record);
    std::fill(record.begin() + 43, record.begin() + 51, 0xFF);  // erased name
    Poke(ChannelAddress(9), record);
    Poke(ChannelAddress(0), kSampleRecord);
    const Bytes named = [] {
        Bytes r = kSampleRecord;
        const char text[] = "Channel ";
        std::copy_n(text, 8, r.begin() + 43);
        return r;
    }();
    Poke(ChannelAddress(1), named);
    Fill(kChannelBitmap, 2, 0);
    CommData()[kChannelBitmap] = 0x27;      // 0, 1, 2, 5
    CommData()[kChannelBitmap + 1] = 0x02;  // 9

    Codeplug staging;
    staging.ChannelList[200].Valid = 1;  // cleared before the names are made
    staging.ChannelList[200].Name = "Channel 1";
    ASSERT_TRUE(GetChannelFromCommData(staging));
    EXPECT_EQ(staging.ChannelList[0].Name.text(), "Ab");
    EXPECT_EQ(staging.ChannelList[1].Name.text(), "Channel");
    EXPECT_EQ(staging.ChannelList[2].Name.text(), "Channel 1");
    EXPECT_EQ(staging.ChannelList[5].Name.text(), "Channel 2");
    EXPECT_EQ(staging.ChannelList[9].Name.text(), "Channel 3");
}

TEST_F(ChannelImageTest, UnpackLeavesTheChannelUntouchedWhenItFails) {
    ChannelData channel = SampleChannel(1);
    const ChannelData before = channel;
    Fill(ChannelAddress(0), 64, 0xFF);
    EXPECT_FALSE(UnpackChannelRecord(channel, ChannelAddress(0)));
    EXPECT_EQ(channel, before);
    EXPECT_FALSE(UnpackChannelRecord(channel, kCommDataSize - 10));
    EXPECT_EQ(channel, before);
}

TEST_F(ChannelImageTest, PackOutsideTheImageThrows) {
    EXPECT_THROW(PackChannelRecord(SampleChannel(1), kCommDataSize - 10), std::out_of_range);
}

}  // namespace
