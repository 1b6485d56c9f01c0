#include "app/app_windows.h"

#include "app_export/ui/frm_data_export.h"
#include "editors/channel_plan/ui/channel_plan_editors.h"
#include "editors/digital_lists/ui/digital_list_editors.h"
#include "list_io/ui/list_io_windows.h"
#include "main_window/frm_main.h"
#include "main_window/window_dispatch.h"
#include "settings/ui/settings_windows.h"
#include "signalling/five_tone/ui/five_tone_windows.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"
#include "tools/ui/tool_windows.h"

void RegisterAppWindows() {
    frmMain::RegisterTreeCommands();
    RegisterListIoWindows();
    RegisterDigitalListEditors();
    RegisterChannelPlanEditors();
    SetToolWindow(ToolWindow::AppExport, ShowAppExportDialog);
    RegisterSettingsWindows(PlayToneList);
    RegisterToolWindows();
    RegisterFiveToneWindows();
    RegisterToneDtmfAlarmWindows();
}
