#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"

#include "main_window/main_tree.h"
#include "main_window/window_dispatch.h"
#include "signalling/tone_dtmf_alarm/ui/frm_2tone.h"

void ShowTwoTonePage(QWidget* parent) {
    Frm2Tone dialog(parent);
    dialog.exec();
}

void RegisterToneDtmfAlarmWindows() { SetTreePage(kTwoToneNode, ShowTwoTonePage); }
