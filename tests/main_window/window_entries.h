#pragma once

// Every window the main window opens through its dispatch table, each as one way into it: the record
// editors on their first two rows and their last, the tree's pages, the first-run windows and the
// tools.

#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/list_cursors.h"
#include "main_window/grid/grid_frames.h"
#include "main_window/main_tree.h"
#include "main_window/window_dispatch.h"

// One way into a window: what the main window calls, and what the trace says.
struct WindowEntry {
    std::string name;
    std::function<bool(QWidget*)> open;  // false when nothing is registered
    bool recordEditor = false;           // has Previous and Next
    int page = 0;                        // the tree node of a page, 0 for other windows
};

// The radio-information node runs a read from the radio, not a window.
inline constexpr int kRadioInformationNode = 28;

inline std::vector<WindowEntry> EveryWindowEntry() {
    std::vector<WindowEntry> entries;
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        // The first two records and the last, which the samples leave empty.
        for (const int row : {1, 2, GetGridRowCount(kind)}) {
            if (row < 1 || row > GetGridRowCount(kind)) continue;
            entries.push_back({"editor of list " + std::to_string(k) + " on row " + std::to_string(row),
                               [kind, row](QWidget* owner) {
                                   CurListKind = kind;
                                   CurListRow[static_cast<std::size_t>(kind)] = row;
                                   return OpenGridEditor(kind, owner);
                               },
                               true});
        }
    }
    for (int node = kFirstPageNode; node <= kLastPageNode; ++node) {
        if (node == kRadioInformationNode) continue;
        entries.push_back({"page of node N" + std::to_string(node),
                           [node](QWidget* owner) { return OpenTreePage(node, owner); }, false, node});
    }
    for (const UiWindow window :
         {UiWindow::DuplicateNameOption, UiWindow::AccessoryOptions, UiWindow::EmbeddedInformation}) {
        entries.push_back({"first-run window " + std::to_string(static_cast<int>(window)),
                           [window](QWidget* owner) { return OpenStartupWindow(window, owner); }});
    }
    for (int tool = 0; tool <= static_cast<int>(ToolWindow::RecordingList); ++tool) {
        entries.push_back({"tool window " + std::to_string(tool),
                           [tool](QWidget* owner) { return OpenToolWindow(static_cast<ToolWindow>(tool), owner); }});
    }
    return entries;
}
