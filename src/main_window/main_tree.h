#pragma once

// The tree beside the grids: which nodes it holds, in which order and with which texts, and what a
// click on a node asks the main window to do. The window only draws the nodes and carries out the
// action.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_kinds.h"
#include "core/program_records.h"

struct TreeNode {
    std::string key;     // "NR", "NP", "N0", ...
    std::string parent;  // "" for the root
    std::string text;
    bool expanded = false;

    bool operator==(const TreeNode&) const = default;
};

// The nodes in the order they are added, parents before their children. List nodes follow the
// accessories of the option block; a page node whose language text is empty is left out, so the
// language file decides which pages appear.
std::vector<TreeNode> GetMainTreeNodes(const OptionBlockData& options = OptionBlock);

// Page nodes "N20" to "N39" (not "N24"), each opening a window or starting a command; only some of
// them do anything.
inline constexpr int kFirstPageNode = 20;
inline constexpr int kLastPageNode = 39;
inline constexpr int kAesKeyNode = 30;
inline constexpr int kTwoToneNode = 22;

enum class TreeActionKind {
    None,
    ShowList,      // show the list's grid and refill it
    RenumberList,  // the same, with the row numbers written again first (AES keys, sub-lists)
    OpenPage,      // open the page of the node number
};

struct TreeNodeAction {
    TreeActionKind kind = TreeActionKind::None;
    ListKind list = ListKind::Channel;
    int page = 0;
    // For a sub-list node the index it chooses; -1 leaves CurSubList as it is.
    int subList = -1;

    bool operator==(const TreeNodeAction&) const = default;
};

// What a click on the node with this key does. Keys outside the table, and any key whose number
// does not name a list or a page that does something, do nothing.
TreeNodeAction GetTreeNodeAction(std::string_view key);
