#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"
#include "core/unicode.h"

namespace {

TEST(FixedText, FreshFieldHoldsNulsAndReadsEmpty) {
    FixedText<16> name;
    EXPECT_EQ(name.raw(), std::string(16, '\0'));
    EXPECT_EQ(name.text(), "");
}

TEST(FixedText, AssignPadsWithBlanksCutsLongTextsAndReadsWithoutPadding) {
    struct Case {
        const char* assigned;
        std::string raw;
        std::string text;
    };
    const Case cases[] = {
        {"CH1", "CH1" + std::string(5, ' '), "CH1"},
        {"ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGH"},  // longer than the field: cut
        {"  lead", "  lead  ", "  lead"},        // leading blanks stay
        {"", std::string(8, ' '), ""},
    };
    for (const auto& c : cases) {
        FixedText<8> field(c.assigned);
        EXPECT_EQ(field.raw(), c.raw) << c.assigned;
        EXPECT_EQ(field.text(), c.text) << c.assigned;
    }
}

TEST(FixedText, NulEndsTheTextButBlanksBeforeItStay) {
    FixedText<10> field(std::string_view("AB  \0XY", 7));
    EXPECT_EQ(field.text(), "AB  ");
    FixedText<3> dtmfId(std::string_view("000\0", 4));  // one NUL longer than the field
    EXPECT_EQ(dtmfId.text(), "000");
    FixedText<16> reset(std::string_view("\0", 1));
    EXPECT_EQ(reset.text(), "");
    EXPECT_EQ(reset.units()[1], u' ');
}

TEST(FixedText, CountsCharactersNotBytes) {
    FixedText<4> field("频道名称长");
    EXPECT_EQ(field.text(), "频道名称");
    FixedText<4> shortField("频");
    EXPECT_EQ(shortField.raw(), "频   ");
}

// Look-ups compare names with textEquals instead of building text(): both must agree on every field.
TEST(FixedText, TextEqualsAgreesWithTheTextReadersSee) {
    const std::u16string fields[] = {
        u"",   u"CH1",     u"CH1  ",   u"AB  \0XY", u"  lead", u"\0AB",   u"频道名称",
        u"频道", u"\xD800" u"AB", u"A\xDC00", u"\xD83D\xDE00", u"A B",  u"   ",
    };
    const std::string candidates[] = {
        "",       "CH1",    "CH1 ",   "AB",     "AB  ",   "  lead",        "lead", std::string("AB  \0XY", 7),
        "频道名称", "频道名", "频道",   "\xEF\xBF\xBD" "AB", "A\xEF\xBF\xBD", "\xF0\x9F\x98\x80", "A B", "C",
    };
    for (const auto& units : fields) {
        FixedText<6> field;
        field.assignUnits(units);
        for (const auto& candidate : candidates) {
            EXPECT_EQ(field.textEquals(candidate), field.text() == candidate)
                << Utf16ToUtf8(units) << " / " << candidate;
        }
    }
}

TEST(CutNullStr, TrailingBlanksGoFirstThenTheNulCuts) {
    EXPECT_EQ(CutNullStr(std::string_view("AB  \0XY  ", 9)), "AB  ");
    EXPECT_EQ(CutNullStr("   "), "");
    EXPECT_EQ(TrimNullStr(std::string_view("  AB \0", 6)), "AB ");
}

// The units' text is what CutNullStr gives for the same characters: every text of up to eleven units
// of letters, blanks and NULs (trailing blanks in every count around the four compared at once).
TEST(CutNullUnits, GivesWhatCutNullStrGives) {
    constexpr char16_t kUnits[] = {u'a', u' ', u'\0'};
    for (std::size_t size = 0; size <= 11; ++size) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < size; ++i) count *= 3;
        for (std::size_t code = 0; code < count; ++code) {
            std::u16string units;
            for (std::size_t i = 0, rest = code; i < size; ++i, rest /= 3) units += kUnits[rest % 3];
            const std::string utf8 = Utf16ToUtf8(units);
            ASSERT_EQ(Utf16ToUtf8(CutNullUnits(units)), CutNullStr(utf8)) << size << " " << code;
        }
    }
}

