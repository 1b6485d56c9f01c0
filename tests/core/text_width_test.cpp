#include <gtest/gtest.h>

#include <string>

#include "core/text_width.h"

namespace {

TEST(TextWidth, CountsCodePage936Bytes) {
    struct Case {
        std::string text;
        int maxBytes;
        bool over;
        std::string cut;
    };
    const Case cases[] = {
        {"abcd", 4, false, "abcd"}, {"abcde", 4, true, "abcd"}, {"频道名", 4, true, "频道"},
        {"频道", 4, false, "频道"}, {"a频道", 4, true, "a频"},  // the cut stops at a character boundary, a byte short
        {"abc频", 4, true, "abc"},  {"ab", 16, false, "ab"},    {"一二三四五六七八九", 16, true, "一二三四五六七八"},
        {"a", 0, true, ""},         {"", 0, false, ""},         {"", 4, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOverByteLen(c.text, c.maxBytes), c.over) << c.text << " / " << c.maxBytes;
        const std::string cut = CutByteLen(c.text, c.maxBytes);
        EXPECT_EQ(cut, c.cut) << c.text << " / " << c.maxBytes;
        EXPECT_FALSE(IsOverByteLen(cut, c.maxBytes)) << c.text;
    }
}

TEST(TextWidth, GetFileTitleTakesThePartAfterTheLastSlash) {
    struct Case {
        std::string path;
        std::string title;
    };
    const Case cases[] = {
        {"/home/user/data/new.rdt", "new.rdt"},
        {"new.rdt", "new.rdt"},
        {"/home/user/data/", ""},
        {"C:\\data\\new.rdt", "C:\\data\\new.rdt"},  // a backslash is an ordinary character here
        {"a/b\\c.rdt", "b\\c.rdt"},
        {"/频道.rdt", "频道.rdt"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetFileTitle(c.path), c.title) << c.path;
}

}  // namespace
