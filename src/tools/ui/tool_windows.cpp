#include "tools/ui/tool_windows.h"

#include "main_window/window_dispatch.h"
#include "tools/ui/frm_auto_test.h"
#include "tools/ui/frm_pic.h"

void RegisterToolWindows() {
    SetToolWindow(ToolWindow::BootImage, ShowPictureDialog);
    SetToolWindow(ToolWindow::ProductionExport, ShowProductionExportDialog);
}
