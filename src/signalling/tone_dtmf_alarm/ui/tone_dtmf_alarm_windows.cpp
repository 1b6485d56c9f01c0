#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"

#include "main_window/window_dispatch.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf.h"

namespace {

constexpr int kDtmfNode = 23;
constexpr int kAlarmNode = 25;

}  // namespace

void RegisterToneDtmfAlarmWindows() {
    SetTreePage(kDtmfNode, ShowDtmfPage);
    SetTreePage(kAlarmNode, ShowAlertPage);
}
