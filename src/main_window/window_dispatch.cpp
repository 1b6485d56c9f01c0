#include "main_window/window_dispatch.h"

#include <array>
#include <cstddef>

#include "main_window/main_tree.h"

namespace {

constexpr std::size_t kPageNodeCount = kLastPageNode - kFirstPageNode + 1;
constexpr std::size_t kStartupWindowCount = static_cast<std::size_t>(UiWindow::EmbeddedInformation) + 1;
constexpr std::size_t kToolWindowCount = static_cast<std::size_t>(ToolWindow::RecordingList) + 1;

struct OpenerTable {
    std::array<WindowOpener, kListKindCount> editors;
    std::array<WindowOpener, kPageNodeCount> pages;
    std::array<WindowOpener, kStartupWindowCount> startup;
    std::array<WindowOpener, kToolWindowCount> tools;
};

OpenerTable& Table() {
    static OpenerTable table;
    return table;
}

WindowOpener* EditorEntry(ListKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < Table().editors.size() ? &Table().editors[index] : nullptr;
}

WindowOpener* PageEntry(int node) {
    if (node < kFirstPageNode || node > kLastPageNode) return nullptr;
    return &Table().pages[static_cast<std::size_t>(node - kFirstPageNode)];
}

WindowOpener* StartupEntry(UiWindow window) {
    const auto index = static_cast<std::size_t>(window);
    return index < Table().startup.size() ? &Table().startup[index] : nullptr;
}

WindowOpener* ToolEntry(ToolWindow window) {
    const auto index = static_cast<std::size_t>(window);
    return index < Table().tools.size() ? &Table().tools[index] : nullptr;
}

bool Run(const WindowOpener* entry, QWidget* owner) {
    if (entry == nullptr || !*entry) return false;
    // A copy, so an opener that re-registers its own entry while open is not destroyed under itself.
    const WindowOpener opener = *entry;
    opener(owner);
    return true;
}

}  // namespace

void SetGridEditor(ListKind kind, WindowOpener opener) {
    if (auto* entry = EditorEntry(kind)) *entry = std::move(opener);
}

void SetTreePage(int node, WindowOpener opener) {
    if (auto* entry = PageEntry(node)) *entry = std::move(opener);
}

void SetStartupWindow(UiWindow window, WindowOpener opener) {
    if (auto* entry = StartupEntry(window)) *entry = std::move(opener);
}

void SetToolWindow(ToolWindow window, WindowOpener opener) {
    if (auto* entry = ToolEntry(window)) *entry = std::move(opener);
}

bool OpenGridEditor(ListKind kind, QWidget* owner) { return Run(EditorEntry(kind), owner); }

bool OpenTreePage(int node, QWidget* owner) { return Run(PageEntry(node), owner); }

bool OpenStartupWindow(UiWindow window, QWidget* owner) { return Run(StartupEntry(window), owner); }

bool OpenToolWindow(ToolWindow window, QWidget* owner) { return Run(ToolEntry(window), owner); }

void ClearWindowOpeners() { Table() = {}; }
