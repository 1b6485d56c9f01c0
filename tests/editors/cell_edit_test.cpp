// The in-place cell editor's rules: its text goes to the cell it was opened on, once, and not at all
// after Escape.

#include "editors/cell_edit.h"

#include <gtest/gtest.h>

namespace {

TEST(CellEditTest, ACommitTakesTheCellItWasOpenedOnOnceAndEscapeTakesNone) {
    CellEdit edit;
    EXPECT_EQ(edit.Close(), std::nullopt);  // none opened yet
    EXPECT_EQ(edit.Last(), (GridCell{0, 0}));

    edit.Open({11, 1});
    EXPECT_TRUE(edit.IsOpenOn({11, 1}));
    EXPECT_FALSE(edit.IsOpenOn({12, 1}));
    EXPECT_EQ(edit.Close(), (GridCell{11, 1}));
    EXPECT_EQ(edit.Close(), std::nullopt);  // a second commit of the same edit gives nothing
    EXPECT_EQ(edit.Last(), (GridCell{11, 1}));

    edit.Open({24, 3});
    EXPECT_TRUE(edit.Drop());
    EXPECT_FALSE(edit.IsOpen());
    EXPECT_EQ(edit.Close(), std::nullopt);  // dropped: nothing for any cell
    EXPECT_FALSE(edit.Drop());
    EXPECT_EQ(edit.Last(), (GridCell{24, 3}));
}

TEST(CellEditTest, EnterGoesDownAColumnAndStaysOnTheLastRow) {
    EXPECT_EQ(CellBelow({1, 2}, 32), (GridCell{2, 2}));
    EXPECT_EQ(CellBelow({31, 1}, 32), (GridCell{32, 1}));
    EXPECT_EQ(CellBelow({32, 1}, 32), (GridCell{32, 1}));
    EXPECT_EQ(CellBelow({1, 1}, 1), (GridCell{1, 1}));
}

}  // namespace
