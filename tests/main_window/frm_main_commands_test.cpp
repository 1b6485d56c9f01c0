// The main window's File and Program entries and its closing, through the real window against the
// radio emulator: a read fills the grids and titles the data "new.rdt", a write reaches the radio,
// a silent radio changes nothing, and closing stays open while a change would be lost.

#include <gtest/gtest.h>

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "link/comm_session.h"
#include "link/link_test_support.h"
#include "link/link_timing.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/time_check.h"
#include "link/transfer.h"
#include "link/transfer_progress.h"
#include "link/ui/modal_driver.h"
#include "main_window/commands/file_commands.h"
#include "main_window/main_grid_model.h"
#include "main_window/main_window_radio_fixture.h"
#include "main_window/small_codeplug.h"
#include "main_window/window_dispatch.h"
#include "support/radio_emulator.h"
#include "support/qt_wait.h"

namespace {

// Scripted answers with the transfer watchdog; the notifications reach the window as the program's
// own host passes them.
class WindowUiHost : public LinkUiHost {
  public:
    void Notify(UiEvent event) override {
        LinkUiHost::Notify(event);
        frmMain* window = frmMain::Instance();
        if (window == nullptr) return;
        if (event == UiEvent::CodeplugReplaced) window->ShowListByData();
        if (event == UiEvent::TitleChanged) window->ShowTitle();
    }

    // Notes the modal window open while the transfer lets events through, and each new value of
    // its progress bar.
    void ProcessEvents() override {
        LinkUiHost::ProcessEvents();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        modalDuringTransfer = modal->objectName();
        if (auto* bar = modal->findChild<QProgressBar*>("ProgressBar1")) {
            if (barValues.empty() || barValues.back() != bar->value()) barValues.push_back(bar->value());
        }
    }

    QString modalDuringTransfer;
    std::vector<int> barValues;
};

// The time check answered OK without a window.
class ConfirmingTimeCheck : public TimeCheckView {
  public:
    std::optional<bool> AskPcTime(std::string_view, bool checked) override { return checked; }
};

class FrmMainCommands : public MainWindowRadioTest<WindowUiHost> {
  protected:
    void SetUp() override {
        MainWindowRadioTest::SetUp();
        SaveDataToFileBuf();
    }

    // The window with its own link windows: the progress window runs the transfer from its timer;
    // the time check is answered with OK.
    frmMain& OpenWithLinkWindows() { return Open(); }

