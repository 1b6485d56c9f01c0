// The list dialogs opened from the main window's Tools menu: a set exported through Frm_Export and
// imported through Frm_Import into a new codeplug shows its lists in the main window's grids.

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "list_io/ui/list_io_windows.h"
#include "main_window/main_grid_model.h"
#include "main_window/main_window_fixture.h"
#include "main_window/small_codeplug.h"
#include "support/scripted_ui_host.h"
#include "support/qt_wait.h"

namespace {

// Scripted answers; the grid notifications reach the window as the program's own host passes them.
class WindowUiHost : public ScriptedUiHost {
  public:
    void Notify(UiEvent event) override {
        ScriptedUiHost::Notify(event);
        if (frmMain* window = frmMain::Instance(); window != nullptr && event == UiEvent::CodeplugReplaced) {
            window->ShowListByData();
        }
    }
    void RefreshGrid(ListKind kind) override {
        ScriptedUiHost::RefreshGrid(kind);
        if (frmMain* window = frmMain::Instance()) window->ReShow_GridData(kind);
    }
};

class ListImportGrid : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        RegisterListIoWindows();
    }

    // Runs `act` on the modal dialog named `name` once the menu entry has opened it.
    void UseMenuDialog(const char* entry, const QString& name, std::function<void(QDialog*)> act) {
        bool used = false;
        QTimer::singleShot(0, [&used, name, act] {
            WAIT_TRUE(QApplication::activeModalWidget() != nullptr &&
                        QApplication::activeModalWidget()->objectName() == name);
            used = true;
            act(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        });
        QAction* action = window->Action(entry);
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
        EXPECT_TRUE(used) << entry;
    }

    // Whether some cell of the grid shows the text.
    bool GridShows(ListKind kind, const QString& text) const {
        MainGridModel* model = Grid(kind)->GridModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->CellText(row, column) == text) return true;
            }
        }
        return false;
    }

    TempDir files;
    WindowUiHost ui;
};

TEST_F(ListImportGrid, ASetExportedAndImportedThroughTheToolsMenuFillsTheGrids) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    Click("N5");
    ASSERT_EQ(CurListKind, ListKind::Contact);
    const std::string set = files.file("all.LST").string();

    UseMenuDialog("MnuToolOut", "Frm_Export", [&](QDialog* dialog) {
        ui.QueueFileName(set);
        ui.QueueAnswer(MsgAnswer::Yes);
        dialog->findChild<QPushButton*>("Command_List")->click();
    });
    EXPECT_TRUE(ui.Showed("Export Complete!"));

    InitAllData();
    window->ShowListByData();
    const struct {
        ListKind kind;
        const char* name;
    } shown[] = {{ListKind::Contact, "Alice"},
                 {ListKind::Channel, "Site DMR"},
                 {ListKind::Zone, "Country"},
                 {ListKind::RadioId, "Radio 2"},
                 {ListKind::ScanList, "All"}};
    for (const auto& s : shown) EXPECT_FALSE(GridShows(s.kind, s.name)) << s.name;

    UseMenuDialog("MnuToolIn", "Frm_Import", [&](QDialog* dialog) {
        ui.QueueFileName(set);
        ui.QueueAnswer(MsgAnswer::Yes);
        dialog->findChild<QPushButton*>("Command_List")->click();
    });
    EXPECT_TRUE(ui.Showed("Import Complete!"));
    // The current list is redrawn at once, the others when the dialog has closed.
    ASSERT_FALSE(ui.refreshedGrids.empty());
    EXPECT_EQ(ui.refreshedGrids.back(), ListKind::Contact);
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");
    for (const auto& s : shown) EXPECT_TRUE(GridShows(s.kind, s.name)) << s.name;
}

}  // namespace
