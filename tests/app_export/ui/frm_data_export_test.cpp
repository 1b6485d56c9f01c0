#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app_export/app_db_export.h"
#include "app_export/app_db_schema.h"
#include "app_export/app_export_fixture.h"
#include "app_export/ui/frm_data_export.h"
#include "core/ui/missing_keys.h"
#include "support/sample_codeplug.h"
#include "support/qt_wait.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> TableNames(const fs::path& file) {
    std::vector<std::string> names;
    for (const auto& row : Query(file,
                                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                                 "'sqlite_sequence' ORDER BY name")) {
        names.push_back(std::get<std::string>(row[0]));
    }
    return names;
}

std::vector<std::string> ExpectedTableNames() {
    std::vector<std::string> names;
    for (const auto& table : AppDbTables()) names.emplace_back(table.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A scripted host that looks at the target file when the success message shows, and can act on the
// dialog while the export lets events through.
class WatchingUiHost : public ScriptedUiHost {
  public:
    explicit WatchingUiHost(fs::path file) : file_(std::move(file)) {}
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
        if (text == kAppExportDoneText && fs::exists(file_)) contactsAtMessage = CountRows(file_, "DigiContactData");
        return ScriptedUiHost::ShowMessage(text, buttons, icon, title);
    }
    void ProcessEvents() override {
        ScriptedUiHost::ProcessEvents();
        if (duringExport) duringExport();
    }

    int64_t contactsAtMessage = -1;
    std::function<void()> duringExport;

  private:
    fs::path file_;
};

class FrmDataExportTest : public AppExportTest {
  protected:
    void Open() {
        dialog = std::make_unique<frm_dataExport>(*cp);
        button = dialog->findChild<QPushButton*>("cmdCommand1");
        bar = dialog->findChild<QProgressBar*>("ProgressBar1");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, [this](int value) { progress.push_back(value); });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    std::unique_ptr<frm_dataExport> dialog;
    QPushButton* button = nullptr;
    QProgressBar* bar = nullptr;
    std::vector<int> progress;
};

TEST_F(FrmDataExportTest, CaptionsInEveryLanguage) {
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        StartRecordingMissingKeys();
        frm_dataExport window(*cp);
        StopRecordingMissingKeys();
        EXPECT_TRUE(MissingKeys().empty());
        EXPECT_EQ(window.objectName(), "frm_dataExport");
        EXPECT_EQ(window.windowTitle().toStdString(), GetLanguageText(3200, "OTHER"));
        EXPECT_EQ(window.findChild<QPushButton*>("cmdCommand1")->text().toStdString(), GetLanguageText(3201, "OTHER"));
        const auto* progressBar = window.findChild<QProgressBar*>("ProgressBar1");
        EXPECT_EQ(progressBar->value(), 0);
        EXPECT_EQ(progressBar->maximum(), 100);
    }
    SetLanguage(1);
    EXPECT_EQ(frm_dataExport(*cp).windowTitle(), "Export Data to App");
}

TEST_F(FrmDataExportTest, ExportWritesTheChosenFileAndReportsOnceItIsInPlace) {
    FillCodeplug(*cp);
    WatchingUiHost host(DbFile());
    host.QueueFileName(DbFile().string());
    Open();
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(host.fileDialogs[0].mode, FileDialogMode::Save);
    EXPECT_EQ(host.fileDialogs[0].filter, " (*.db3)|*.db3");
    EXPECT_EQ(host.fileDialogs[0].proposedName, "");

    EXPECT_EQ(TableNames(DbFile()), ExpectedTableNames());
    EXPECT_EQ(TableNames(DbFile()).size(), 44u);
    EXPECT_EQ(CountRows(DbFile(), "ChannelData"), 256);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kAppExportDoneText);
    EXPECT_EQ(host.contactsAtMessage, 1000);  // the file was complete when the message showed

    // The bar follows the stages of the rows, each shown with events let through.
    EXPECT_EQ(progress,
              (std::vector<int>{20, 21, 23, 24, 26, 29, 59, 61, 62, 63, 64, 65, 70, 72, 76, 78, 81, 86, 91, 96}));
    EXPECT_EQ(host.processEventsCalls, static_cast<int>(progress.size()));
    EXPECT_EQ(bar->value(), 96);

    // The dialog stays open and exports again from scratch.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(button->isEnabled());
    host.QueueFileName(DbFile("second.db3").string());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(CountRows(DbFile("second.db3"), "g_callList"), CountRows(DbFile(), "g_callList"));
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(FrmDataExportTest, CancelledSaveDialogWritesNothingAndSaysNothing) {
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
        ui.QueueFileName(answer);
        Open();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(progress.empty());
        EXPECT_TRUE(FolderEntries(files.path()).empty());
        EXPECT_TRUE(dialog->isVisible());
        ui.fileDialogs.clear();
    }
}

