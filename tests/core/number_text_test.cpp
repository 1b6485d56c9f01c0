#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(ParseNumber, ReadsDecimalAndBasedForms) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"0", 0.0},         {"42", 42.0},
        {"007", 7.0},       {"-7", -7.0},
        {"+7", 7.0},        {"  3.5  ", 3.5},
        {"\t1\t", 1.0},     {".5", 0.5},
        {"5.", 5.0},        {"-.25", -0.25},
        {"1e3", 1000.0},    {"1E-2", 0.01},
        {"-2.5e+1", -25.0}, {"145.51234", 145.51234},
        {"&H1F", 31.0},     {"&h1f", 31.0},
        {" &HFF ", 255.0},  {"&O17", 15.0},
        {"&o17", 15.0},
    };
    for (const auto& c : cases) {
        const auto value = ParseNumber(c.text);
        ASSERT_TRUE(value.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(*value, c.value) << "\"" << c.text << "\"";
    }
}

TEST(ParseNumber, RefusesWhatIsNotANumber) {
    const char* const texts[] = {
        "",      "   ", "abc", "1.2.3", "1,5", "145,5", "1e", "e5",   ".",   "-",   "+-1",   "1 2",  "- 1", "1-",
        "12abc", "&H",  "&HG", "&H-1",  "&O8", "&X1",   "&",  "0x1F", "inf", "nan", "1e999", "1.5e", "1e+",
    };
    for (const char* text : texts) EXPECT_FALSE(ParseNumber(text).has_value()) << "\"" << text << "\"";
}

// A text of a number's form beyond a double's range is told apart from one that is no number at all.
TEST(HasNumberForm, TellsANumberTooLargeFromAText) {
    const std::string manyDigits(400, '9');
    for (const std::string& text : {std::string("1e999"), std::string("-1e400"), manyDigits, std::string(" 12 "),
                                    std::string("&HFFFFFFFFFFFFFFFFFFFF"), std::string("&o777")}) {
        EXPECT_TRUE(HasNumberForm(text)) << text;
    }
    EXPECT_FALSE(ParseNumber(manyDigits).has_value());
    for (const char* text : {"", "12x", "2 000 000", "=A2+1", "#VALUE!", "&H", "&O8", "inf", "1e"}) {
        EXPECT_FALSE(HasNumberForm(text)) << text;
    }
}

// Short decimals (a list file's frequencies, any typed number) read as the exact conversion reads them:
// the nearest double, the sign of a zero kept.
TEST(ParseNumber, ReadsEveryDecimalAsTheNearestDouble) {
    std::mt19937_64 random(39);
    std::vector<std::string> texts = {"-0",     "-0.000", "0.1",  "0.30000000000000004", "999999999999999",
                                      "9999999999999999", "0.000000000000001", "123456789012.345",
                                      "1.00000000000000000001", "430.01250", "-145.51235"};
    for (int i = 0; i < 50000; ++i) {
        std::string digits = std::to_string(random() % 10000000000000000ULL);
        const std::size_t point = random() % (digits.size() + 1);
        if (point < digits.size()) digits.insert(point, ".");
        texts.push_back((i % 3 == 0 ? "-" : "") + digits);
    }
    for (const std::string& text : texts) {
        double exact = 0;
        std::from_chars(text.data(), text.data() + text.size(), exact);
        const auto value = ParseNumber(text);
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(*value, exact) << text;
        ASSERT_EQ(std::signbit(*value), std::signbit(exact)) << text;
    }
}

}  // namespace
