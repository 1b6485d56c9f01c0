// The main window's navigation: tree clicks, the editor and page dispatch, grid refills and the
// zone order buttons.

#include <QToolBar>

#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/rdt_file.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "main_window/small_codeplug.h"
#include "support/qt_wait.h"

namespace {

using FrmMainGrid = MainWindowTest;

// Grid row `row` (1-based) of the grid, column 1 or the first shown one.
QPoint CellCentre(MainGridView* grid, int row) {
    int column = 1;
    while (grid->isColumnHidden(column)) ++column;
    return grid->visualRect(grid->model()->index(row - 1, column)).center();
}

// As the window system delivers one: a click, then the double-click event.
void DoubleClick(MainGridView* grid, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row));
}

TEST_F(FrmMainGrid, AListNodeShowsAndRefillsItsGridGroupNodesDoNothing) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");
    CurrentCodeplug.ContactList[1].Name = "Carol";

    Click("N5");
    EXPECT_EQ(CurListKind, ListKind::Contact);
    EXPECT_TRUE(Grid(ListKind::Contact)->isVisible());
    EXPECT_FALSE(Grid(ListKind::Channel)->isVisible());
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Carol");

    CurrentCodeplug.ContactList[1].Name = "Dave";
    for (const char* group : {"NR", "NP", "ND", "NA"}) {
        Click(group);
        EXPECT_EQ(CurListKind, ListKind::Contact) << group;
        EXPECT_TRUE(Grid(ListKind::Contact)->isVisible()) << group;
    }
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Carol");
}

// A record gone from the list leaves its row blank on the next fill, row number kept; filled again, the
// row shows it again.
TEST_F(FrmMainGrid, ARecordRemovedLeavesItsRowBlankAndItsNumber) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    const DigiContactData alice = CurrentCodeplug.ContactList[1];
    ASSERT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");
    const QString number = Cell(ListKind::Contact, 2, 0);
    ASSERT_FALSE(number.isEmpty());

    CurrentCodeplug.ContactList[1] = DigiContactData{};
    Click("N5");
    for (int column = 1; column < Grid(ListKind::Contact)->model()->columnCount(); ++column) {
        EXPECT_EQ(Cell(ListKind::Contact, 2, column), "") << column;
    }
    EXPECT_EQ(Cell(ListKind::Contact, 2, 0), number);

    CurrentCodeplug.ContactList[1] = alice;
    Click("N5");
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");
}

// The keyboard moves through the tree as the mouse does: a list node reached by a key shows its grid;
// a page node waits for Enter, so that the arrows can pass it.
TEST_F(FrmMainGrid, TheTreeAnswersTheKeyboardAsTheMouse) {
    std::vector<int> opened;
    SetTreePage(20, [&opened](QWidget*) { opened.push_back(20); });
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    QTreeWidget* tree = window->tvTreeView();
    const auto key = [tree] { return tree->currentItem()->data(0, Qt::UserRole).toString(); };

    Click("N0");
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(key(), "N2");
    EXPECT_EQ(CurListKind, ListKind::Zone);
    EXPECT_TRUE(Grid(ListKind::Zone)->isVisible());
    EXPECT_FALSE(Grid(ListKind::Channel)->isVisible());
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(CurListKind, ListKind::Channel);
    EXPECT_TRUE(Grid(ListKind::Channel)->isVisible());

    // A page node: passed over by the arrows, opened by Enter.
    QTreeWidgetItem* page = Node("N20");
    ASSERT_NE(page, nullptr);
    for (QTreeWidgetItem* parent = page->parent(); parent != nullptr; parent = parent->parent()) parent->setExpanded(true);
    tree->setCurrentItem(tree->itemAbove(page));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(key(), "N20");
    EXPECT_TRUE(opened.empty());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(opened, (std::vector<int>{20}));
    EXPECT_EQ(key(), "N20");

    // Enter on a list node shows its grid as a click does.
    tree->setCurrentItem(Node("N5"));
    QTest::keyClick(tree, Qt::Key_Enter);
    EXPECT_EQ(CurListKind, ListKind::Contact);
    EXPECT_TRUE(Grid(ListKind::Contact)->isVisible());
}

TEST_F(FrmMainGrid, TheAesNodeShowsTheAesKeyGridWithItsRowNumbers) {
    CurrentCodeplug.AesKeyList[0].key_id = 7;
    Open();
    Click("N30");
    EXPECT_EQ(CurListKind, ListKind::AesKey);
    EXPECT_TRUE(Grid(ListKind::AesKey)->isVisible());
    EXPECT_EQ(Cell(ListKind::AesKey, 1, 0), "1");
    EXPECT_EQ(Cell(ListKind::AesKey, 255, 0), "255");
}