TEST_F(FrmDataExportTest, UnwritableTargetIsReportedAndTheOldFileStays) {
    const std::string failureText = GetLanguageText(99126);
    ASSERT_FALSE(failureText.empty());
    files.write("old.db3", "the earlier export");
    files.write("app.db3/old.db3", "a folder where the file should go, with an old file inside");
    fs::create_directories(DbFile("locked"));
    files.write("locked/app.db3", "the earlier export in a folder that cannot be written");
    fs::permissions(DbFile("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const bool lockedHolds = access(DbFile("locked").c_str(), W_OK) != 0;  // not for a superuser

    const struct {
        const char* name;
        fs::path target;
        const char* old;
    } cases[] = {
        {"folder in the way", DbFile("app.db3"), "app.db3/old.db3"},
        {"a file where the folder should be", DbFile("old.db3/app.db3"), "old.db3"},
        {"folder that cannot be written", DbFile("locked/app.db3"), "locked/app.db3"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "folder that cannot be written" && !lockedHolds) continue;
        const std::string before = files.read(c.old);
        ui.messages.clear();
        ui.QueueFileName(c.target.string());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(failureText), std::string::npos);
        EXPECT_FALSE(ui.Showed(kAppExportDoneText));
        EXPECT_EQ(files.read(c.old), before);
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(FolderEntries(files.path()), (std::vector<std::string>{"app.db3", "locked", "old.db3"}));
    EXPECT_EQ(FolderEntries(DbFile("locked")), (std::vector<std::string>{"app.db3"}));
    fs::permissions(DbFile("locked"), fs::perms::owner_all);
}

TEST_F(FrmDataExportTest, NothingClosesTheDialogWhileTheExportRuns) {
    WatchingUiHost host(DbFile());
    host.QueueFileName(DbFile().string());
    Open();
    bool openThroughout = true;
    bool buttonOff = true;
    host.duringExport = [&] {
        dialog->reject();
        dialog->close();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        openThroughout = openThroughout && dialog->isVisible();
        buttonOff = buttonOff && !button->isEnabled();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(openThroughout);
    EXPECT_TRUE(buttonOff);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(TableNames(DbFile()).size(), 44u);

    host.duringExport = nullptr;
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FrmDataExportTest, EntryPointOpensTheDialogModallyOnTheCurrentCodeplug) {
    const auto saved = std::make_unique<Codeplug>(CurrentCodeplug);
    CurrentCodeplug.ChannelList[0].Valid = 1;
    CurrentCodeplug.ChannelList[0].Name = std::string("Entry");
    QWidget owner;
    ui.QueueFileName(DbFile().string());
    QWidget* parentSeen = nullptr;
    QTimer::singleShot(0, [&] {
        WAIT_TRUE(QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget()->objectName() == "frm_dataExport");
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        parentSeen = modal->parentWidget();
        modal->findChild<QPushButton*>("cmdCommand1")->click();
        modal->reject();
    });
    ShowAppExportDialog(&owner);
    CurrentCodeplug = *saved;
    EXPECT_EQ(parentSeen, &owner);
    EXPECT_EQ(Query(DbFile(), "SELECT Name FROM ChannelData"), (std::vector<DbRow>{{std::string("Entry")}}));
    EXPECT_TRUE(ui.Showed(kAppExportDoneText));
}

}  // namespace
