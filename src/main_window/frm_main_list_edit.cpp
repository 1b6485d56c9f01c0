// The grids' context menu and clipboard keys: copy, cut, paste and delete of the record on the
// current row, each followed by a redraw of that row.

#include <QAction>
#include <QMenu>
#include <utility>

#include "core/codeplug.h"
#include "core/list_cursors.h"
#include "main_window/commands/command_guard.h"
#include "main_window/frm_main.h"
#include "main_window/main_grid_view.h"

namespace {

QMenu* ListEditMenu(const frmMain* window) { return window->findChild<QMenu*>("MnuListEdit"); }

}  // namespace

void frmMain::ConnectListEditMenu() {
    const std::pair<const char*, void (frmMain::*)()> entries[] = {
        {"MnuLECopy", &frmMain::MnuLECopy_Click},
        {"MnuLECut", &frmMain::MnuLECut_Click},
        {"MnuLEPaste", &frmMain::MnuLEPaste_Click},
        {"MnuLEDelete", &frmMain::MnuLEDelete_Click},
    };
    for (const auto& [name, handler] : entries) {
        QAction* action = Action(name);
        // The keys belong to the grid that has the focus, which handles them itself; the menu only
        // shows them.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }
}

void frmMain::EnableListEditMenu(ListKind kind, int row) {
    const ListEditMenuState state = ::EnableListEditMenu(CurrentCodeplug, kind, row);
    Action("MnuLECopy")->setEnabled(state.copy);
    Action("MnuLECut")->setEnabled(state.cut);
    Action("MnuLEPaste")->setEnabled(state.paste);
    Action("MnuLEDelete")->setEnabled(state.remove);
}

void frmMain::RunListEdit(ListKind kind, int row, GridKeyAction action) {
    // A save lets window events through while it writes the lists; an edit then would reach the
    // file half-way.
    if (row < 1 || IsCommandBusy()) return;
    Codeplug& cp = CurrentCodeplug;
    switch (action) {
        case GridKeyAction::Copy:
            CopyListItem(cp, kind, row);
            return;
        case GridKeyAction::Cut:
            if (CutListItem(cp, kind, row)) ShowGridRow(kind, row);
            return;
        case GridKeyAction::Paste:
            if (PasteListItem(cp, kind, row)) ShowGridRow(kind, row);
            return;
        case GridKeyAction::Delete:
            DeleteListItem(cp, kind, row);
            ShowGridRow(kind, row);
            return;
        default:
            return;
    }
}

void frmMain::MSFlexGrid1_KeyDown(ListKind kind, GridKeyAction action) {
    if (MainGridView* view = MSFlexGrid1(kind)) RunListEdit(kind, view->CurrentRow(), action);
}

void frmMain::MSFlexGrid1_MouseDown(ListKind kind, const QPoint& globalPos) {
    MainGridView* view = MSFlexGrid1(kind);
    QMenu* menu = ListEditMenu(this);
    if (view == nullptr || menu == nullptr) return;
    EnableListEditMenu(kind, view->CurrentRow());
    menu->popup(globalPos);
}

void frmMain::MnuLECopy_Click() { MSFlexGrid1_KeyDown(CurListKind, GridKeyAction::Copy); }

void frmMain::MnuLECut_Click() { MSFlexGrid1_KeyDown(CurListKind, GridKeyAction::Cut); }

void frmMain::MnuLEPaste_Click() { MSFlexGrid1_KeyDown(CurListKind, GridKeyAction::Paste); }

void frmMain::MnuLEDelete_Click() { MSFlexGrid1_KeyDown(CurListKind, GridKeyAction::Delete); }
