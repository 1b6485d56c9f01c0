// The grids' context menu and clipboard keys on a real main window.

#include <QHeaderView>
#include <QMenu>
#include <vector>

#include "core/list_clipboard.h"
#include "core/record_access.h"
#include "main_window/commands/command_guard.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "main_window/small_codeplug.h"
#include "support/qt_wait.h"

namespace {

class FrmMainListEdit : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetUiHost(&host);
        FillSmallCodeplug(CurrentCodeplug);
        ListClipboard = ListClipboardData{};
    }
    void TearDown() override {
        ListClipboard = ListClipboardData{};
        MainWindowTest::TearDown();
    }

    QMenu* Menu() const { return window->findChild<QMenu*>("MnuListEdit"); }

    // Whether a cell of the grid row shows the text.
    bool RowShows(ListKind kind, int row, const QString& text) const {
        for (int column = 1; column < Grid(kind)->model()->columnCount(); ++column) {
            if (Cell(kind, row, column) == text) return true;
        }
        return false;
    }

    void RightClick(MainGridView* grid, int row) {
        grid->scrollTo(grid->model()->index(row - 1, 1));
        int column = 1;
        while (grid->isColumnHidden(column)) ++column;
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    }

    std::vector<bool> EnabledEntries() const {
        std::vector<bool> enabled;
        for (const char* name : {"MnuLECopy", "MnuLECut", "MnuLEPaste", "MnuLEDelete"}) {
            enabled.push_back(window->Action(name)->isEnabled());
        }
        return enabled;
    }

    void Choose(const char* entry) {
        QMenu* menu = Menu();
        WAIT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(window->Action(entry)).center());
        WAIT_TRUE(!menu->isVisible());
    }

    QtUiHost host;
};

TEST_F(FrmMainListEdit, TheContextMenuCopiesAndPastesOnTheRowUnderTheMouse) {
    Open();
    MainGridView* grid = Grid(ListKind::Channel);
    RightClick(grid, 4);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->CurrentRow(), 4);
    EXPECT_EQ(EnabledEntries(), (std::vector<bool>{true, true, false, true}));
    Choose("MnuLECopy");

    RightClick(grid, 10);
    EXPECT_EQ(grid->CurrentRow(), 10);
    EXPECT_EQ(EnabledEntries(), (std::vector<bool>{true, false, true, false}));
    Choose("MnuLEPaste");
    EXPECT_EQ(CurrentCodeplug.ChannelList[9].Name.text(), "Workshop1");
    EXPECT_TRUE(RowShows(ListKind::Channel, 10, "Workshop1"));

    RightClick(grid, 10);
    Choose("MnuLEDelete");
    EXPECT_FALSE(IsPresent(CurrentCodeplug.ChannelList[9]));
    EXPECT_FALSE(RowShows(ListKind::Channel, 10, "Workshop1"));
}

TEST_F(FrmMainListEdit, KeysCutPasteAndDeleteOnTheFocusedGridAndRedrawTheRow) {
    Open();
    Click("N2");
    MainGridView* grid = Grid(ListKind::Zone);
    grid->setFocus();
    grid->SetCurrentRow(2);
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(IsPresent(CurrentCodeplug.ZoneList[1]));
    EXPECT_FALSE(RowShows(ListKind::Zone, 2, "Country"));

    grid->SetCurrentRow(5);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    // Pasted once: the name is free again, so it stays as it was.
    EXPECT_TRUE(RowShows(ListKind::Zone, 5, "Country"));
    EXPECT_EQ(CurrentCodeplug.ZoneList[4].ID, 5);

    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_FALSE(IsPresent(CurrentCodeplug.ZoneList[4]));
    EXPECT_FALSE(RowShows(ListKind::Zone, 5, "Country"));

    // Ctrl with another modifier does nothing.
    grid->SetCurrentRow(1);
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(RowShows(ListKind::Zone, 1, "Town"));
}

TEST_F(FrmMainListEdit, TheLastGroupContactAndListsWithoutClipboardStayAsTheyAre) {
    Open();
    Click("N5");
    MainGridView* contacts = Grid(ListKind::Contact);
    RightClick(contacts, 1);
    EXPECT_EQ(EnabledEntries(), (std::vector<bool>{false, false, false, false}));
    Menu()->hide();
    QTest::keyClick(contacts, Qt::Key_Delete);
    QTest::keyClick(contacts, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(RowShows(ListKind::Contact, 1, "Dispatch"));

    // Ctrl+X removes a private contact without copying it.
    contacts->SetCurrentRow(2);
    QTest::keyClick(contacts, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(RowShows(ListKind::Contact, 2, "Alice"));

    const Codeplug before = CurrentCodeplug;
    Click("N6");
    MainGridView* roaming = Grid(ListKind::RoamingZone);
    RightClick(roaming, 1);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(EnabledEntries(), (std::vector<bool>{false, false, false, false}));
    Menu()->hide();
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V}) QTest::keyClick(roaming, key, Qt::ControlModifier);
    QTest::keyClick(roaming, Qt::Key_Delete);
    EXPECT_EQ(CurrentCodeplug, before);

    // Over the heading row nothing opens.
    QTest::mouseClick(roaming->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_FALSE(Menu()->isVisible());
}

TEST_F(FrmMainListEdit, NoEditReachesTheListsWhileAFileJobRuns) {
    Open();
    Click("N2");
    MainGridView* zones = Grid(ListKind::Zone);
    zones->setFocus();
    zones->SetCurrentRow(2);
    const Codeplug before = CurrentCodeplug;
    {
        // A save lets window events through while it writes.
        const FileJobScope saving;
        QTest::keyClick(zones, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(zones, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(zones, Qt::Key_Delete);
        zones->SetCurrentRow(5);
        QTest::keyClick(zones, Qt::Key_V, Qt::ControlModifier);
        zones->SetCurrentRow(2);
        window->Action("T_Up")->trigger();
        window->Action("T_Down")->trigger();
        EXPECT_EQ(CurrentCodeplug, before);
        EXPECT_FALSE(ListClipboard.HasData[static_cast<std::size_t>(ListKind::Zone)]);
    }
    // Once it has ended the same key works.
    QTest::keyClick(zones, Qt::Key_Delete);
    EXPECT_FALSE(IsPresent(CurrentCodeplug.ZoneList[1]));
}

}  // namespace
