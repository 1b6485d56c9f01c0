// The list import and export dialogs, the conflict log and the duplicate-name option, driven through
// the scripted UI host with preset file names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "core/config_files.h"
#include "list_io/export/list_export.h"
#include "list_io/ui/frm_conflict.h"
#include "list_io/ui/frm_export.h"
#include "list_io/ui/frm_import.h"
#include "list_io/ui/frm_tool_mode.h"
#include "list_io/ui/list_file_rows.h"
#include "list_io/ui/list_io_windows.h"
#include "list_io_fixture.h"
#include "main_window/window_dispatch.h"
#include "support/qt_wait.h"
#include "support/scripted_ui_host.h"

namespace {

using K = PortListKind;

// Runs `act` on the modal dialog named `name` once it is open; queued before it opens.
void WhenOpen(const QString& name, std::function<void(QDialog*)> act) {
    QTimer::singleShot(0, [name, act] {
        WAIT_TRUE(QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget()->objectName() == name);
        act(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    });
}

class ListDialogTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        FillListFixture(cp);
        CurrentCodeplug = cp;
    }
    void TearDown() override {
        CurrentCodeplug = Codeplug{};
        ListIoTest::TearDown();
    }

    // Chooses the file for the kind's row through its button.
    static void Choose(ListFileRows& rows, K kind, ScriptedUiHost& ui, const std::string& path) {
        ui.QueueFileName(path);
        rows.Button(kind)->click();
    }

    TempDir files;
    ScriptedUiHost ui;
};

TEST_F(ListDialogTest, ImportRowsAndFileButtons) {
    Frm_Import dialog;
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<K>(value);
        const bool hidden = value == 4 || value == 6 || value == 7 || value == 15;
        EXPECT_EQ(dialog.rows().Button(kind)->isHidden(), hidden) << value;
    }
    EXPECT_EQ(dialog.rows().Button(K::Channel)->text(), "T29110");
    EXPECT_EQ(dialog.windowTitle(), "T29100");

    Choose(dialog.rows(), K::Contact, ui, "/tmp/contacts.cgi");
    EXPECT_EQ(dialog.rows().Box(K::Contact)->text(), "/tmp/contacts.cgi");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].mode, FileDialogMode::Open);
    EXPECT_EQ(ui.fileDialogs[0].filter, "T29115 (*.CSV)|*.CSV|Down Contact List (*.cgi)|*.cgi");

    ui.QueueFileName(std::nullopt);  // a cancelled dialog keeps the box, and proposes the last name
    dialog.rows().Button(K::Contact)->click();
    EXPECT_EQ(dialog.rows().Box(K::Contact)->text(), "/tmp/contacts.cgi");
    EXPECT_EQ(ui.fileDialogs[1].proposedName, "/tmp/contacts.cgi");
}

TEST_F(ListDialogTest, ImportMergesTheChosenFilesAndCloses) {
    Codeplug changed = cp;
    changed.RadioIdList[0].Name = "Renamed";
    ASSERT_EQ(ExportListFile(changed, K::RadioId, files.file("ids.csv")).status, ListFileStatus::Written);

    Frm_Import dialog;
    Choose(dialog.rows(), K::RadioId, ui, files.file("ids.csv").string());
    dialog.findChild<QPushButton*>("Command_Import")->click();
    EXPECT_TRUE(dialog.importDone());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentCodeplug.RadioIdList[0].Name.text(), "Renamed");
    EXPECT_TRUE(ui.Showed("Import Complete!"));
}

TEST_F(ListDialogTest, AStoppedImportOffersTheLogAndStaysOpen) {
    files.write("ids.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"11\",\"A\"\r\n\"2\",\"11\",\"B\"\r\n");
    const auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    Frm_Import dialog;
    Choose(dialog.rows(), K::RadioId, ui, files.file("ids.csv").string());
    ui.QueueAnswer(MsgAnswer::Yes);  // show the log
    int rows = -1;
    WhenOpen("Frm_Conflict", [&rows](QDialog* viewer) {
        rows = static_cast<Frm_Conflict*>(viewer)->grid()->rowCount();
        viewer->accept();
    });
    dialog.findChild<QPushButton*>("Command_Import")->click();
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(dialog.importDone());
    EXPECT_EQ(CurrentCodeplug, *before);
    EXPECT_TRUE(ui.Showed("T99007"));
}

TEST_F(ListDialogTest, ExportWritesEveryFilledBoxThenASet) {
    {
        Frm_Export dialog;
        for (int value = 0; value < kPortListKindCount; ++value) {
            const bool hidden = value == 4 || value == 6 || value == 7;
            EXPECT_EQ(dialog.rows().Button(static_cast<K>(value))->isHidden(), hidden) << value;
        }
        Choose(dialog.rows(), K::Zone, ui, files.file("zones.csv").string());
        EXPECT_EQ(ui.fileDialogs.back().mode, FileDialogMode::Save);
        dialog.findChild<QPushButton*>("Command_Export")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(files.read("zones.csv").empty());
        EXPECT_TRUE(ui.Showed("Export Complete!"));
    }
    Frm_Export dialog;
    ui.QueueFileName(files.file("all.LST").string());
    ui.QueueAnswer(MsgAnswer::Yes);
    dialog.findChild<QPushButton*>("Command_List")->click();
    EXPECT_EQ(ui.fileDialogs.back().filter, "T29104 (*.LST)|*.LST");
    EXPECT_EQ(files.read("all.LST").substr(0, 4), "16\r\n");

    // The set reads back through the import dialog.
    Frm_Import import;
    ui.QueueFileName(files.file("all.LST").string());
    ui.QueueAnswer(MsgAnswer::Yes);
    import.findChild<QPushButton*>("Command_List")->click();
    EXPECT_TRUE(import.importDone());
}

