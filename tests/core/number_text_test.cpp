#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
