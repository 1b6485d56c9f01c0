#pragma once

// What the main window opens: the editor of a list kind (a double-click or Enter on a grid row), the
// page or command of a tree page node ("N20" to "N39"), the windows headless code asks for (start-up
// on the first run, the end of a radio-information read), and the windows of the Tools menu. Each
// window subsystem registers its entries at start as its windows exist (app/main.cpp calls its
// registration); an entry nobody registered does nothing.
//
// Entry contract of the editors: the main window has set CurListKind to the grid's kind and
// CurListRow[kind] to the 1-based row; the editor edits record CurListRow[kind] - 1, moves
// CurListRow[kind] with Previous and Next, and redraws every row it saves with frmMain::ShowGridRow.
// After it has closed the main window redraws row CurListRow[kind] once more.

#include <functional>

#include "core/list_kinds.h"
#include "core/ui_host.h"

class QWidget;

// Opens the window modally (or runs the command) and returns when it is done.
using WindowOpener = std::function<void(QWidget* owner)>;

// Windows of other subsystems that the Tools menu (and the Help menu's production export) opens.
enum class ToolWindow {
    ListImport,
    ListExport,
    DuplicateNameOption,
    AppExport,
    ExtendedOptions,
    AccessoryOptions,
    BootImage,
    DefaultChannelEditor,  // the channel editor on the template of new channels
    ProductionExport,
    RecordingList,
};

void SetGridEditor(ListKind kind, WindowOpener opener);
void SetTreePage(int node, WindowOpener opener);
void SetStartupWindow(UiWindow window, WindowOpener opener);
void SetToolWindow(ToolWindow window, WindowOpener opener);

// True when an entry exists; it has then run.
bool OpenGridEditor(ListKind kind, QWidget* owner);
bool OpenTreePage(int node, QWidget* owner);
bool OpenStartupWindow(UiWindow window, QWidget* owner);
bool OpenToolWindow(ToolWindow window, QWidget* owner);

// Empties the whole table.
void ClearWindowOpeners();