// Like the other cells, the row numbers hold until the grid is renumbered: those of kind 17 follow the
// sub-list current then, not a later change of it.
TEST_F(FrmMainGrid, RowNumbersChangeOnlyWhenTheGridIsRenumbered) {
    Open();
    EXPECT_EQ(Cell(ListKind::Unused17, 1, 0), "1");
    CurSubList = 2;
    EXPECT_EQ(Cell(ListKind::Unused17, 1, 0), "1");
    Grid(ListKind::Unused17)->GridModel()->WriteRowNumbers();
    EXPECT_EQ(Cell(ListKind::Unused17, 1, 0), "40001");
    CurSubList = 0;
    EXPECT_EQ(Cell(ListKind::Unused17, 1, 0), "40001");
    EXPECT_EQ(Cell(ListKind::Channel, 256, 0), "256");
}

TEST_F(FrmMainGrid, PageNodesOpenTheirRegisteredWindowAndOthersNothing) {
    std::vector<int> opened;
    QWidget* owner = nullptr;
    for (const int page : {20, 26, 28}) {
        SetTreePage(page, [&opened, &owner, page](QWidget* parent) {
            opened.push_back(page);
            owner = parent;
        });
    }
    Open();
    for (const char* key : {"N20", "N21", "N22", "N23", "N25", "N26", "N27", "N28"}) Click(key);
    EXPECT_EQ(opened, (std::vector<int>{20, 26, 28}));
    EXPECT_EQ(owner, window.get());
    EXPECT_EQ(CurListKind, ListKind::Channel);
    EXPECT_TRUE(Grid(ListKind::Channel)->isVisible());
}

TEST_F(FrmMainGrid, DoubleClickAndEnterOpenTheEditorOnTheRowAndRedrawTheLastRowEdited) {
    FillSmallCodeplug(CurrentCodeplug);
    struct Seen {
        ListKind kind;
        int32_t row;
    };
    std::vector<Seen> seen;
    // An editor that edits its record, then moves on with Next and edits that one without redrawing.
    SetGridEditor(ListKind::Contact, [&seen](QWidget*) {
        const auto kind = CurListKind;
        const auto row = CurListRow[static_cast<std::size_t>(kind)];
        seen.push_back({kind, row});
        CurrentCodeplug.ContactList[static_cast<std::size_t>(row) - 1].Name = "Edited";
        CurListRow[static_cast<std::size_t>(kind)] = row + 1;
        CurrentCodeplug.ContactList[static_cast<std::size_t>(row)].Name = "Next";
    });
    Open();
    Click("N5");
    MainGridView* grid = Grid(ListKind::Contact);
    DoubleClick(grid, 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, ListKind::Contact);
    EXPECT_EQ(seen[0].row, 2);
    EXPECT_EQ(CurListCol[5], grid->currentIndex().column());
    // Row 3, the last one edited, is redrawn; row 2 only by the editor itself, which this one did not.
    EXPECT_EQ(Cell(ListKind::Contact, 3, 3), "Next");
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");

    grid->setCurrentIndex(grid->model()->index(3, 3));
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].row, 4);
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FrmMainGrid, AGridWithoutEditorOpensNothing) {
    FillSmallCodeplug(CurrentCodeplug);
    int opened = 0;
    SetGridEditor(ListKind::Channel, [&opened](QWidget*) { ++opened; });
    Open();
    Click("N7");
    MainGridView* grid = Grid(ListKind::RoamingChannel);
    DoubleClick(grid, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(CurListKind, ListKind::RoamingChannel);
}

TEST_F(FrmMainGrid, ShowGridRowRedrawsOneRowAndReShowGridDataTheWholeGrid) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    CurrentCodeplug.ContactList[0].Name = "One";
    CurrentCodeplug.ContactList[1].Name = "Two";
    window->ShowGridRow(ListKind::Contact, 1);
    EXPECT_EQ(Cell(ListKind::Contact, 1, 3), "One");
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");
    window->ShowGridRow(ListKind::Contact, 0);
    window->ShowGridRow(ListKind::Contact, 1001);
    window->ReShow_GridData(ListKind::Contact);
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Two");
    // Deleted: the row empties.
    CurrentCodeplug.ContactList[1].Valid = 0;
    window->ShowGridRow(ListKind::Contact, 2);
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "");
    EXPECT_EQ(Cell(ListKind::Contact, 2, 0), "2");
}

TEST_F(FrmMainGrid, NewRetitlesTheWindowAndRefillsEveryGrid) {
    QtUiHost host;
    SetUiHost(&host);
    FillSmallCodeplug(CurrentCodeplug);
    CurFileName = "/home/user/site.rdt";
    IsNewFile = false;
    Open();
    EXPECT_EQ(window->windowTitle(), "VR70M[VR70MUHF:UHF{400 - 480 MHz}][File:/home/user/site.rdt]");
    EXPECT_EQ(Cell(ListKind::Zone, 1, 3), "Town");

    ResetData();
    EXPECT_EQ(window->windowTitle(), "VR70M[VR70MUHF:UHF{400 - 480 MHz}][File:new.rdt]");
    EXPECT_EQ(Cell(ListKind::Zone, 1, 3), Q(CurrentCodeplug.ZoneList[0].ZoneName.text()));
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "");
}

