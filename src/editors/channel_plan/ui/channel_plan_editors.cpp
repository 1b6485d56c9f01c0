#include "editors/channel_plan/ui/channel_plan_editors.h"

#include "editors/channel_plan/ui/frm_x_auto_rep_freq.h"
#include "editors/channel_plan/ui/frm_x_ch.h"
#include "main_window/window_dispatch.h"

void RegisterChannelPlanEditors() {
    SetGridEditor(ListKind::Channel, [](QWidget* owner) { ShowRecordEditor<Frm_X_CH>(ListKind::Channel, owner); });
    SetGridEditor(ListKind::RepeaterOffset,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_AutoRepFreq>(ListKind::RepeaterOffset, owner); });
    SetToolWindow(ToolWindow::DefaultChannelEditor, ShowDefaultChannelEditor);
}