TEST(Unicode, InvalidUtf8BecomesReplacementCharacter) {
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("a\xFF"
                                      "b")),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xE9\xA2")), "\xEF\xBF\xBD\xEF\xBF\xBD");  // cut short
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF0\x9F\x93\xBB")), "\xF0\x9F\x93\xBB");  // outside the BMP survives
}

TEST(Unicode, UnpairedSurrogatesBecomeReplacementCharacters) {
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    const Case cases[] = {
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},               // a pair
        {u"\xD800" u"AB", "\xEF\xBF\xBD" "AB"},               // a high one alone
        {u"A\xDC00", "A\xEF\xBF\xBD"},                        // a low one alone
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},        // the wrong way round
        {u"\xD83D", "\xEF\xBF\xBD"},                          // cut off at the end
        {u"a\x7F\x80\x7FF\x800\xFFFF", "a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},  // each length's edges
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.units), c.utf8) << c.utf8;
        EXPECT_TRUE(Utf16MatchesUtf8(c.units, c.utf8)) << c.utf8;
        EXPECT_FALSE(Utf16MatchesUtf8(c.units, c.utf8 + "x")) << c.utf8;
        EXPECT_FALSE(Utf16MatchesUtf8(c.units, c.utf8.substr(0, c.utf8.size() - 1))) << c.utf8;
    }
}

// Fields are converted into straight, as far as they have room: the units written must be the first
// ones of the whole conversion, for every room, also where it ends inside a pair of units.
TEST(Unicode, ConvertsIntoLimitedRoomAsTheWholeConversionBegins) {
    constexpr std::string_view kR = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        std::string utf8;
        std::u16string units;
        std::string back;  // the units in UTF-8
    };
    const Case cases[] = {
        {"", u"", ""},
        {"CH-01 \"a\"", u"CH-01 \"a\"", "CH-01 \"a\""},
        {"频道三", u"频道三", "频道三"},
        {"ab频\xF0\x9F\x98\x80" "c", u"ab频\xD83D\xDE00" u"c", "ab频\xF0\x9F\x98\x80" "c"},
        {"a\xFF\x80" "b", u"a\xFFFD\xFFFD" u"b", "a" + std::string(kR) + std::string(kR) + "b"},  // stray bytes
        {"ab\xE4\xB8", u"ab\xFFFD\xFFFD", "ab" + std::string(kR) + std::string(kR)},      // cut short
        // overlong, a surrogate
        {"\xC0\xAF\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD",
         std::string(kR) + std::string(kR) + std::string(kR) + std::string(kR) + std::string(kR)},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.units);
        EXPECT_EQ(Utf16Length(c.utf8), c.units.size());
        for (std::size_t room = 0; room <= c.units.size() + 2; ++room) {
            std::u16string out(room, u'#');
            const std::size_t written = Utf8ToUtf16(c.utf8, out);
            EXPECT_EQ(written, std::min(room, c.units.size())) << room;
            EXPECT_EQ(out.substr(0, written), c.units.substr(0, written)) << room;
            EXPECT_EQ(out.substr(written), std::u16string(room - written, u'#')) << room;
        }
        FixedText<4> field(c.utf8);
        FixedText<4> fromUnits;
        fromUnits.assignUnits(c.units);
        EXPECT_EQ(field, fromUnits);
        // A leading ASCII run and what follows it come back as they went in.
        std::string appended = "x";
        AppendUtf8(c.units, appended);
        EXPECT_EQ(appended, "x" + c.back);
    }
}

TEST(Unicode, SplitsIntoWholeCharactersAndMalformedBytesStandAlone) {
    using Parts = std::vector<std::string_view>;
    EXPECT_EQ(SplitUtf8Characters(""), Parts{});
    EXPECT_EQ(SplitUtf8Characters("a频\xF0\x9F\x93\xBB"), (Parts{"a", "频", "\xF0\x9F\x93\xBB"}));
    EXPECT_EQ(SplitUtf8Characters("\xE9\xA2"), (Parts{"\xE9", "\xA2"}));  // cut short
    EXPECT_EQ(SplitUtf8Characters("\xE9"
                                  "A\xFF"),
              (Parts{"\xE9", "A", "\xFF"}));  // no continuation, bad lead
}

}  // namespace
