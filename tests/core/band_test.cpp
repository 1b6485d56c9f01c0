#include "core/band.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct Limits {
    double rxLow, rxHigh, txLow, txHigh;
};

// Saves every model and band global and puts it back, so each test starts from what the last left.
class BandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        code_ = BandCode, text_ = BandText, model_ = ModelName;
        rxLow_ = RxLowLimit, rxHigh_ = RxHighLimit, txLow_ = TxLowLimit, txHigh_ = TxHighLimit;
        rxText_ = RxRangeText, txText_ = TxRangeText;
    }
    void TearDown() override {
        BandCode = code_, BandText = text_, ModelName = model_;
        RxLowLimit = rxLow_, RxHighLimit = rxHigh_, TxLowLimit = txLow_, TxHighLimit = txHigh_;
        RxRangeText = rxText_, TxRangeText = txText_;
    }

    static Limits SlotLimits(int slot) {
        return {RxLowLimit[slot], RxHighLimit[slot], TxLowLimit[slot], TxHighLimit[slot]};
    }

  private:
    int16_t code_ = 0;
    std::string text_, model_;
    std::array<double, 2> rxLow_{}, rxHigh_{}, txLow_{}, txHigh_{};
    std::array<std::string, 2> rxText_, txText_;
};

void ExpectLimits(const Limits& actual, const Limits& expected, const std::string& what) {
    EXPECT_EQ(actual.rxLow, expected.rxLow) << what;
    EXPECT_EQ(actual.rxHigh, expected.rxHigh) << what;
    EXPECT_EQ(actual.txLow, expected.txLow) << what;
    EXPECT_EQ(actual.txHigh, expected.txHigh) << what;
}

TEST(BandGlobals, StartAsAUhfVr70mWithItsLimits) {
    EXPECT_EQ(BandCode, 0);
    EXPECT_EQ(BandText, "UHF{400 - 480 MHz}");
    EXPECT_EQ(ModelName, "VR70M");
    EXPECT_EQ(RadioVersion, "1.03");
    EXPECT_EQ(RadioHwVersion, "V100");
    for (int slot = 0; slot < 2; ++slot) {
        ExpectLimits({RxLowLimit[slot], RxHighLimit[slot], TxLowLimit[slot], TxHighLimit[slot]}, {400, 480, 400, 480},
                     "slot " + std::to_string(slot));
    }
}

