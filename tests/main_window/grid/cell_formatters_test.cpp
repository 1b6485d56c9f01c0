#include "main_window/grid/cell_formatters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "key_text_fixture.h"
#include "main_window/grid/main_combos.h"

namespace {

using CellFormatters = KeyTextTest;

TEST(Frequencies, TransmitFrequencyFollowsTheDuplexDirection) {
    const struct {
        double rx;
        int16_t dup;
        double offset;
        const char* tx;
        const char* txVar;
    } cases[] = {
        {438.5, 1, 5, "443.50000", "443.50000"}, {438.5, 2, 5, "433.50000", "433.50000"},
        {438.5, 0, 5, "438.50000", "438.50000"}, {438.5, 3, 5, "438.50000", "0.00000"},
        {438.5, -1, 5, "438.50000", "0.00000"},  {145.0125, 1, 0.6, "145.61250", "145.61250"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetTxFreqText(c.rx, c.dup, c.offset), c.tx) << c.rx << " dup " << c.dup;
        ChannelData channel;
        channel.RX_Fre = c.rx;
        channel.Dup = c.dup;
        channel.Offset_Fre = c.offset;
        EXPECT_EQ(GetTxFreqVar(channel), c.txVar) << c.rx << " dup " << c.dup;
    }
    EXPECT_EQ(FormatFreq(438.5), "438.50000");
    EXPECT_EQ(FormatFreq(438.50004), "438.50004");
    EXPECT_EQ(FormatFreq(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST_F(CellFormatters, ToneTexts) {
    const struct {
        int16_t type, index, word, user;
        std::string text;
    } cases[] = {
        {0, 50, 531, 1234, T(10050)},  // off, whatever the other fields hold
        {1, 0, 0, 0, "62.5"},         {1, 50, 0, 0, "254.1"},   {1, 51, 0, 1234, "123.4"},  // the "Define" entry: the
                                                                                            // user tone in 0.1 Hz
        {1, 51, 0, 2511, "251.1"},    {1, 300, 0, 885, "88.5"},  // beyond the table also reads the user tone
        {1, -1, 0, 885, ""},                                     // a negative index names no tone
        {1, -32768, 0, 885, ""},      {2, 0, 19, 0, "D023N"},   {2, 0, 531, 0, "D023I"},  // bit 9: inverted
        {2, 0, 0, 0, "D000N"},        {2, 0, 511, 0, "D777N"},  {2, 0, 1024 + 19, 0, "D023I"}, {3, 0, 19, 0, ""},
        {-1, 0, 19, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetToneText(c.type, c.index, c.word, c.user), c.text)
            << "type " << c.type << " index " << c.index << " word " << c.word;
    }
    // Corrupt DCS words still give a text of the same form.
    EXPECT_EQ(GetToneText(2, 0, -1, 0).substr(0, 1), "D");
    EXPECT_EQ(GetToneText(2, 0, std::numeric_limits<int16_t>::min(), 0), "D000N");
}

TEST_F(CellFormatters, SignalCodeTextsShowTheCodeNumberFromOne) {
    const struct {
        int16_t type, dtmf, twoTone, fiveTone;
        std::string text;
    } cases[] = {
        {1, 0, 7, 9, T(10064) + " 1"},
        {2, 0, 23, 9, T(10065) + " 24"},
        {3, 0, 7, 99, T(10066) + " 100"},
        {0, 0, 7, 9, ""},
        {4, 0, 7, 9, ""},
        {-1, 0, 7, 9, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetSignalCodeText(c.type, c.dtmf, c.twoTone, c.fiveTone), c.text) << c.type;
}

TEST(DatesAndDurations, Texts) {
    EXPECT_EQ(FormatDateTime(2024, 3, 7, 9, 5, 0), "2024-03-07 09:05:00");
    EXPECT_EQ(FormatDateTime(0, 0, 0, 0, 0, 0), "0000-00-00 00:00:00");
    EXPECT_EQ(FormatDateTime(12345, 12, 31, 23, 59, 59), "12345-12-31 23:59:59");
    EXPECT_EQ(FormatDateTime(-1, 1, 1, 1, 1, 1), "-0001-01-01 01:01:01");

    const struct {
        int32_t seconds;
        const char* text;
    } cases[] = {{3661, "01:01:01"},
                 {0, "00:00:00"},
                 {59, "00:00:59"},
                 {360000, "100:00:00"},
                 {std::numeric_limits<int32_t>::max(), "596523:14:07"},  // beyond 32767 hours
                 {-61, "00:-01:-01"}};
    for (const auto& c : cases) EXPECT_EQ(FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST(MessageTexts, LinesJoinWithABarAndTheFieldEndsAtItsFirstNul) {
    EXPECT_EQ(GetSmsShowText(std::string("Hello\r\nWorld\0\0\0", 15)), "Hello|World");
    EXPECT_EQ(GetSmsShowText("a\r\n\r\nb   "), "a||b");
    EXPECT_EQ(GetSmsShowText("lone\rcr\nlf"), "lone\rcr\nlf");
    EXPECT_EQ(GetSmsShowText(""), "");
}

TEST_F(CellFormatters, ColourCodesAndSlots) {
    EXPECT_EQ(GetCCText(0), "0");
    EXPECT_EQ(GetCCText(15), "15");
    EXPECT_EQ(GetCCText(16), T(11912));
    EXPECT_EQ(GetCCText(255), T(11912));
    EXPECT_EQ(GetSlotText(0), T(11910));
    EXPECT_EQ(GetSlotText(1), T(11911));
    EXPECT_EQ(GetSlotText(2), T(11912));
    EXPECT_EQ(GetSlotText(7), T(11912));
    EXPECT_EQ(GetSlotText(-3), T(11910));
}

TEST(OffsetTexts, KilohertzBelowOneMegahertz) {
    const struct {
        double mhz;
        const char* text;
    } cases[] = {
        {0.0005, ""},
        {0, ""},
        {-5, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {0.001, "1.00 KHz"},
        {0.6, "600.00 KHz"},
        {0.0125, "12.50 KHz"},
        {1, "1.00000 MHz"},
        {5, "5.00000 MHz"},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatOffsetFreq(c.mhz), c.text) << c.mhz;
}

TEST(HexDump, SixteenBytesToALine) {
    std::vector<uint8_t> bytes(20);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(0xF0 + i);
    const std::string line = "F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF";
    EXPECT_EQ(GetHexDumpText(bytes, 2), line + "\r\n" + "00010203");
    EXPECT_EQ(GetHexDumpText(bytes, 1), line + "\r\n");
    EXPECT_EQ(GetHexDumpText(bytes, 0.5), "F0F1F2F3F4F5F6F7");
    EXPECT_EQ(GetHexDumpText(bytes, 0.53), "F0F1F2F3F4F5F6F7");  // whole bytes only
    EXPECT_EQ(GetHexDumpText(bytes, 0), "");
    EXPECT_EQ(GetHexDumpText(bytes, -3), "");
    EXPECT_EQ(GetHexDumpText(bytes, std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(GetHexDumpText(bytes, 1e300), line + "\r\n" + "00010203");
    EXPECT_EQ(GetHexDumpText({}, 4), "");
}

TEST(MainCombos, ToneTableHoldsTheStandardTonesThenDefine) {
    const auto& texts = GetCTCSSComboTexts();
    ASSERT_EQ(texts.size(), 52u);
    EXPECT_EQ(texts[0], "62.5");
    EXPECT_EQ(texts[13], "100.0");
    EXPECT_EQ(texts[50], "254.1");
    EXPECT_EQ(texts[kDefineToneEntry], "Define");
    // Ascending tones, each with one decimal.
    for (int i = 1; i < kDefineToneEntry; ++i) {
        EXPECT_LT(std::stod(std::string(texts[i - 1])), std::stod(std::string(texts[i]))) << i;
        EXPECT_EQ(texts[i].find('.'), texts[i].size() - 2) << texts[i];
    }
}

TEST(MainCombos, ZoneTableHoldsTheStoredNamesThenBlanksThenOff) {
    auto owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
    cp.ZoneList[0].Valid = 1;
    cp.ZoneList[0].ZoneName = std::string_view("North\0", 6);  // as the zone editor stores a name
    cp.ZoneList[1].ZoneName = "Gone";                          // not present, still listed as stored
    const auto texts = GetZoneComboTexts(cp);
    ASSERT_EQ(texts.size(), 256u);
    EXPECT_EQ(texts[0], "North");
    EXPECT_EQ(texts[1], "Gone            ");
    EXPECT_EQ(texts[2], "");  // a field never written
    EXPECT_EQ(texts[16], "");
    EXPECT_EQ(texts[254], "");
    EXPECT_EQ(texts[255], "Off");
    for (int z = -1; z <= 256; ++z) {
        const int entry = z >= 0 && z < 256 ? z : 0;
        EXPECT_EQ(GetZoneComboText(cp, z), texts[static_cast<std::size_t>(entry)]) << z;
    }
}

}  // namespace