// Forms of fixed rows: a window manager gives a resizable window a resize handle along its bottom
// edge, which under these forms showed as a stray frame line.
TEST_F(ListDialogTest, TheListWindowsKeepTheSizeTheirRowsNeed) {
    Frm_Import import;
    Frm_Export exportDialog;
    for (QDialog* dialog : {static_cast<QDialog*>(&import), static_cast<QDialog*>(&exportDialog)}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << dialog->objectName().toStdString();
        EXPECT_EQ(dialog->size(), dialog->sizeHint()) << dialog->objectName().toStdString();
    }
}

TEST(ListSetExtension, ANameWithoutAnExtensionGetsLst) {
    const std::pair<const char*, const char*> cases[] = {
        {"myset", "myset.LST"},       {"/home/u/lists.v2/myset", "/home/u/lists.v2/myset.LST"},
        {"all.LST", "all.LST"},       {"all.lst", "all.lst"},
        {"backup.txt", "backup.txt"},
    };
    for (const auto& [name, index] : cases) EXPECT_EQ(WithListSetExtension(name), index) << name;
}

// The index the import's file dialog shows, beside list files that keep ".CSV".
TEST_F(ListDialogTest, ASetSavedWithoutAnExtensionGetsLst) {
    Frm_Export dialog;
    ui.QueueFileName(files.file("myset").string());
    ui.QueueAnswer(MsgAnswer::Yes);
    dialog.findChild<QPushButton*>("Command_List")->click();
    EXPECT_FALSE(std::filesystem::exists(files.file("myset")));
    EXPECT_EQ(files.read("myset.LST").substr(0, 4), "16\r\n");
    for (const auto& name : FolderEntries(files.path())) {
        EXPECT_TRUE(name == "myset.LST" || name.ends_with(".CSV")) << name;
    }
}

// The save dialog asks before replacing the file it was given; "myset" names "myset.LST" only once the
// extension is added, so the replace question is asked then, and No writes nothing.
TEST_F(ListDialogTest, ASetNamedWithoutItsExtensionAsksBeforeReplacingTheIndex) {
    files.write("myset.LST", "old");
    {
        Frm_Export dialog;
        ui.QueueFileName(files.file("myset").string());
        ui.QueueAnswer(MsgAnswer::No);  // keep the set there
        dialog.findChild<QPushButton*>("Command_List")->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "myset.LST already exists. Do you want to replace it?");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_EQ(FolderEntries(files.path()), std::vector<std::string>{"myset.LST"});
        EXPECT_EQ(files.read("myset.LST"), "old");
    }
    ui.messages.clear();
    Frm_Export dialog;
    ui.QueueFileName(files.file("myset").string());
    ui.QueueAnswer(MsgAnswer::Yes);  // replace it
    ui.QueueAnswer(MsgAnswer::Yes);  // export the set
    dialog.findChild<QPushButton*>("Command_List")->click();
    EXPECT_EQ(files.read("myset.LST").substr(0, 4), "16\r\n");
    // A name given whole was asked about by the file dialog itself.
    ui.messages.clear();
    Frm_Export again;
    ui.QueueFileName(files.file("myset.LST").string());
    ui.QueueAnswer(MsgAnswer::Yes);  // export the set
    again.findChild<QPushButton*>("Command_List")->click();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages[0].buttons, MsgButtons::YesNoDefaultNo);
}

TEST_F(ListDialogTest, ToolModeShowsTheSettingAndSavesIt) {
    AllowSameName = 1;
    {
        Frm_ToolMode dialog;
        EXPECT_TRUE(dialog.check()->isChecked());
        dialog.check()->setChecked(false);
        dialog.findChild<QPushButton*>("CommandOK")->click();
    }
    EXPECT_EQ(AllowSameName, 0);
    EXPECT_EQ(ReadMySetupValue(kSameNameKey), "0");
    EXPECT_TRUE(ui.messages.empty());

    // Start-up opens it through the registered window.
    RegisterListIoWindows();
    WhenOpen("Frm_ToolMode", [](QDialog* dialog) {
        static_cast<Frm_ToolMode*>(dialog)->check()->setChecked(true);
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    EXPECT_TRUE(OpenStartupWindow(UiWindow::DuplicateNameOption, nullptr));
    EXPECT_EQ(AllowSameName, 1);
    EXPECT_EQ(ReadMySetupValue(kSameNameKey), "1");
    ClearWindowOpeners();

    // A file that cannot be written is reported; the value holds for the run.
    std::filesystem::remove(dirs.userDir().file(std::string(kMySetupFile)));
    std::filesystem::create_directories(dirs.userDir().file(std::string(kMySetupFile)));
    Frm_ToolMode failing;
    failing.check()->setChecked(false);
    failing.findChild<QPushButton*>("CommandOK")->click();
    EXPECT_EQ(AllowSameName, 0);
    EXPECT_TRUE(ui.Showed("mysetup.ini"));
}

}  // namespace
