#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "app_export/app_db_values.h"

namespace {

TEST(AppDbValues, DoubleKeepsFifteenSignificantDigitsWithoutTrailingZeros) {
    const struct {
        double value;
        const char* text;
        double stored;
    } cases[] = {
        {438.5, "438.5", 438.5},
        {145.0, "145", 145.0},
        {0.0, "0", 0.0},
        {-0.5, "-0.5", -0.5},
        {400.0125, "400.0125", 400.0125},
        {146.5 + 0.02, "146.52", 146.52},
        {1.0 / 3.0, "0.333333333333333", 0.333333333333333},
        {1500.05, "1500.05", 1500.05},
        {123456789012345678.0, "1.23456789012346e+17", 1.23456789012346e17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DoubleFormText(c.value), c.text);
        EXPECT_EQ(DoubleValue(c.value), c.stored);
        EXPECT_EQ(DoubleForm(c.value), AppDbValue(c.stored));
    }
}

// A locale whose decimal separator is a comma.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(AppDbValues, DoubleFormIgnoresTheUsersDecimalSeparator) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    }
    const std::string text = DoubleFormText(438.5);
    const double value = DoubleValue(146.5 + 0.02);
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(text, "438.5");
    EXPECT_EQ(value, 146.52);
}

TEST(AppDbValues, IntegerFormsKeepTheirSign) {
    EXPECT_EQ(Int8Form(uint8_t{255}), AppDbValue(int64_t{255}));
    EXPECT_EQ(Int8Form(uint8_t{0}), AppDbValue(int64_t{0}));
    EXPECT_EQ(Int16Form(int16_t{-1}), AppDbValue(int64_t{-1}));
    EXPECT_EQ(Int16Form(std::numeric_limits<int16_t>::min()), AppDbValue(int64_t{-32768}));
    EXPECT_EQ(Int16Form(std::numeric_limits<int16_t>::max()), AppDbValue(int64_t{32767}));
    EXPECT_EQ(Int32Form(int32_t{16777215}), AppDbValue(int64_t{16777215}));
    EXPECT_EQ(Int32Form(std::numeric_limits<int32_t>::min()), AppDbValue(int64_t{-2147483648LL}));
}

TEST(AppDbValues, TextLosesTrailingBlanksAndEverythingFromTheFirstNul) {
    const struct {
        std::u16string units;
        std::string text;
    } cases[] = {
        {u"CH001           ", "CH001"},
        {std::u16string(u"CH001\0\0\0\0\0\0\0\0\0\0\0", 16), "CH001"},
        {std::u16string(u"CH001\0XY        ", 16), "CH001"},
        {std::u16string(u"AB  \0XY         ", 16), "AB  "},
        {u"                ", ""},
        {std::u16string(16, u'\0'), ""},
        {u"  lead          ", "  lead"},
        {u"频道 \"一\" it's  ", "频道 \"一\" it's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FixedText<16> field;
        field.assignUnits(c.units);
        EXPECT_EQ(TextForm(field), AppDbValue(c.text));
    }
}

}  // namespace
