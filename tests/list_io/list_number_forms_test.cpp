#include "list_io/columns/list_number_forms.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/freq_codec.h"
#include "core/number_format.h"

namespace {

TEST(ListNumberForms, EachFormWritesItsPattern) {
    enum Form { Frequency, OneDecimal, General };
    const struct {
        Form form;
        double value;
        const char* text;
    } cases[] = {
        {Frequency, 433.0, "433.00000"},
        {Frequency, 438.00625, "438.00625"},
        {Frequency, 145.0125, "145.01250"},
        {Frequency, 0, "0.00000"},
        {Frequency, 0.5, "0.50000"},
        {OneDecimal, 251.1, "251.1"},
        {OneDecimal, 2511 / 10.0, "251.1"},
        {OneDecimal, 2.5, "2.5"},
        {OneDecimal, 0, "0.0"},
        {OneDecimal, 1000, "1000.0"},
        {OneDecimal, 0.5, "0.5"},
        {OneDecimal, 321.7, "321.7"},
        {OneDecimal, -0.04, "0.0"},  // no minus sign on a zero
        {General, 433.5, "433.5"},
        {General, 438.00625, "438.00625"},
        {General, 438, "438"},
        {General, -1, "-1"},
        {General, 144.39, "144.39"},
        {General, 144.8, "144.8"},
        {General, 0, "0"},
        {General, -0.0, "0"},
        {General, 0.1 + 0.2, "0.3"},  // 15 digits, not the shortest round trip "0.30000000000000004"
        {General, 1.0 / 3, "0.333333333333333"},
        {General, 123456789012345.0, "123456789012345"},
        {General, 1e15, "1E+15"},
        {General, 0.0001, "0.0001"},
        {General, 0.00001, "1E-05"},
        {General, std::numeric_limits<double>::infinity(), ""},
        {General, std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& c : cases) {
        std::string text;
        switch (c.form) {
            case Frequency:
                text = FormatFreq(c.value);
                break;
            case OneDecimal:
                text = FormatOneDecimal(c.value);
                break;
            case General:
                text = FormatGeneral(c.value);
                break;
        }
        EXPECT_EQ(text, c.text) << "form " << c.form << " value " << c.value;
    }
}

TEST(ListNumberForms, MinuteWordsHaveTwoIntegerDigitsAndTwoZeroDecimals) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "00.00"}, {7, "07.00"}, {45, "45.00"}, {123, "123.00"}, {-7, "-07.00"}, {32767, "32767.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMinuteWord(c.value), c.text) << c.value;
}

}  // namespace