class FrmMainZones : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        FillSmallCodeplug(CurrentCodeplug);
        // Every list that points at zones names zones 1 and 2 (0-based).
        CurrentCodeplug.RadioSet.Option.Work_Zone1 = 1;
        CurrentCodeplug.GpsZoneList[0].Zone = 1;
        CurrentCodeplug.GpsZoneList[1].Zone = 2;
    }

    void Select(int row) {
        MainGridView* grid = Grid(ListKind::Zone);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row));
        ASSERT_EQ(grid->CurrentRow(), row);
    }

    void Press(const char* button) {
        auto* toolBar = window->findChild<QToolBar*>("tbToolBar");
        QWidget* widget = toolBar->widgetForAction(window->Action(button));
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
};

TEST_F(FrmMainZones, UpAndDownMoveTheZoneAndEveryReferenceFollows) {
    Open();
    Click("N2");
    Select(3);
    Press("T_Up");
    const auto& zones = CurrentCodeplug.ZoneList;
    EXPECT_EQ(zones[1].ZoneName.text(), "区域 3");
    EXPECT_EQ(zones[2].ZoneName.text(), "Country");
    EXPECT_EQ(zones[1].ID, 2);
    EXPECT_EQ(zones[2].ID, 3);
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.Work_Zone1, 2);
    EXPECT_EQ(CurrentCodeplug.ScanLists[0].Members.Zone_Index[1], 2);
    EXPECT_EQ(CurrentCodeplug.ScanLists[0].Members.Zone_Index[2], 1);
    EXPECT_EQ(CurrentCodeplug.GpsZoneList[0].Zone, 2);
    EXPECT_EQ(CurrentCodeplug.GpsZoneList[1].Zone, 1);
    EXPECT_EQ(Cell(ListKind::Zone, 2, 3), "区域 3");
    EXPECT_EQ(Cell(ListKind::Zone, 3, 3), "Country");
    EXPECT_EQ(Cell(ListKind::Zone, 2, 0), "2");
    EXPECT_EQ(Grid(ListKind::Zone)->CurrentRow(), 2);

    Press("T_Down");
    EXPECT_EQ(zones[1].ZoneName.text(), "Country");
    EXPECT_EQ(zones[2].ZoneName.text(), "区域 3");
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.Work_Zone1, 1);
    EXPECT_EQ(Grid(ListKind::Zone)->CurrentRow(), 3);
    EXPECT_EQ(Cell(ListKind::Zone, 3, 3), "区域 3");
}

TEST_F(FrmMainZones, UpOnTheFirstRowAndDownOnTheLastDoNothing) {
    Open();
    Click("N2");
    const auto before = CurrentCodeplug.ZoneList;
    Select(1);
    Press("T_Up");
    EXPECT_EQ(CurrentCodeplug.ZoneList, before);
    EXPECT_EQ(Grid(ListKind::Zone)->CurrentRow(), 1);
    window->resize(900, 900);
    Grid(ListKind::Zone)->scrollToBottom();
    Select(16);
    Press("T_Down");
    EXPECT_EQ(CurrentCodeplug.ZoneList, before);
    EXPECT_EQ(Grid(ListKind::Zone)->CurrentRow(), 16);
}

TEST_F(FrmMainZones, AMoveOutOfSightBringsTheRowBackIntoView) {
    Open();
    window->resize(800, 260);
    Click("N2");
    MainGridView* grid = Grid(ListKind::Zone);
    WAIT_TRUE(grid->rowViewportPosition(15) > grid->viewport()->height());
    Select(1);
    // The zone travels down past the visible rows; the grid follows it.
    for (int i = 0; i < 12; ++i) Press("T_Down");
    EXPECT_EQ(grid->CurrentRow(), 13);
    EXPECT_EQ(CurrentCodeplug.ZoneList[12].ZoneName.text(), "Town");
    const int top = grid->rowViewportPosition(12);
    EXPECT_GE(top, 0);
    EXPECT_LE(top + grid->rowHeight(12), grid->viewport()->height());
}

TEST_F(FrmMainGrid, ActivationRedrawsTheZoneNamesOfTheGeofenceGrid) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    EXPECT_EQ(Cell(ListKind::GpsZone, 1, 2).trimmed(), "Country");
    CurrentCodeplug.ZoneList[1].ZoneName = "Hills";
    QWidget other;
    other.show();
    other.activateWindow();
    WAIT_TRUE(other.isActiveWindow());
    window->activateWindow();
    WAIT_TRUE(window->isActiveWindow());
    WAIT_EQ(Cell(ListKind::GpsZone, 1, 2).trimmed(), QString("Hills"));
}

}  // namespace
