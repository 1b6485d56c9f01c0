#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/code_texts.h"

namespace {

TEST(NumberTexts, HexAndOctalFillOrKeepTheLastDigits) {
    struct Case {
        int32_t value;
        int digits;
        std::string hex;
        std::string oct;
    };
    const Case cases[] = {
        {255, 4, "00FF", "0377"},
        {0x12345, 4, "2345", "1505"},  // longer than asked: the last digits
        {0, 2, "00", "00"},
        {10, 1, "A", "2"},
        {-1, 8, "FFFFFFFF", "77777777"},  // the 32-bit pattern
        {255, 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexText(c.value, c.digits), c.hex) << c.value;
        EXPECT_EQ(OctText(c.value, c.digits), c.oct) << c.value;
    }
    EXPECT_EQ(OctText(-1, 11), "37777777777");
}

TEST(NumberTexts, DcsCodesShowAsThreeOctalDigits) {
    struct Case {
        int32_t code;
        std::string text;
    };
    const Case cases[] = {{8, "010"}, {19, "023"}, {0754, "754"}, {0777, "777"}, {01023, "023"}};
    for (const auto& c : cases) EXPECT_EQ(OctText(c.code, 3), c.text) << c.code;
}

TEST(NumberTexts, ByteTexts) {
    EXPECT_EQ(HexByteText(0x0A), "0A");
    EXPECT_EQ(HexByteText(0xFF), "FF");
    EXPECT_EQ(HexByteText(0x00), "00");

    const std::vector<uint8_t> bytes{0x0A, 0x1F, 0x00, 0x06};
    EXPECT_EQ(BytesToHexText(bytes), "A 1F 0 6");
    EXPECT_EQ(BytesToHexText(std::vector<uint8_t>{0xFF}), "FF");
    EXPECT_EQ(BytesToHexText({}), "");
}

TEST(NumberTexts, LongToTextHidesNegativeValues) {
    EXPECT_EQ(LongToText(-1), "");
    EXPECT_EQ(LongToText(std::numeric_limits<int32_t>::min()), "");
    EXPECT_EQ(LongToText(0), "0");
    EXPECT_EQ(LongToText(std::numeric_limits<int32_t>::max()), "2147483647");
}

TEST(NumberTexts, GetLongFromTextRoundsHalvesToEvenAndFallsBackOutsideInt32) {
    constexpr int32_t kFallback = 7;
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"", kFallback},
        {"x", kFallback},
        {"12", 12},
        {"12.5", 12},
        {"13.5", 14},
        {"12.51", 13},
        {"-2.5", -2},
        {"-3.5", -4},
        {"-0.4", 0},
        {"&H1F", 31},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-2147483648.5", std::numeric_limits<int32_t>::min()},  // rounds to even, still in range
        {"2147483647.5", kFallback},                             // rounds to 2^31
        {"2147483648", kFallback},
        {"-2147483649", kFallback},
        {"1e300", kFallback},
        {"1e400", kFallback},
    };
    for (const auto& c : cases) EXPECT_EQ(GetLongFromText(c.text, kFallback), c.value) << '"' << c.text << '"';
}

TEST(DtmfTexts, StarAndHashAreStoredAsEAndF) {
    struct Case {
        std::string shown;
        std::string stored;
    };
    const Case cases[] = {{"12*#", "12EF"}, {"*#*#", "EFEF"}, {"0123456789ABCD", "0123456789ABCD"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(DtmfToStore(c.shown), c.stored);
        EXPECT_EQ(DtmfFromStore(c.stored), c.shown);
    }
    EXPECT_EQ(DtmfFromStore("12ef"), "12ef");  // only upper case takes part
    EXPECT_EQ(DtmfToStore("频*#"), "频EF");
}

TEST(FiveToneTexts, RepeatToneRule) {
    struct Case {
        std::string code;
        std::string plain;   // Get5ToneWithE
        std::string selfId;  // Get5ToneSelfIDWithE
    };
    const Case cases[] = {
        {"", "", ""},
        {"1", "1", "1"},
        {"11111", "1E1E1", "1E1E1"},  // compared with the result, so a run alternates
        {"12234", "12E34", "12E34"},
        {"1234555556", "12345E5E56", "1234555E56"},     // positions 6 and 7 stay in the own-ID form
        {"E1222222222", "E12E2E2E222", "E12E222E2E2"},  // past position 8 a code beginning "E1" is kept
        {"F1222222222", "F12E2E2E2E2", "F12E222E2E2"},
        {"E2222222222", "E2E2E2E2E2E", "E2E2E22E2E2"},  // only "E1" starts the rule
        {"11111SelfID", "1E1E1SelfID", "1E1E1SelfID"},
        {"一一一", "一E一", "一E一"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get5ToneWithE(c.code), c.plain) << c.code;
        EXPECT_EQ(Get5ToneSelfIDWithE(c.code), c.selfId) << c.code;
    }
}

TEST(FiveToneTexts, ExpandRepeatKeepsTheLastCharacters) {
    struct Case {
        std::string code;
        int count;
        std::string expanded;
    };
    const Case cases[] = {
        {"1E1E1", 5, "11111"}, {"12E34", 5, "12234"}, {"12E34", 3, "234"}, {"12E34", 10, "12234"},
        {"E1E", 5, "E11"},  // a leading E has nothing to repeat and stays
        {"", 5, ""},           {"12E", 0, ""},        {"频E", 2, "频频"},  {"频E", 1, "频"},
    };
    for (const auto& c : cases) EXPECT_EQ(Expand5ToneRepeat(c.code, c.count), c.expanded) << c.code;

    // Expanding undoes storing for codes of tone digits without the E1 rule.
    for (const std::string code : {"11111", "12234", "9999999999", "1223334444", "0"}) {
        EXPECT_EQ(Expand5ToneRepeat(Get5ToneWithE(code), static_cast<int>(code.size())), code) << code;
    }
}

TEST(FiveToneTexts, IsSelfIDCode) {
    struct Case {
        std::string code;
        std::string ownId;
        bool expected;
    };
    const Case cases[] = {
        {"12345SelfID", "12345", true},   {"123456SelfID", "12345", true},
        {"1234SelfID", "12345", false},  // ends in the token but is too short
        {"ABCDEF12345", "12345", true},   {"ABCDEF11111", "11111", true},
        {"ABCDEF1E1E1", "11111", true},                                   // the own ID in stored form
        {"ABCDEF12346", "12345", false},  {"ABCD01E1E1", "11111", true},  // ten characters: the expanded last five
        {"ABCD012345", "12345", true},    {"ABCD012346", "12345", false},
        {"ABCDEFG12345", "12345", false}, {"12345", "12345", false},
        {"ABCDEFSelfID", "SelfID", true}, {"ABCDE", "SelfID", false},
        {"12345SelfID", "123", false},  // an own ID of other than five characters names nothing
        {"ABCDEF123", "123", false},      {"ABCDEF一二三四五", "一二三四五", true},  // lengths count characters
    };
    for (const auto& c : cases) EXPECT_EQ(IsSelfIDCode(c.code, c.ownId), c.expected) << c.code << " / " << c.ownId;
}

TEST(FiveToneTexts, StoreCodeChoosesTheOwnIdFormOnlyForOwnIdCodes) {
    EXPECT_EQ(Get5ToneStoreCode("1234555556", "55556"), "1234555E56");
    EXPECT_EQ(Get5ToneStoreCode("1234555556", "12345"), "12345E5E56");
    EXPECT_EQ(Get5ToneStoreCode("1234555556", "123"), "12345E5E56");
}

}  // namespace
