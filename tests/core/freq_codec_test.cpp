#include "core/freq_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/band.h"
#include "support/scripted_ui_host.h"

namespace {

using Bytes = std::array<uint8_t, 4>;

TEST(FreqToDigits, GivesTenHertzUnitsWithAtLeastEightDigits) {
    struct Case {
        double mhz;
        std::string digits;
    };
    const Case cases[] = {
        {145.0, "14500000"},      {430.0125, "43001250"},   {430.01235, "43001235"}, {136.0, "13600000"},
        {173.99995, "17399995"},  {480.0, "48000000"},      {66.0, "06600000"},      {0.0, "00000000"},
        {1000.0, "100000000"},    {145.000025, "14500002"}, {0.000015, "00000002"},  // halves go to even
        {430.000125, "43000012"},
    };
    for (const auto& c : cases) EXPECT_EQ(FreqToDigits(c.mhz), c.digits) << c.mhz;
    EXPECT_EQ(FreqToDigits(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(FreqToDigits(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FreqToDigits(-1.0), "-00100000");  // the sign goes before the padded digits
}

TEST(FormatFreq, ShowsTenHertzWithFiveDecimals) {
    EXPECT_EQ(FormatFreq(145.0), "145.00000");
    EXPECT_EQ(FormatFreq(430.012349), "430.01235");
    EXPECT_EQ(FormatFreq(66.0), "66.00000");
    EXPECT_EQ(FormatFreq(-0.0), "0.00000");
    EXPECT_EQ(FormatFreq(-0.000001), "0.00000");  // reads as zero, so no minus sign
    EXPECT_EQ(FormatFreq(std::numeric_limits<double>::infinity()), "");
}

TEST(Bcd8, StoresEightDigitsFirstPairAtTheLowestAddress) {
    struct Case {
        uint32_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {12345678, {0x12, 0x34, 0x56, 0x78}}, {0, {0x00, 0x00, 0x00, 0x00}},
        {99999999, {0x99, 0x99, 0x99, 0x99}}, {1, {0x00, 0x00, 0x00, 0x01}},
        {16777215, {0x16, 0x77, 0x72, 0x15}},
    };
    for (const auto& c : cases) {
        Bytes field{};
        EXPECT_TRUE(PutBcd8(field, c.value)) << c.value;
        EXPECT_EQ(field, c.bytes) << c.value;
        EXPECT_EQ(GetBcd8(field), c.value) << c.value;
    }
}

TEST(Bcd8, ValuesThatDoNotFitOrBytesThatAreNotDigitsAreNeverMisread) {
    Bytes field{0x12, 0x34, 0x56, 0x78};
    EXPECT_FALSE(PutBcd8(field, 100000000));
    EXPECT_EQ(field, (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    const Bytes notDigits[] = {
        {0xFF, 0xFF, 0xFF, 0xFF},  // erased memory
        {0x12, 0x3A, 0x56, 0x78}, {0xA0, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x0F}, {0x43, 0x00, 0x12, 0xF5},
    };
    for (const auto& bytes : notDigits) {
        EXPECT_FALSE(GetBcd8(bytes).has_value());
        EXPECT_FALSE(GetFreqBcd(bytes).has_value());
    }
}

TEST(FreqBcd, RoundTripsBandEdgesAndOddSteps) {
    const double frequencies[] = {136.0, 173.99995, 174.0,    400.0, 430.01235, 430.0125,
                                  480.0, 246.9875,  66.00005, 0.0,   999.99999};
    for (const double mhz : frequencies) {
        Bytes field{};
        ASSERT_TRUE(PutFreqBcd(field, mhz)) << mhz;
        EXPECT_EQ(GetFreqBcd(field), mhz) << mhz;
    }
    Bytes field{};
    ASSERT_TRUE(PutFreqBcd(field, 430.01235));
    EXPECT_EQ(field, (Bytes{0x43, 0x00, 0x12, 0x35}));
}

TEST(FreqBcd, RefusesWhatEightDigitsCannotHold) {
    for (const double mhz :
         {1000.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Bytes field{};
        EXPECT_FALSE(PutFreqBcd(field, mhz)) << mhz;
        EXPECT_EQ(field, (Bytes{0xFF, 0xFF, 0xFF, 0xFF})) << mhz;
    }
}

TEST(SnapFreq, MovesToTheNearestFiftyHertzStep) {
    struct Case {
        double mhz;
        std::string digits;
    };
    const Case cases[] = {
        {430.01234, "43001235"}, {430.01232, "43001230"}, {430.0125, "43001250"},  {430.01231, "43001230"},
        {430.01233, "43001235"}, {430.01236, "43001235"}, {430.01238, "43001240"}, {430.01239, "43001240"},
        {145.0, "14500000"},     {173.99999, "17400000"}, {136.00001, "13600000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FreqToDigits(SnapFreq(c.mhz)), c.digits) << c.mhz;
    EXPECT_EQ(SnapFreq(430.0125), 430.0125);  // on the grid: unchanged
}

TEST(NearestValue, FirstOfTheNearestWithin999) {
    const std::vector<double> edges = {400, 480, 400, 480};
    EXPECT_EQ(NearestValue(edges, 500), 480);
    EXPECT_EQ(NearestValue(edges, 399), 400);
    EXPECT_EQ(NearestValue(edges, 440), 400);  // a tie: the first wins
    EXPECT_EQ(NearestValue(std::vector<double>{1, 2000}, 1500), 2000);
    EXPECT_EQ(NearestValue(std::vector<double>{5000, 6000}, 0), 5000);  // none within 999
    EXPECT_EQ(NearestValue({}, 7.5), 7.5);
}

// Sets the band for a test and puts the start-up band back afterwards.
class BandCheckTest : public ::testing::Test {
  protected:
    void UseBand(const std::string& bandText) {
        BandText = bandText;
        ASSERT_TRUE(SetBandLimits());
    }
    void TearDown() override {
        BandText = "UHF{400 - 480 MHz}";
        ASSERT_TRUE(SetBandLimits());
    }
    ScriptedUiHost ui;
};

TEST_F(BandCheckTest, KeepsSnapsOrReplacesTheFrequency) {
    struct Case {
        const char* band;
        double mhz;
        double defaultValue;
        std::string digits;
    };
    const Case cases[] = {
        {"UHF{400 - 480 MHz}", 433.01234, 0, "43301235"},
        {"UHF{400 - 480 MHz}", 400.0, 0, "40000000"},
        {"UHF{400 - 480 MHz}", 480.0, 0, "48000000"},
        {"UHF{400 - 480 MHz}", 500.0, 0, "48000000"},
        {"UHF{400 - 480 MHz}", 399.0, 0, "40000000"},
        {"UHF{400 - 480 MHz}", 500.0, 433.0, "43300000"},
        {"UHF{400 - 480 MHz}", 399.0, 433.0, "43300000"},
        {"VHF{136 - 174 MHz}", 500.0, 433.01234, "43301234"},  // the default is taken as it is
        {"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", 175.0, 0, "17400000"},
        {"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", 135.0, 0, "13600000"},
        {"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", 150.0, 0, "15000000"},  // receive range decides
        {"UHF{400 - 480 MHz}VHF{136 - 174 MHz}", 150.0, 0, "15000000"},      // inside slot 1
        {"UHF{400 - 480 MHz}VHF{136 - 174 MHz}", 200.0, 0, "17400000"},
        {"UHF{400 - 480 MHz}VHF{136 - 174 MHz}", 300.0, 0, "40000000"},
    };
    for (const auto& c : cases) {
        UseBand(c.band);
        EXPECT_EQ(FreqToDigits(CheckFreqInBand(c.mhz, c.defaultValue, false)), c.digits) << c.band << " " << c.mhz;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BandCheckTest, WarnsOnlyWhenAskedAndOnlyOutsideTheBand) {
    UseBand("UHF{400 - 480 MHz}");
    EXPECT_EQ(CheckFreqInBand(433.0, 0, true), 433.0);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(CheckFreqInBand(500.0, 0, true), 480.0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);

    EXPECT_EQ(CheckFreqInBand(500.0, 433.0, true), 433.0);
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(BandCheckTest, FormatFreqTextChecksNumbersAndFallsBackOnText) {
    UseBand("VHF{136 - 174 MHz}");
    struct Case {
        const char* text;
        double defaultValue;
        std::string shown;
    };
    const Case cases[] = {
        {"145.5", 0, "145.50000"},     {" 145.51234 ", 0, "145.51235"}, {"136", 0, "136.00000"},
        {"500", 0, "174.00000"},       {"500", 145.0, "145.00000"},     {"&HA0", 0, "160.00000"},
        {"abc", 0, "0.00000"},         {"", 433.5, "433.50000"},  // not numeric: the default, unchecked
        {"145,5", 150.0, "150.00000"},                            // a comma is not a decimal separator
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFreqText(c.text, c.defaultValue, false), c.shown) << c.text;

    EXPECT_EQ(FormatFreqText("abc", 0, true), "0.00000");
    EXPECT_TRUE(ui.messages.empty());  // text that is not a number never warns
    EXPECT_EQ(FormatFreqText("100", 0, true), "136.00000");
    EXPECT_EQ(ui.messages.size(), 1u);

    // The shown text is the grid's: a default that is not a number shows as nothing.
    EXPECT_EQ(FormatFreqText("abc", std::numeric_limits<double>::quiet_NaN(), false), "");
}

TEST_F(BandCheckTest, FormatFreqTextUsesAPointWhateverTheLocale) {
    UseBand("VHF{136 - 174 MHz}");
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) {
        GTEST_SKIP() << "no German locale on this system";
    }
    const std::string shown = FormatFreqText("145.5", 0, false);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(shown, "145.50000");
}

}  // namespace