    static void ConfirmTimeCheckWhenItOpens() {
        WhenModalOpens([](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "Frm_TimeCheck");
            auto* ok = dialog->findChild<QPushButton*>("CommandOK");
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
    }

    void Trigger(const char* name) {
        QAction* action = window->Action(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    // Whether a cell of the grid row shows the text.
    bool RowShows(ListKind kind, int row, const QString& text) const {
        MainGridModel* model = Grid(kind)->GridModel();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->CellText(row, column) == text) return true;
        }
        return false;
    }

    // Puts the small codeplug into the radio and starts again from a new one.
    void RadioHoldsTheSmallCodeplug() {
        FillSmallCodeplug(CurrentCodeplug);
        SaveDataToFileBuf();
        ImmediateProgress progress;
        ConfirmingTimeCheck timeCheck;
        ASSERT_TRUE(StartProgramWrite(progress, timeCheck)) << ::testing::PrintToString(Texts());
        TypedPassWord = CurrentCodeplug.RadioSet.Option.ProgramPassWord.text();
        InitAllData();
        SaveDataToFileBuf();
        CurFileName = "mine.rdt";
        IsNewFile = false;
        ui_.messages.clear();
        ui_.events.clear();
    }

    static std::string Text(int32_t key) { return GetLanguageText(key); }
};

TEST_F(FrmMainCommands, ProgramReadFillsTheGridsWithTheRadiosCodeplug) {
    RadioHoldsTheSmallCodeplug();
    OpenWithLinkWindows();
    ASSERT_FALSE(RowShows(ListKind::Channel, 4, "Workshop"));
    ASSERT_TRUE(window->windowTitle().contains("mine.rdt"));

    ui_.QueueAnswer(MsgAnswer::Ok);
    Trigger("TCommRead");

    EXPECT_EQ(Texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
    EXPECT_EQ(ui_.modalDuringTransfer, "FrmProgress");
    // The radio keeps eight bytes of a channel name.
    EXPECT_TRUE(RowShows(ListKind::Channel, 1, "Repeater"));
    EXPECT_TRUE(RowShows(ListKind::Channel, 3, QString::fromUtf8("频道 3")));
    EXPECT_TRUE(RowShows(ListKind::Channel, 4, "Workshop"));
    EXPECT_TRUE(RowShows(ListKind::Zone, 2, "Country"));
    EXPECT_TRUE(window->windowTitle().contains("new.rdt")) << window->windowTitle().toStdString();
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(CurCommKind, kCommIdle);
    // The bar climbs through each pass of the read up to its end.
    const auto between =
        std::count_if(ui_.barValues.begin(), ui_.barValues.end(), [](int v) { return v > 0 && v < 100; });
    EXPECT_GE(between, 10) << ::testing::PrintToString(ui_.barValues);
    EXPECT_EQ(*std::max_element(ui_.barValues.begin(), ui_.barValues.end()), 100);
}

TEST_F(FrmMainCommands, ProgramWriteSendsTheCodeplugToTheRadio) {
    FillSmallCodeplug(CurrentCodeplug);
    SaveDataToFileBuf();
    OpenWithLinkWindows();

    ui_.QueueAnswer(MsgAnswer::Ok);
    ConfirmTimeCheckWhenItOpens();
    Trigger("MnuProWrite");

    EXPECT_EQ(Texts().front(), Text(99106));
    EXPECT_TRUE(LastCommSucceeded()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(ui_.modalDuringTransfer, "FrmProgress");
    // Both radio IDs are marked used in the radio's bitmap, the first one's record holds its ID.
    EXPECT_EQ(radio_.Peek(kRadioIdBitmap, 1)[0] & 0x03, 0x03);
    EXPECT_NE(radio_.Peek(RadioIdAddress(0), 16), std::vector<uint8_t>(16, 0));
    EXPECT_EQ(CurCommKind, kCommIdle);
}

TEST_F(FrmMainCommands, ASilentRadioEndsTheReadWithItsFailureAndKeepsTheData) {
    SetLinkTimeScale(0.05);
    FillSmallCodeplug(CurrentCodeplug);
    SaveDataToFileBuf();
    CurFileName = "mine.rdt";
    IsNewFile = false;
    const auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    RadioEmulator::FaultRule rule;
    rule.type = 'P';
    rule.action = RadioEmulator::FaultAction::Silent;
    radio_.AddFault(rule);
    OpenWithLinkWindows();

    ui_.QueueAnswer(MsgAnswer::Ok);      // the read's confirmation
    ui_.QueueAnswer(MsgAnswer::Cancel);  // no reply: Retry or Cancel
    Trigger("mnuProRead");

    EXPECT_EQ(Texts(), (std::vector<std::string>{Text(99105), Text(2003), Text(2006)}));
    EXPECT_TRUE(CurrentCodeplug == *before);
    EXPECT_TRUE(RowShows(ListKind::Channel, 1, "Repeater A"));
    EXPECT_TRUE(window->windowTitle().contains("mine.rdt"));
    EXPECT_EQ(CurCommKind, kCommIdle);
}

TEST_F(FrmMainCommands, ClosingStaysOpenUntilNoChangeWouldBeLost) {
    OpenWithLinkWindows();
    CurrentCodeplug.ChannelList[9].Valid = 1;
    ASSERT_TRUE(IsDataChanged());

    ui_.QueueAnswer(MsgAnswer::Cancel);
    Trigger("mnuFileExit");
    EXPECT_TRUE(window->isVisible());

    // Yes on untitled data opens the save dialog; cancelling it keeps the program open.
    CurFileName = kUntitledFileName;
    IsNewFile = true;
    ui_.QueueAnswer(MsgAnswer::Yes);
    ui_.QueueFileName(std::nullopt);
    window->close();
    EXPECT_TRUE(window->isVisible());

    ui_.QueueAnswer(MsgAnswer::No);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ui_.messages.size(), 3u);
}

TEST_F(FrmMainCommands, ClosingAfterYesClosesOnceTheSaveSucceeded) {
    OpenWithLinkWindows();
    CurrentCodeplug.ChannelList[9].Valid = 1;
    const std::filesystem::path path = dirs.userDir().file("kept.rdt");

    ui_.QueueAnswer(MsgAnswer::Yes);
    ui_.QueueFileName(path.string());
    window->close();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(FrmMainCommands, OpenThroughTheMenuShowsTheFilesLists) {
    FillSmallCodeplug(CurrentCodeplug);
    const std::string path = dirs.userDir().file("small.rdt").string();
    CurFileName = path;
    IsNewFile = false;
    ui_.QueueAnswer(MsgAnswer::Ok);
    ASSERT_EQ(FileSave(), SaveOutcome::Saved);
    InitAllData();
    SaveDataToFileBuf();
    CurFileName = kUntitledFileName;
    IsNewFile = true;
    OpenWithLinkWindows();
    ASSERT_FALSE(RowShows(ListKind::Channel, 1, "Repeater A"));
    ui_.messages.clear();

    ui_.QueueFileName(path);
    Trigger("TOpenFile");

    EXPECT_EQ(Texts(), (std::vector<std::string>{"Load File OK"}));
    EXPECT_TRUE(RowShows(ListKind::Channel, 1, "Repeater A"));
    EXPECT_TRUE(RowShows(ListKind::Zone, 2, "Country"));
    EXPECT_TRUE(window->windowTitle().contains(QString::fromStdString(path))) << window->windowTitle().toStdString();
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(FrmMainCommands, NewAndSaveAsThroughTheMenusRedrawTheWindow) {
    FillSmallCodeplug(CurrentCodeplug);
    OpenWithLinkWindows();
    ASSERT_TRUE(RowShows(ListKind::Channel, 1, "Repeater A"));

    // Changed data: No to the save question, OK to the confirmation.
    ui_.QueueAnswer(MsgAnswer::No);
    ui_.QueueAnswer(MsgAnswer::Ok);
    Trigger("TNewFile");
    EXPECT_FALSE(RowShows(ListKind::Channel, 1, "Repeater A"));
    EXPECT_TRUE(window->windowTitle().contains("new.rdt"));

    const std::string path = dirs.userDir().file("saved.rdt").string();
    ui_.QueueFileName(path);
    Trigger("mnuFileSaveAs");
    EXPECT_TRUE(window->windowTitle().contains(QString::fromStdString(path))) << window->windowTitle().toStdString();
    EXPECT_FALSE(IsNewFile);
}

TEST_F(FrmMainCommands, ThePortEntryOpensThePortDialogAndNoSettingChangesWhileATransferRuns) {
    Open();
    QString opened;
    WhenModalOpens([&opened](QDialog* dialog) {
        opened = dialog->objectName();
        dialog->reject();
    });
    Trigger("TCommPort");
    EXPECT_EQ(opened, "FrmComSet");

    // The port, the band and the language stay as they are under a running transfer.
    CurCommKind = kCommReadRadioInfo;
    for (const char* entry : {"MnuSetCom", "MnuModelInfo", "MnuSetLanguage"}) {
        SCOPED_TRACE(entry);
        bool ranWithoutDialog = false;
        QTimer::singleShot(0, [&ranWithoutDialog] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a dialog opened: " << dialog->objectName().toStdString();
                dialog->reject();
                return;
            }
            ranWithoutDialog = true;
        });
        Trigger(entry);
        WAIT_TRUE(ranWithoutDialog);
    }
    CurCommKind = kCommIdle;
}

}  // namespace

namespace {

TEST_F(FrmMainCommands, ToolEntriesOpenTheirRegisteredWindowsExceptWhileATransferRuns) {
    std::vector<ToolWindow> opened;
    for (const ToolWindow tool : {ToolWindow::ListImport, ToolWindow::ListExport, ToolWindow::DuplicateNameOption,
                                  ToolWindow::AppExport, ToolWindow::BootImage, ToolWindow::ProductionExport}) {
        SetToolWindow(tool, [&opened, tool, this](QWidget* owner) {
            EXPECT_EQ(owner, window.get());
            opened.push_back(tool);
        });
    }
    Open();
    for (const char* entry :
         {"MnuToolIn", "MnuToolOut", "MnuToolMode", "MnuToolExportApp", "MnuToolBootImage", "MnuHelpAutoTest"}) {
        Trigger(entry);
    }
    EXPECT_EQ(opened,
              (std::vector<ToolWindow>{ToolWindow::ListImport, ToolWindow::ListExport, ToolWindow::DuplicateNameOption,
                                       ToolWindow::AppExport, ToolWindow::BootImage, ToolWindow::ProductionExport}));

    opened.clear();
    CurCommKind = kCommReadRadioInfo;
    for (const char* entry :
         {"MnuToolIn", "MnuToolOut", "MnuToolMode", "MnuToolExportApp", "MnuToolBootImage", "MnuHelpAutoTest"}) {
        Trigger(entry);
    }
    CurCommKind = kCommIdle;
    EXPECT_TRUE(opened.empty());
    ClearWindowOpeners();
}

}  // namespace
