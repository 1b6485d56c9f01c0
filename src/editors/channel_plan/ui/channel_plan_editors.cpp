#include "editors/channel_plan/ui/channel_plan_editors.h"

#include "editors/channel_plan/ui/frm_x_auto_rep_freq.h"
#include "editors/channel_plan/ui/frm_x_ch.h"
#include "editors/channel_plan/ui/frm_x_roma_zone.h"
#include "editors/channel_plan/ui/frm_x_scan.h"
#include "editors/channel_plan/ui/frm_x_wander_ch.h"
#include "editors/channel_plan/ui/frm_x_zone.h"
#include "editors/channel_plan/ui/frm_x_zone_bars.h"
#include "main_window/window_dispatch.h"

void RegisterChannelPlanEditors() {
    SetGridEditor(ListKind::Channel, [](QWidget* owner) { ShowRecordEditor<Frm_X_CH>(ListKind::Channel, owner); });
    SetGridEditor(ListKind::RepeaterOffset,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_AutoRepFreq>(ListKind::RepeaterOffset, owner); });
    SetToolWindow(ToolWindow::DefaultChannelEditor, ShowDefaultChannelEditor);
    SetGridEditor(ListKind::Zone, [](QWidget* owner) { ShowRecordEditor<Frm_X_Zone>(ListKind::Zone, owner); });
    SetGridEditor(ListKind::ScanList, [](QWidget* owner) { ShowRecordEditor<Frm_X_Scan>(ListKind::ScanList, owner); });
    SetGridEditor(ListKind::RoamingZone,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_RomaZone>(ListKind::RoamingZone, owner); });
    SetGridEditor(ListKind::RoamingChannel,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_WanderCH>(ListKind::RoamingChannel, owner); });
    SetGridEditor(ListKind::GpsZone,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_ZONE_BARS>(ListKind::GpsZone, owner); });
}