TEST_F(BandTest, EveryKnownCodeHasItsTextsAndLimits) {
    struct Case {
        int code;
        std::string bandText;
        Limits limits;  // the same in both slots: every known code names one family
    };
    const Case cases[] = {
        {0, "UHF{400 - 480 MHz}", {400, 480, 400, 480}},
        {1, "UHF{430 - 440 MHz}", {430, 440, 430, 440}},
        {2, "UHF{440 - 480 MHz}", {440, 480, 440, 480}},
        {3, "UHF{446 - 447 MHz}", {446, 447, 446, 447}},
        {4, "UHF{400 - 520 MHz}", {400, 520, 400, 520}},
        {5, "UHF{450 - 520 MHz}", {450, 520, 450, 520}},
        {6, "UHF{400 - 470 MHz}", {400, 470, 400, 470}},
        {7, "UHF{420 - 450 MHz}", {420, 450, 420, 450}},
        {8, "UHF{403 - 470 MHz}", {403, 470, 403, 470}},
        {9, "UHF{466 - 467 MHz}", {466, 467, 466, 467}},
        {10, "UHF{400 - 440 MHz}", {400, 440, 400, 440}},
        {11, "UHF{450 - 470 MHz}", {450, 470, 450, 470}},
        {32, "VHF{136 - 174 MHz}", {136, 174, 136, 174}},
        {33, "VHF{144 - 146 MHz}", {144, 146, 144, 146}},
        {34, "VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", {136, 174, 144, 148}},
        {35, "VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}", {136, 174, 144, 146}},
        {36, "VHF{144 - 148 MHz}", {144, 148, 144, 148}},
        {64, "LHF{66 - 88 MHz}", {66, 88, 66, 88}},
        {96, "MHF{220 - 280 MHz}", {220, 280, 220, 280}},
        {97, "MHF{220 - 260 MHz}", {220, 260, 220, 260}},
        {98, "MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}", {220, 260, 222, 225}},
        {99, "MHF{245 - 246.9875 MHz}", {245, 246.9875, 245, 246.9875}},
        {100, "MHF{244 - 247 MHz}", {244, 247, 244, 247}},
    };
    for (const auto& c : cases) {
        const std::string what = "code " + std::to_string(c.code);
        EXPECT_TRUE(IsKnownBandCode(c.code)) << what;
        EXPECT_EQ(GetBandText(c.code), c.bandText) << what;
        if (c.code != 34 && c.code != 35) {
            EXPECT_EQ(GetBandShowText(c.code), c.bandText) << what;
        }
        BandText = GetBandText(c.code);
        ASSERT_TRUE(SetBandLimits()) << what;
        ExpectLimits(SlotLimits(0), c.limits, what + " slot 0");
        ExpectLimits(SlotLimits(1), c.limits, what + " slot 1");
    }
    EXPECT_EQ(GetBandShowText(34), "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(GetBandShowText(35), "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
}

TEST_F(BandTest, UnknownCodesHaveNoTextAndLeaveTheLimitsAlone) {
    BandText = GetBandText(34);
    ASSERT_TRUE(SetBandLimits());
    for (const int code : {-1, 12, 31, 37, 63, 65, 95, 101, 128, 255, 32767}) {
        const std::string what = "code " + std::to_string(code);
        EXPECT_FALSE(IsKnownBandCode(code)) << what;
        EXPECT_EQ(GetBandText(code), "") << what;
        EXPECT_EQ(GetBandShowText(code), "") << what;
        BandText = GetBandText(code);
        EXPECT_FALSE(SetBandLimits()) << what;
        for (int slot = 0; slot < 2; ++slot) ExpectLimits(SlotLimits(slot), {136, 174, 144, 148}, what);
    }
}

TEST_F(BandTest, BandTextsThatCannotBeReadChangeNothing) {
    const char* const texts[] = {
        "",
        "Band",
        "uhf{400 - 480 MHz}",             // family names are case-sensitive
        "UHF{400 - 480 MHz",              // block never closed
        "UHF{400 - 480 MHz}VHF{136 - 1",  // the second block never closed
        "UHF{abc - 480 MHz}",
        "UHF{400 480 MHz}",
        "UHF{400 - 480}",
        "UHF{400,5 - 480 MHz}",  // "." is the only decimal separator
        "UHF{ - 480 MHz}",
        "VHF{Rx(136 - 174 MHz)}",  // no transmit range
        "VHF{Rx(136 - 174 MHz Tx(144 - 148 MHz}",
    };
    for (const char* text : texts) {
        BandText = text;
        EXPECT_FALSE(SetBandLimits()) << text;
        for (int slot = 0; slot < 2; ++slot) {
            ExpectLimits(SlotLimits(slot), {400, 480, 400, 480}, text);
            EXPECT_EQ(RxRangeText[slot], "400 - 480 MHz") << text;
        }
    }
}

TEST_F(BandTest, TwoFamiliesFillOneSlotEachAndTheLaterFamilyWinsSlotOne) {
    BandText = "UHF{400 - 480 MHz}VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}";
    ASSERT_TRUE(SetBandLimits());
    ExpectLimits(SlotLimits(0), {400, 480, 400, 480}, "UHF+VHF slot 0");
    ExpectLimits(SlotLimits(1), {136, 174, 144, 148}, "UHF+VHF slot 1");
    EXPECT_EQ(RxRangeText[1], "136 - 174 MHz");
    EXPECT_EQ(TxRangeText[1], "144 - 148 MHz");

    BandText = "VHF{136 - 174 MHz}MHF{ 220 -  260 MHz}";  // no UHF: slot 0 takes slot 1's family
    ASSERT_TRUE(SetBandLimits());
    ExpectLimits(SlotLimits(0), {220, 260, 220, 260}, "VHF+MHF slot 0");
    ExpectLimits(SlotLimits(1), {220, 260, 220, 260}, "VHF+MHF slot 1");
    EXPECT_EQ(RxRangeText[0], " 220 -  260 MHz");
}

TEST_F(BandTest, ParseBandRangeFillsOnlyItsSlot) {
    ASSERT_TRUE(ParseBandRange("Rx(136 - 174 MHz) Tx(144 - 146 MHz)", 1));
    ExpectLimits(SlotLimits(0), {400, 480, 400, 480}, "slot 0");
    ExpectLimits(SlotLimits(1), {136, 174, 144, 146}, "slot 1");
    EXPECT_FALSE(ParseBandRange("400 - 480 MHz", 2));
    EXPECT_FALSE(ParseBandRange("400 - 480 MHz", -1));
    EXPECT_FALSE(ParseBandRange("400 - MHz", 0));
    ExpectLimits(SlotLimits(0), {400, 480, 400, 480}, "slot 0 after refusals");
}

TEST_F(BandTest, LimitsAreReadWithAPointWhateverTheLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) {
        GTEST_SKIP() << "no German locale on this system";
    }
    BandText = GetBandText(99);
    const bool parsed = SetBandLimits();
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(RxHighLimit[0], 246.9875);
}

TEST(GetModelKey, AddsTheFamilyToOurModelOnly) {
    struct Case {
        std::string model;
        int code;
        std::string key;
    };
    const Case cases[] = {
        {"VR70M", 0, "VR70MUHF"},
        {"VR70M", 11, "VR70MUHF"},
        {"VR70M", 32, "VR70MVHF"},
        {"VR70M", 64, "VR70MLHF"},
        {"VR70M", 100, "VR70MMHF"},
        {"VR70M", 31, "VR70MUHF"},  // the family alone decides, known variant or not
        {"VR70M", 128, ""},
        {"VR70M   ", 32, "VR70MVHF"},
        {std::string("VR70M\0XY", 8), 64, "VR70MLHF"},
        {std::string("VR70M \0\0", 8), 96, "VR70MMHF"},
        {" VR70M", 0, " VR70M"},
        {"VR70M2", 0, "VR70M2"},
        {std::string("PX-9\0\0\0\0", 8), 0, "PX-9"},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetModelKey(c.model, c.code), c.key) << c.model << " " << c.code;
}

}  // namespace
