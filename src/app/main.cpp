#include <QApplication>

#include "app_export/ui/frm_data_export.h"
#include "codeplug_file/rdt_file.h"
#include "core/startup.h"
#include "core/ui_host.h"
#include "editors/channel_plan/ui/channel_plan_editors.h"
#include "editors/digital_lists/ui/digital_list_editors.h"
#include "list_io/ui/list_io_windows.h"
#include "main_window/frm_main.h"
#include "main_window/qt_ui_host.h"
#include "main_window/window_dispatch.h"
#include "settings/ui/settings_windows.h"
#include "signalling/five_tone/ui/five_tone_windows.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "signalling/tone_dtmf_alarm/ui/qt_tone_output.h"
#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"
#include "tools/ui/tool_windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VR70M");
    QApplication::setOrganizationName("vr70m-cps");

    QtUiHost host;
    SetUiHost(&host);
    QtToneOutput toneOutput;
    SetToneOutput(&toneOutput);
    RegisterDefaultCodeplugLoader();
    // The window subsystems register their editors, pages and first-run windows here, before start-up
    // may open the first-run ones (main_window/window_dispatch.h).
    frmMain::RegisterTreeCommands();
    RegisterListIoWindows();
    RegisterDigitalListEditors();
    RegisterChannelPlanEditors();
    SetToolWindow(ToolWindow::AppExport, ShowAppExportDialog);
    RegisterSettingsWindows(PlayToneList);
    RegisterToolWindows();
    RegisterFiveToneWindows();
    RegisterToneDtmfAlarmWindows();
    RunStartup();

    int result = 0;
    {
        frmMain window;
        window.show();
        result = QApplication::exec();
    }
    RunShutdown();
    SetToneOutput(nullptr);
    SetUiHost(nullptr);
    return result;
}
