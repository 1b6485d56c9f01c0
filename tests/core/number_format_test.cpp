#include "core/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"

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

// The exact decimal expansion of the double decides every digit, also where a product or quotient of
// doubles would land on the other side of a half. Expected texts come from exact decimal arithmetic.
TEST(NumberFormat, FormatFixedRoundsTheExactBinaryValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125, 2, "0.12"},  // exact halves go to the even digit
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {-0.5, 0, "0"},  // rounds to zero: no sign
        {-0.0, 0, "0"},
        {-0.0, 5, "0.00000"},
        {-0.000004, 5, "0.00000"},
        {-0.015, 2, "-0.01"},  // stored a little above -0.015
        {0.045, 2, "0.04"},    // stored a little below 0.045
        {1.005, 2, "1.00"},
        {2.675, 2, "2.67"},
        {430.012345, 5, "430.01234"},
        {145.51234999999999, 5, "145.51235"},
        {999999.999995, 5, "999999.99999"},  // just under a half: the product of doubles reads as one
        {9999999999.999995, 5, "9999999999.99999"},
        {1.0000049999999998, 5, "1.00000"},
        {0.004999999999999999, 2, "0.00"},
        {0.49999999999999994, 0, "0"},   // the double just under 0.5
        {2.5000000000000004, 0, "3"},    // the double just over 2.5
        {0.000005, 5, "0.00001"},
        {1e-5, 5, "0.00001"},
        {5e-324, 5, "0.00000"},
        {430.0125, 5, "430.01250"},
        {-438.5, 5, "-438.50000"},
        {123456789012345.67, 2, "123456789012345.67"},
        {1e15, 2, "1000000000000000.00"},
        {9007199254740994.0, 1, "9007199254740994.0"},
        {1e22, 5, "10000000000000000000000.00000"},
        {-kNaN, 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(NumberFormat, FormatGeneralShowsFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {433.5, "433.5"},
        {-1, "-1"},
        {430.0125, "430.0125"},
        {-145.5125, "-145.5125"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {438.50000000000006, "438.5"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {12345678.9, "12345678.9"},
        {99999.99999999999, "100000"},
        {0.0001, "0.0001"},
        {9.999999999999999e-5, "0.0001"},  // rounds up into the fixed form
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {123456789012345.6, "123456789012346"},
        {1e15, "1E+15"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {kNaN, ""},
        {-kInf, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
}

// What the texts must stay: the exact conversions of the standard library, sign of a zero result dropped.
std::string ExactFixed(double value, int decimals) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}
std::string ExactGeneral(double value) {
    if (value == 0) return "0";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& c : text) c = c == 'e' ? 'E' : c;
    return text;
}

// Frequencies as stored and as sums, numbers on every decimal grid and next to its halves, and
// random doubles of every magnitude, against the exact conversions.
TEST(NumberFormat, FixedAndGeneralTextsMatchTheExactConversions) {
    std::vector<double> values;
    std::mt19937_64 random(39);
    for (int i = 0; i < 20000; ++i) {
        const double rx = 100.0 + static_cast<double>(random() % 90000000) * 0.0000125;
        const double offset = static_cast<double>(random() % 2000000) * 0.00001;
        values.insert(values.end(), {rx, rx + offset, rx - offset, -rx});
    }
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(random() % 8);
        const double half = (static_cast<double>(random() % 100000000) + 0.5) / std::pow(10.0, decimals);
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half});
    }
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        values.insert(values.end(), {value, -value, std::round(value)});
    }
    for (const double value : values) {
        for (const int decimals : {0, 1, 2, 5, 9}) {
            ASSERT_EQ(FormatFixed(value, decimals), ExactFixed(value, decimals)) << value << " " << decimals;
        }
        ASSERT_EQ(FormatGeneral(value), ExactGeneral(value)) << value;
    }
}

// Numbers are written by their digit count: every count, with the point at every place, on both
// sides of each power of ten.
TEST(NumberFormat, EveryDigitCountAndPlaceOfThePointMatchesTheExactConversions) {
    double power = 1;
    for (int digits = 1; digits <= 15; ++digits, power *= 10) {
        for (const double whole : {power - 1, power, power + 1, 2 * power - 1}) {
            for (int decimals = 0; decimals <= 8; ++decimals) {
                const double value = whole / std::pow(10.0, decimals);
                for (const double number : {value, -value}) {
                    EXPECT_EQ(FormatFixed(number, decimals), ExactFixed(number, decimals)) << number;
                    EXPECT_EQ(FormatFixed(number, decimals + 2), ExactFixed(number, decimals + 2)) << number;
                    EXPECT_EQ(FormatGeneral(number), ExactGeneral(number)) << number;
                }
            }
        }
    }
}

TEST(NumberFormat, AppendFormsAddToWhatIsThere) {
    std::string text = "f=";
    AppendFixed(text, 438.5, 5);
    text += ",g=";
    AppendGeneral(text, -0.25);
    AppendFixed(text, kNaN, 2);  // nothing for a value that is not finite
    AppendGeneral(text, kInf);
    EXPECT_EQ(text, "f=438.50000,g=-0.25");
}

