#include "list_io/list_texts.h"

#include <gtest/gtest.h>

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

}  // namespace
