#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"

#include "main_window/main_tree.h"
#include "main_window/window_dispatch.h"
#include "signalling/tone_dtmf_alarm/ui/frm_2tone.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf.h"

namespace {

constexpr int kDtmfNode = 23;
constexpr int kAlarmNode = 25;

}  // namespace

void ShowTwoTonePage(QWidget* parent) {
    Frm2Tone dialog(parent);
    dialog.exec();
}

void RegisterToneDtmfAlarmWindows() {
    SetTreePage(kTwoToneNode, ShowTwoTonePage);
    SetTreePage(kDtmfNode, ShowDtmfPage);
    SetTreePage(kAlarmNode, ShowAlertPage);
}
