// Every window the main window opens through its dispatch table, opened on sample data and closed
// without OK (Cancel, the close box, Escape), leaves the codeplug byte for byte as it was and marks
// nothing changed: looking at a window must never make the program ask whether to save.

#include <functional>
#include <string>
#include <vector>

#include "main_window/grid/grid_frames.h"
#include "main_window/main_tree.h"
#include "main_window/window_cancel_fixture.h"

namespace {

// The radio-information node runs a read from the radio, not a window.
constexpr int kRadioInformationNode = 28;

// One way into a window: what the main window calls, and what the trace says.
struct Entry {
    std::string name;
    std::function<bool(QWidget*)> open;  // false when nothing is registered
};

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        // The first two records and the last, which the samples leave empty.
        for (const int row : {1, 2, GetGridRowCount(kind)}) {
            if (row < 1 || row > GetGridRowCount(kind)) continue;
            entries.push_back(
                {"editor of list " + std::to_string(k) + " on row " + std::to_string(row), [kind, row](QWidget* owner) {
                     CurListKind = kind;
                     CurListRow[static_cast<std::size_t>(kind)] = row;
                     return OpenGridEditor(kind, owner);
                 }});
        }
    }
    for (int node = kFirstPageNode; node <= kLastPageNode; ++node) {
        if (node == kRadioInformationNode) continue;
        entries.push_back(
            {"page of node N" + std::to_string(node), [node](QWidget* owner) { return OpenTreePage(node, owner); }});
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

class EveryWindowCancel : public WindowCancelTest {
  protected:
    // Takes the current codeplug as saved, then opens and closes every window each way.
    void CheckEveryWindow() {
        TakeReference();
        Open();
        int opened = 0;
        for (const Entry& entry : Entries()) {
            for (const Way way : kEveryWay) {
                SCOPED_TRACE(entry.name + ", closed by " + WayName(way));
                bool sawWindow = false;
                {
                    ModalCloser closer(way);
                    if (!entry.open(window.get())) break;
                    sawWindow = closer.sawWindow();
                }
                opened += sawWindow ? 1 : 0;
                ExpectUnchanged();
                if (HasFailure()) return;  // one window's fault, not a cascade
            }
        }
        // The table reaches the editors, pages and tools: far more than a handful of windows.
        EXPECT_GT(opened, 60);
    }
};

TEST_F(EveryWindowCancel, OnNewData) { CheckEveryWindow(); }

TEST_F(EveryWindowCancel, OnASmallCodeplug) {
    FillSmallCodeplug(CurrentCodeplug);
    CheckEveryWindow();
}

TEST_F(EveryWindowCancel, OnFullLists) {
    FillCodeplug(CurrentCodeplug);
    CheckEveryWindow();
}

TEST_F(EveryWindowCancel, OnArbitrarySettings) {
    ASSERT_NO_FATAL_FAILURE(FillArbitrarySettings());
    CheckEveryWindow();
}

}  // namespace
