#pragma once

// What the main window's Tools menu and start-up open of the list import and export.

class QWidget;

// The import dialog, modally; true when an import was merged (every grid then needs refilling).
bool ShowImportDialog(QWidget* parent);
void ShowExportDialog(QWidget* parent);
// The duplicate-name option dialog, modally.
void ShowToolModeDialog(QWidget* parent);

// Lets start-up open the duplicate-name option dialog (UiWindow::DuplicateNameOption) and the Tools
// menu the import, export and duplicate-name option dialogs; an import that merged refills every grid.
void RegisterListIoWindows();
