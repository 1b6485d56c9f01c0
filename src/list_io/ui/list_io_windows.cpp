#include "list_io/ui/list_io_windows.h"

#include "core/ui_host.h"
#include "list_io/ui/frm_export.h"
#include "list_io/ui/frm_import.h"
#include "list_io/ui/frm_tool_mode.h"
#include "main_window/window_dispatch.h"

bool ShowImportDialog(QWidget* parent) {
    Frm_Import dialog(parent);
    dialog.exec();
    return dialog.importDone();
}

void ShowExportDialog(QWidget* parent) {
    Frm_Export dialog(parent);
    dialog.exec();
}

void ShowToolModeDialog(QWidget* parent) {
    Frm_ToolMode dialog(parent);
    dialog.exec();
}

void RegisterListIoWindows() {
    SetStartupWindow(UiWindow::DuplicateNameOption, ShowToolModeDialog);
    SetToolWindow(ToolWindow::ListImport, [](QWidget* parent) {
        if (ShowImportDialog(parent)) Ui().Notify(UiEvent::CodeplugReplaced);
    });
    SetToolWindow(ToolWindow::ListExport, ShowExportDialog);
    SetToolWindow(ToolWindow::DuplicateNameOption, ShowToolModeDialog);
}
