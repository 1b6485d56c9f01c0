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

}  // namespace
