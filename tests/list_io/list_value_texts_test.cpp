#include "list_io/columns/list_value_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "list_io_fixture.h"

namespace {

using ListValueTexts = ListIoTest;

struct ValueCase {
    int kind;
    int16_t code;
    int16_t value;
    int16_t second;
    std::string text;
};

void Check(const ValueCase& c) {
    EXPECT_EQ(GetListValueText(static_cast<PortListKind>(c.kind), c.code, c.value, c.second), c.text)
        << "kind " << c.kind << " code " << c.code << " value " << c.value << " second " << c.second;
}

TEST_F(ListValueTexts, ChannelColumns) {
    const ValueCase cases[] = {
        {0, 4, 0, 0, T(20053)},
        {0, 4, 1, 0, T(20054)},
        {0, 4, 2, 0, T(20055)},
        {0, 4, 3, 0, T(20056)},
        {0, 4, -1, 0, T(20054)},
        {0, 5, 0, 0, T(20057)},
        {0, 5, 1, 0, T(20058)},
        {0, 5, 3, 0, T(20060)},
        {0, 5, 4, 0, T(20057)},
        {0, 6, 0, 0, T(20061)},
        {0, 6, 1, 0, T(20062)},
        {0, 6, 2, 0, T(20061)},
        // Busy lock: the choices follow bit 0 of the channel type.
        {0, 11, 0, 0, T(20050)},
        {0, 11, 1, 0, T(20066)},
        {0, 11, 2, 2, T(20067)},
        {0, 11, 3, 0, T(20050)},
        {0, 11, 0, 1, T(20082)},
        {0, 11, 1, 1, T(20083)},
        {0, 11, 2, 3, T(20084)},
        {0, 11, 3, 1, T(20088)},
        {0, 11, 4, 1, T(20082)},
        {0, 12, 0, 0, T(20068)},
        {0, 12, 1, 0, T(20069)},
        {0, 12, 4, 0, T(20072)},
        {0, 12, 5, 0, T(20068)},
        {0, 13, 0, 0, T(20050)},
        {0, 13, 1, 0, T(20063)},
        {0, 13, 3, 0, T(20065)},
        {0, 17, 0, 0, T(20050)},
        {0, 17, 2, 0, T(20074)},
        {0, 17, 3, 0, T(20075)},
        {0, 19, 0, 0, "1"},
        {0, 19, 1, 0, "2"},
        {0, 19, 2, 0, "1"},
        {0, 21, 0, 0, T(20050)},
        {0, 21, 7, 0, "7"},
        {0, 27, 0, 0, T(20050)},
        {0, 27, 3, 0, "3"},
        {0, 27, -2, 0, "-2"},
        {0, 22, 1, 0, T(20085)},
        {0, 22, 0, 0, T(20050)},
        {0, 23, 1, 0, T(20085)},
        {0, 24, 2, 0, T(20050)},
        {0, 25, 1, 0, T(20085)},
        {0, 28, 1, 0, T(20085)},
        {0, 29, 1, 0, T(20085)},
        {0, 30, 1, 0, T(20085)},
        {0, 32, 1, 0, T(20085)},
        {0, 26, 0, 0, T(20086)},
        {0, 26, 1, 0, T(20087)},
        {0, 26, 2, 0, T(20086)},
        {0, 0, 1, 0, ""},
        {0, 9, 1, 0, ""},
        {0, 31, 1, 0, ""},
        {0, 33, 1, 0, ""},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(ListValueTexts, ScanListColumns) {
    const std::string p1 = T(2403) + "1";
    const std::string p2 = T(2403) + "2";
    const std::string talkback = " + " + T(2433);
    const ValueCase cases[] = {
        {3, 3, 0, 0, T(2430)},
        {3, 3, 1, 0, T(2431)},
        {3, 3, 2, 0, T(2430)},
        {3, 4, 0, 0, T(2430)},
        {3, 4, 1, 0, p1},
        {3, 4, 2, 0, p2},
        {3, 4, 3, 0, p1 + " + " + p2},
        {3, 4, 4, 0, T(2430)},
        {3, 7, 0, 0, T(2432)},
        {3, 7, 1, 0, T(2432) + talkback},
        {3, 7, 2, 0, p1},
        {3, 7, 3, 0, p2},
        {3, 7, 4, 0, T(2434)},
        {3, 7, 5, 0, T(2435)},
        {3, 7, 6, 0, p1 + talkback},
        {3, 7, 7, 0, p2 + talkback},
        {3, 7, 8, 0, T(2432)},
        {3, 5, 1, 0, ""},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(ListValueTexts, ContactColumnsFollowTheVibrationAccessory) {
    const ValueCase always[] = {
        {5, 8, 0, 0, T(20550)}, {5, 8, 1, 0, T(20551)}, {5, 8, 2, 0, T(20552)},
        {5, 8, 3, 0, T(20550)}, {5, 7, 1, 0, ""},
    };
    for (const auto& c : always) Check(c);

    const ValueCase twoRings[] = {
        {5, 9, 0, 0, T(20553)},
        {5, 9, 1, 0, T(20554)},
        {5, 9, 2, 0, T(20553)},
        {5, 9, 3, 0, T(20553)},
    };
    for (const auto& c : twoRings) Check(c);

    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    const ValueCase fourRings[] = {
        {5, 9, 0, 0, T(20553)}, {5, 9, 1, 0, T(20554)}, {5, 9, 2, 0, T(20555)},
        {5, 9, 3, 0, T(20556)}, {5, 9, 4, 0, T(20553)},
    };
    for (const auto& c : fourRings) Check(c);
}

TEST_F(ListValueTexts, FiveToneStandards) {
    const ValueCase cases[] = {
        {9, 2, 0, 0, "ZVEI1"}, {9, 2, 5, 0, "PDZVEI"}, {9, 2, 10, 0, "EURO SIGNAL"},
        {9, 2, 14, 0, "EIA"},  {9, 2, 15, 0, T(3102)}, {9, 2, 16, 0, ""},
        {9, 2, 20, 0, ""},     {9, 2, -1, 0, ""},      {9, 1, 1, 0, ""},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(ListValueTexts, OneTouchColumns) {
    const ValueCase cases[] = {
        {12, 1, 0, 0, T(30350)},  {12, 1, 1, 0, T(30351)},  {12, 1, 3, 0, T(30353)}, {12, 1, 4, 0, T(30350)},
        {12, 2, 0, 0, T(30350)},  {12, 2, 12, 0, "12"},     {12, 3, 1, 0, ""},       {14, 1, 0, 0, T(30354)},
        {14, 1, 1, 0, T(30355)},  {14, 1, 7, 0, T(30355)},  {14, 2, 0, 0, T(30350)}, {14, 2, 1, 0, T(30370)},
        {14, 2, 13, 0, T(30382)}, {14, 2, 14, 0, T(30350)}, {14, 3, 0, 0, T(30350)}, {14, 3, 1, 0, T(30356)},
        {14, 3, 2, 0, T(30357)},  {14, 5, 0, 0, T(30350)},  {14, 5, 1, 0, T(30358)}, {14, 5, 2, 0, T(30359)},
        {14, 5, 3, 0, T(30383)},  {14, 5, 4, 0, T(30360)},  {14, 5, 5, 0, T(30361)}, {14, 5, 6, 0, T(30362)},
        {14, 5, 7, 0, T(30384)},  {14, 5, 8, 0, T(30385)},  {14, 5, 9, 0, T(30386)}, {14, 5, 10, 0, T(30350)},
        {14, 4, 1, 0, ""},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(ListValueTexts, KindsWithoutEnumeratedColumnsGiveNothing) {
    for (const int kind : {1, 2, 4, 6, 7, 8, 10, 11, 13, 15, 16, 17, 18, 19}) {
        for (int16_t code = 0; code < 40; ++code) Check({kind, code, 1, 0, ""});
    }
}

}  // namespace
