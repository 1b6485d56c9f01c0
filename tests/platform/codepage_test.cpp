#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kChinese = "中文频道";
const std::string kChineseCp936 = "\xD6\xD0\xCE\xC4\xC6\xB5\xB5\xC0";
const std::string kReplacement = "\xEF\xBF\xBD";

struct Case {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(Utf8ToCp936, EncodesAndMarksWhatItCannot) {
    const Case cases[] = {
        {"ASCII unchanged", "CH-01 ok", "CH-01 ok"},
        {"Chinese", kChinese, kChineseCp936},
        {"mixed", "A中z", "A\xD6\xD0z"},
        {"character outside the code page", "x😀y", "x?y"},
        {"stray continuation byte", "a\x80z", "a?z"},
        {"invalid byte", "\xFF", "?"},
        {"truncated character at the end", "A\xE4\xB8", "A?"},
        {"truncated character before ASCII", "\xE4\xB8Z", "?Z"},
        {"overlong form", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp936(c.input), c.expected) << c.name;
}

TEST(Cp936ToUtf8, DecodesAndReplacesBadSequences) {
    const Case cases[] = {
        {"ASCII unchanged", "CH-01", "CH-01"},
        {"Chinese", kChineseCp936, kChinese},
        {"lone lead byte", "\x81", kReplacement},
        {"cut off after a character", "\xD6\xD0\xCE", "中" + kReplacement},
        {"bytes never used", "\xFF\xFF", kReplacement + kReplacement},
        {"lead byte before ASCII keeps the ASCII", "\x81:AB", kReplacement + ":AB"},
        {"unassigned pair is one replacement", "\xAA\xA1X", kReplacement + "X"},
        {"decoding goes on after an error", "\xFF\xD6\xD0", kReplacement + "中"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Cp936ToUtf8(c.input), c.expected) << c.name;
}

TEST(Cp936ToUtf8, ReversesUtf8ToCp936) {
    const std::string text = "Zone 1 区域-中继 №5 ABC";
    EXPECT_EQ(Cp936ToUtf8(Utf8ToCp936(text)), text);
}

TEST(Cp936Length, CountsEncodedBytes) {
    EXPECT_EQ(Cp936Length(kChinese), 8u);
    EXPECT_EQ(Cp936Length("A中B"), 4u);
    EXPECT_EQ(Cp936Length("😀"), 1u);  // becomes '?'
    EXPECT_EQ(Cp936Length(""), 0u);
}

TEST(CutToCp936Bytes, KeepsWholeCharactersWithinTheLimit) {
    struct CutCase {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    const CutCase cases[] = {
        {kChinese, 8, kChinese}, {kChinese, 7, "中文频"}, {kChinese, 1, ""},     {"A中文", 2, "A"},
        {"A中文", 3, "A中"},     {"A中文", 4, "A中"},     {"abc", 0, ""},        {"abc", 2, "ab"},
        {"abc", 16, "abc"},      {"x😀y", 2, "x😀"},        {"a\xE4\xB8", 1, "a"}, {"", 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToCp936Bytes(c.text, c.maxBytes), c.expected) << c.text << " cut to " << c.maxBytes;
    }
}

TEST(Codepage, ConvertsOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 2000; ++i) {
                if (Utf8ToCp936(kChinese) != kChineseCp936 || Cp936ToUtf8(kChineseCp936) != kChinese) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
