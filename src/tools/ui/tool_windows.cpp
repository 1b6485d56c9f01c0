#include "tools/ui/tool_windows.h"

#include "main_window/window_dispatch.h"
#include "tools/ui/frm_auto_test.h"
#include "tools/ui/frm_opt_record.h"
#include "tools/ui/frm_pic.h"
#include "tools/ui/frm_x_record.h"

void RegisterToolWindows() {
    SetToolWindow(ToolWindow::BootImage, ShowPictureDialog);
    SetToolWindow(ToolWindow::ProductionExport, ShowProductionExportDialog);
    SetToolWindow(ToolWindow::RecordingList, ShowRecordingListDialog);
    SetGridEditor(ListKind::Recording, ShowRecordingViewer);
}
