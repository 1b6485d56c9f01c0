// The main window's file, radio, settings and tool commands: the menu entries run the commands of
// main_window/commands and the window applies what they return.

#include <QAction>
#include <QCloseEvent>

#include "codeplug_file/ui/frm_show_progress.h"
#include "link/comm_session.h"
#include "link/time_check.h"
#include "link/transfer_progress.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_show_log.h"
#include "link/ui/frm_time_check.h"
#include "main_window/commands/closing.h"
#include "main_window/commands/command_guard.h"
#include "main_window/commands/file_commands.h"
#include "main_window/commands/radio_commands.h"
#include "main_window/frm_main.h"
#include "main_window/window_dispatch.h"

namespace {

// The tree node that reads the radio's embedded information.
constexpr int kRadioInformationNode = 28;
// The hidden Edit menu's entry opens what the tree's node opens.
constexpr int kOptionalSettingsNode = 20;
// The tree node of the 5-Tone editor, which its menu entry opens as well.
constexpr int kFiveToneNode = 21;

}  // namespace

void frmMain::InstallCommandWindows() {
    commandWindows_ = {
        .progress = [](QWidget* owner) -> std::unique_ptr<ProgressView> {
            return std::make_unique<FrmProgress>(owner);
        },
        .timeCheck = [](QWidget* owner) -> std::unique_ptr<TimeCheckView> {
            return std::make_unique<TimeCheckDialog>(owner);
        },
        .portDialog =
            [](QWidget* owner) {
                FrmComSet dialog(owner);
                dialog.exec();
            },
    };
    // The link asks a refused password with its dialog, a codeplug read offers the log viewer, a
    // radio-information read shows what it found, and long file operations draw their progress in
    // the window made here.
    InstallPassWordDialog();
    TransferWindows windows;
    windows.showCommLog = [] { ShowCommLogWindow(frmMain::Instance()); };
    windows.showEmbeddedInformation = [] { OpenStartupWindow(UiWindow::EmbeddedInformation, frmMain::Instance()); };
    SetTransferWindows(std::move(windows));
    InstallFileProgressWindow(this);
}

void frmMain::RegisterTreeCommands() {
    SetTreePage(kRadioInformationNode, [](QWidget*) { ReadRMGDataFromRadio(); });
}

void frmMain::SetCommandWindows(CommandWindows windows) { commandWindows_ = std::move(windows); }

void frmMain::ConnectFileAndRadioCommands() {
    connect(Action("mnuFileNew"), &QAction::triggered, this, [] { FileNew(); });
    connect(Action("mnuFileOpen"), &QAction::triggered, this, [this] {
        const OpenResult result = FileOpen();
        // The position-based zones show zone names, which the load may have changed.
        if (!result.zoneCombo.empty()) ReShow_GridData(ListKind::GpsZone);
    });
    connect(Action("mnuFileSave"), &QAction::triggered, this, [] { FileSave(); });
    connect(Action("mnuFileSaveAs"), &QAction::triggered, this, [] { FileSaveAs(); });

    connect(Action("mnuProRead"), &QAction::triggered, this, [this] { ProgramReadCommand(); });
    connect(Action("MnuProWrite"), &QAction::triggered, this, [this] { ProgramWriteCommand(); });
    connect(Action("MnuEMg"), &QAction::triggered, this, [] { ReadRMGDataFromRadio(); });
    connect(Action("MnuViewSetMode"), &QAction::triggered, this, [this] { OpenTreePage(kOptionalSettingsNode, this); });
    connect(Action("MnuView5Tone"), &QAction::triggered, this, [this] { OpenTreePage(kFiveToneNode, this); });

    connect(Action("MnuSetInit"), &QAction::triggered, this, [] { SettingsInit(); });
    connect(Action("MnuSetCom"), &QAction::triggered, this, [this] {
        // The port may not change under a running transfer.
        if (IsCommandBusy() || !commandWindows_.portDialog) return;
        commandWindows_.portDialog(this);
    });

    // The hidden Edit entries of the DTMF and alarm pages open what their tree nodes open.
    for (const auto& [entry, node] : {std::pair{"MnuViewDTMF", 23}, std::pair{"MnuViewAlert", 25}}) {
        connect(Action(entry), &QAction::triggered, this, [this, page = node] { OpenTreePage(page, this); });
    }

    connect(Action("MnuToolRec"), &QAction::triggered, this, [this] {
        if (!IsCommandBusy()) StartRecorder([this] { OpenToolWindow(ToolWindow::RecordingList, this); });
    });
    // The list and app tools read or replace the lists, which a running transfer or file job owns.
    const auto connectTool = [this](const char* entry, ToolWindow window) {
        connect(Action(entry), &QAction::triggered, this, [this, window] {
            if (!IsCommandBusy()) OpenToolWindow(window, this);
        });
    };
    connectTool("MnuToolIn", ToolWindow::ListImport);
    connectTool("MnuToolOut", ToolWindow::ListExport);
    connectTool("MnuToolMode", ToolWindow::DuplicateNameOption);
    connectTool("MnuToolExportApp", ToolWindow::AppExport);
    connectTool("MnuToolAnnex", ToolWindow::AccessoryOptions);
    // The contact columns follow the extended-function options once the page has closed, by OK or Cancel.
    connect(Action("MnuToolExtended"), &QAction::triggered, this, [this] {
        if (!IsCommandBusy() && OpenToolWindow(ToolWindow::ExtendedOptions, this)) ApplyContactColumnWidths();
    });
    connectTool("MnuToolBootImage", ToolWindow::BootImage);
    connectTool("MnuToolDefaultCH", ToolWindow::DefaultChannelEditor);
    // Shown only in factory test mode.
    connectTool("MnuHelpAutoTest", ToolWindow::ProductionExport);
    connect(Action("MnuToolUpdate"), &QAction::triggered, this,
            [] { StartExternalTool(ExternalTool::FirmwareUpdater); });
}

void frmMain::ProgramReadCommand() {
    if (!commandWindows_.progress) return;
    const std::unique_ptr<ProgressView> progress = commandWindows_.progress(this);
    ProgramRead(*progress);
}

void frmMain::ProgramWriteCommand() {
    if (!commandWindows_.progress || !commandWindows_.timeCheck) return;
    const std::unique_ptr<ProgressView> progress = commandWindows_.progress(this);
    const std::unique_ptr<TimeCheckView> timeCheck = commandWindows_.timeCheck(this);
    ProgramWrite(*progress, *timeCheck);
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (QueryCloseMainWindow() == CloseDecision::Stay) {
        event->ignore();
        return;
    }
    ReleaseOnClose();
    CloseOtherWindows();
    if (!isMinimized()) SaveWindowPosition();
    event->accept();
}
