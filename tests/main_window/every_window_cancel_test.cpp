// Every window the main window opens through its dispatch table, opened on sample data and closed
// without OK (Cancel, the close box, Escape), leaves the codeplug byte for byte as it was and marks
// nothing changed: looking at a window must never make the program ask whether to save.

#include <string>

#include "main_window/window_cancel_fixture.h"
#include "main_window/window_entries.h"

namespace {

class EveryWindowCancel : public WindowCancelTest {
  protected:
    // Takes the current codeplug as saved, then opens and closes every window each way.
    void CheckEveryWindow() {
        TakeReference();
        Open();
        int opened = 0;
        for (const WindowEntry& entry : EveryWindowEntry()) {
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
