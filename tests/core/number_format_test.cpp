#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberFormat, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
    const struct {
        double value;
        double rounded;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},  {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(NumberFormat, RoundToInt32RefusesWhatTheFieldCannotHold) {
    const struct {
        double value;
        std::optional<int32_t> rounded;
    } cases[] = {
        {12.5, 12},
        {13.5, 14},
        {-12.5, -12},
        {2147483647.0, 2147483647},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},  // the even neighbour lies beyond the range
        {-2147483648.0, -2147483647 - 1},
        {-2147483649.0, std::nullopt},
        {1e300, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt32(c.value), c.rounded) << c.value;
}

TEST(NumberFormat, FormatFixedKeepsOneIntegerDigitAndTheDecimalsOfThePattern) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {438.5, 5, "438.50000"},
        {0.5, 5, "0.50000"},
        {0, 5, "0.00000"},
        {-0.0, 5, "0.00000"},
        {-0.000001, 5, "0.00000"},  // no minus sign on a result that reads as zero
        {-1.25, 1, "-1.2"},         // an exact binary half goes to the even digit
        {251.1, 1, "251.1"},
        {2.0000000000000004, 1, "2.0"},
        {430.012349, 5, "430.01235"},
        {1e6, 2, "1000000.00"},
        {7.6, 0, "8"},
        {kNaN, 5, ""},
        {kInf, 5, ""},
        {-kInf, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(NumberFormat, FormatFixedTakesTheWidestDouble) {
    const std::string text = FormatFixed(std::numeric_limits<double>::max(), 2);
    EXPECT_EQ(text.size(), 309u + 3u);
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(NumberFormat, FormatZeroPaddedFillsToTheWidthWithTheSignFirst) {
    const struct {
        int64_t value;
        int width;
        const char* text;
    } cases[] = {
        {5, 2, "05"},        {2024, 4, "2024"}, {7, 4, "0007"},
        {123, 2, "123"},     {-5, 2, "-05"},    {0, 0, "0"},
        {42, 8, "00000042"}, {42, -3, "42"},    {std::numeric_limits<int64_t>::min(), 2, "-9223372036854775808"}};
    for (const auto& c : cases) EXPECT_EQ(FormatZeroPadded(c.value, c.width), c.text) << c.value << " " << c.width;
}

}  // namespace