// The long way the quick one stands for: the fixed text written out, read back and shown again.
std::optional<std::string> GeneralOfFixedReadBack(double value, int decimals) {
    const auto readBack = ParseNumber(FormatFixed(value, decimals));
    if (!readBack) return std::nullopt;
    return FormatGeneral(*readBack);
}

TEST(NumberFormat, FixedAsGeneralGivesWhatTheFixedTextReadsBackAs) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kMin = std::numeric_limits<double>::min();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    // Zero, both sides of 1e-4 (below it the general form takes an exponent), stored frequencies, both
    // sides of 1e10 (five decimals past it leave the quick way), and the widest doubles.
    std::vector<double> values = {0.0, -0.0, 1e-7, -4e-6, 5e-6, 1e-5, 9.4e-5, 9.5e-5, 9.99994e-5, 9.99995e-5,
                                  1e-4, 1.00005e-4, 0.5, -1, 410.0, 410.0125, 438.50001, 439.999995,
                                  9999999999.99999, 1e10, 1e10 - 1e-5, -1e10, 1e15, 1e22, 1e300, kMax, -kMax, kMin,
                                  kTiny};
    std::mt19937_64 random(3939);
    for (int i = 0; i < 5000; ++i) {
        const double rx = 100.0 + static_cast<double>(random() % 90000000) * 0.0000125;
        const double offset = static_cast<double>(random() % 2000000) * 0.00001;
        values.insert(values.end(), {rx, rx + offset, rx - offset, -rx});
    }
    for (int i = 0; i < 5000; ++i) {
        const int decimals = static_cast<int>(random() % 8);
        const double half = (static_cast<double>(random() % 100000000) + 0.5) / std::pow(10.0, decimals);
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)});
    }
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 5000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        values.insert(values.end(), {value, -value, std::round(value)});
    }
    for (const double value : values) {
        for (const int decimals : {0, 1, 2, 4, 5, 9, 17}) {
            std::string text = "x";
            ASSERT_TRUE(AppendFixedAsGeneral(text, value, decimals)) << value << " " << decimals;
            ASSERT_EQ(text, "x" + *GeneralOfFixedReadBack(value, decimals)) << value << " " << decimals;
        }
    }
    for (const double value : {kNaN, kInf, -kInf}) {
        std::string text = "x";
        EXPECT_FALSE(AppendFixedAsGeneral(text, value, 5));
        EXPECT_EQ(text, "x");
        EXPECT_EQ(GeneralOfFixedReadBack(value, 5), std::nullopt);
    }
}

// The writers fill a caller's buffer in place: each gives the same text as the exact conversion and
// leaves every byte after the end it gives as it was, for every count of decimals (long runs of
// leading zeros among them) and for digit counts on both sides of each group the digits are made in.
TEST(NumberFormat, WritersTouchNothingPastTheEndTheyGive) {
    constexpr char kUntouched = '#';
    std::vector<double> values = {0.0, 1e-17, 5e-17, 3e-9, 0.000123456789, 0.5, 7.25, 433.125, 99999999.999999};
    double power = 1;
    for (int digits = 1; digits <= 15; ++digits, power *= 10) values.insert(values.end(), {power - 1, power + 3});
    for (const double magnitude : values) {
        for (const double value : {magnitude, -magnitude}) {
            for (int decimals = 0; decimals <= 17; ++decimals) {
                std::string buffer(kMaxFixedChars + 8, kUntouched);
                char* end = PutFixed(buffer.data(), value, decimals);
                const std::string text(buffer.data(), end);
                ASSERT_EQ(text, ExactFixed(value, decimals)) << value << " " << decimals;
                // A negative value the exact conversion rounds to zero is written with its sign and moved
                // back over it, within the room the caller gives: only there may a byte past the end change.
                const bool signDropped = value < 0 && text.front() != '-';
                if (!signDropped) {
                    ASSERT_EQ(buffer.find_first_not_of(kUntouched, text.size()), std::string::npos) << text;
                }

                std::string general(kMaxGeneralChars + 8, kUntouched);
                const char* generalEnd = PutFixedAsGeneral(general.data(), value, decimals);
                ASSERT_NE(generalEnd, nullptr) << value;
                const auto length = static_cast<std::size_t>(generalEnd - general.data());
                ASSERT_EQ(general.substr(0, length), GeneralOfFixedReadBack(value, decimals).value_or("?")) << value;
                ASSERT_EQ(general.find_first_not_of(kUntouched, length), std::string::npos) << general;
            }
            std::string buffer(kMaxGeneralChars + 8, kUntouched);
            const auto length = static_cast<std::size_t>(PutGeneral(buffer.data(), value) - buffer.data());
            ASSERT_EQ(buffer.substr(0, length), ExactGeneral(value)) << value;
            ASSERT_EQ(buffer.find_first_not_of(kUntouched, length), std::string::npos) << buffer;
        }
    }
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
