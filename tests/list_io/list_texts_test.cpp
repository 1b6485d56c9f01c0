#include "list_io/shared/list_texts.h"

#include <gtest/gtest.h>

#include "list_io/shared/list_report_texts.h"
#include "list_io_fixture.h"

namespace {

using ListTexts = ListIoTest;

TEST_F(ListTexts, AScopeReadsEachTextOnceAndOutsideOneEveryLookupIsFresh) {
    EXPECT_EQ(ListText(20050), T(20050));
    EXPECT_EQ(ListText(60053, "OPTION"), T(60053));
    {
        const ListTextScope scope;
        EXPECT_EQ(ListText(20050), T(20050));
        dirs.programDir().write("language/english.ini", "[OTHER]\n20050=Changed\n20051=New\n[OPTION]\n20050=Option\n");
        EXPECT_EQ(ListText(20050), T(20050));  // as read at first in this scope
        EXPECT_EQ(ListText(20051), "New");     // not read before
        EXPECT_EQ(ListText(20050, "OPTION"), "Option");
        {
            const ListTextScope inner;
            EXPECT_EQ(ListText(20050), T(20050));
        }
        EXPECT_EQ(ListText(20050), T(20050));
    }
    EXPECT_EQ(ListText(20050), "Changed");
}

// An export or import reads all its texts from the state of the language file at its first text.
TEST_F(ListTexts, AScopeCheckingOnceKeepsTheFirstStateForNewTextsToo) {
    {
        const ListTextScope scope(ListTextCheck::Once);
        EXPECT_EQ(ListText(20050), T(20050));
        dirs.programDir().write("language/english.ini", "[OTHER]\n20050=Changed\n20051=New\n");
        EXPECT_EQ(ListText(20051), T(20051));  // not read before, yet from the first state
        {
            const ListTextScope inner;  // an inner scope reads through the outer one
            EXPECT_EQ(ListText(20051), T(20051));
        }
    }
    const ListTextScope next(ListTextCheck::Once);
    EXPECT_EQ(ListText(20050), "Changed");
    EXPECT_EQ(ListText(20051), "New");
}

// A file's cells compare with the memo's texts: it must answer what its scope answers, keys that share
// a slot included, and remember nothing where there is no scope to answer for.
TEST_F(ListTexts, AMemoAnswersWhatItsScopeAnswers) {
    const int32_t keys[] = {20050, 20050 + 128, 20051, 20085, 20050 + 256, 20050, 2403, 30386, 99006, 20085};
    {
        const ListTextScope scope(ListTextCheck::Once);
        const ListTextMemo memo;
        for (int round = 0; round < 2; ++round) {
            for (const int32_t key : keys) {
                SCOPED_TRACE(key);
                EXPECT_EQ(ListText(key), T(key));
                EXPECT_TRUE(IsListText(T(key), key));
                EXPECT_FALSE(IsListText(T(key) + " ", key));
                EXPECT_FALSE(IsListText(T(key + 1), key));
            }
        }
        EXPECT_EQ(ListText(60053, "OPTION"), T(60053));  // other sections go through the scope
        {
            const ListTextMemo inner;
            EXPECT_TRUE(IsListText(T(20050), 20050));
        }
        EXPECT_TRUE(IsListText(T(20051), 20051));
    }
    const ListTextMemo outside;
    EXPECT_TRUE(IsListText(T(20050), 20050));
    dirs.programDir().write("language/english.ini", "[OTHER]\n20050=Changed\n");
    EXPECT_TRUE(IsListText("Changed", 20050));
    EXPECT_EQ(ListText(20050), "Changed");
    {
        // A scope opened inside a memo made outside every scope is not answered for by that memo.
        const ListTextScope scope;
        EXPECT_EQ(ListText(20050), "Changed");
        dirs.programDir().write("language/english.ini", "[OTHER]\n20050=Again\n");
        EXPECT_TRUE(IsListText("Changed", 20050));
    }
}

// A pattern filled later reads as the text filled at once with the same parts, whatever marks the
// phrase holds (repeated, out of order, beyond its parts, a lone or doubled "%") and whatever marks the
// parts hold: those are never filled again.
TEST_F(ListTexts, APatternFilledLaterReadsAsTheTextFilledAtOnce) {
    const char* phrases[] = {
        "", "plain", "%1", "%%1", "100%", "%0%1%", "%9 %4", "%10", "%3 <%2> %1", "%2%2:%1", "a %1, b %2, c %3."};
    std::string ini = "[OTHER]\n";
    for (std::size_t i = 0; i < std::size(phrases); ++i) ini += std::to_string(99900 + i) + "=" + phrases[i] + "\n";
    ini += "99950=(%2|%1)\n";
    dirs.programDir().write("language/english.ini", ini);
    const ListTextScope scope;
    for (std::size_t i = 0; i < std::size(phrases); ++i) {
        SCOPED_TRACE(phrases[i]);
        const auto key = static_cast<int32_t>(99900 + i);
        // A fixed part, a hole, and a pattern holding two holes, one of them the same.
        const ReportPattern pattern =
            ReportPattern::Of(key, {ReportPattern("fixed %2"), ReportPattern::Hole(0),
                                    ReportPattern::Of(99950, {ReportPattern::Hole(0), ReportPattern::Hole(1)})});
        EXPECT_EQ(pattern.Filled({"line%1", "name%2"}),
                  ReportText(key, {"fixed %2", "line%1", ReportText(99950, {"line%1", "name%2"})}));
        std::string appended = "before ";
        pattern.AppendFilled(appended, {"line%1", "name%2"});
        EXPECT_EQ(appended, "before " + pattern.Filled({"line%1", "name%2"}));
        EXPECT_EQ(pattern.Filled({}), ReportText(key, {"fixed %2", "", ReportText(99950, {"", ""})}))
            << "holes left empty";
    }
}

}  // namespace
