// Every window the main window opens through its dispatch table, opened on sample data and closed
// without OK (Cancel, the close box, Escape), leaves the codeplug byte for byte as it was and marks
// nothing changed: looking at a window must never make the program ask whether to save.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "main_window/grid/grid_frames.h"
#include "main_window/main_tree.h"
#include "main_window/main_window_fixture.h"
#include "main_window/small_codeplug.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

// The radio-information node runs a read from the radio, not a window.
constexpr int kRadioInformationNode = 28;

enum class Way { CancelButton, CloseBox, Escape };

const char* WayName(Way way) {
    switch (way) {
        case Way::CancelButton:
            return "Cancel";
        case Way::CloseBox:
            return "close box";
        case Way::Escape:
            return "Escape";
    }
    return "?";
}

// One way into a window: what the main window calls, and what the trace says.
struct Entry {
    std::string name;
    std::function<bool(QWidget*)> open;  // false when nothing is registered
};

// Closes the modal window that opens next the given way, once it has drawn; a second modal window
// (a question on closing, a window left open) fails the test and is ended.
class ModalCloser {
  public:
    explicit ModalCloser(Way way) : way_(way) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }

    bool sawWindow() const { return window_ != nullptr; }

  private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (window_ == nullptr) {
            window_ = modal;
            return;  // one more pass of the event loop, so that the window finishes its load
        }
        if (modal == window_ && !closed_) {
            closed_ = true;
            Close(modal);
            if (modal->isVisible()) {
                ADD_FAILURE() << "the " << WayName(way_) << " left " << Describe(modal) << " open";
                End(modal);
            }
            return;
        }
        ADD_FAILURE() << "after the " << WayName(way_) << " another window opened: " << Describe(modal);
        End(modal);
    }

    void Close(QWidget* window) {
        switch (way_) {
            case Way::CancelButton:
                // Windows without a shown Cancel button are closed with their close box instead.
                if (auto* cancel = window->findChild<QAbstractButton*>("CommandCancel");
                    cancel != nullptr && cancel->isVisible()) {
                    cancel->click();
                } else {
                    window->close();
                }
                return;
            case Way::CloseBox:
                window->close();
                return;
            case Way::Escape: {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus != nullptr && window->isAncestorOf(focus) ? focus : window, Qt::Key_Escape);
                return;
            }
        }
    }

    static void End(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->done(QDialog::Rejected);
        } else {
            window->close();
        }
    }

    static std::string Describe(QWidget* window) {
        return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\"";
    }

    Way way_;
    QTimer timer_;
    QWidget* window_ = nullptr;
    bool closed_ = false;
};

// The offset of the first byte of the file form that differs, or -1.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a == b) return -1;
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<long>(left - a.begin());
}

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

class EveryWindowCancel : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        RegisterAppWindows();
        // Every accessory fitted, so that every page shows all its rows.
        for (const std::size_t accessory : {OptionBlockData::kGps, OptionBlockData::kAprs, OptionBlockData::kBluetooth,
                                            OptionBlockData::kLongRecording, OptionBlockData::kManDown}) {
            OptionBlock.Bytes[accessory] = 1;
        }
    }

    // Takes the current codeplug as saved, then opens and closes every window each way.
    void CheckEveryWindow() {
        SaveDataToFileBuf();
        const auto before = std::make_unique<Codeplug>(CurrentCodeplug);
        const std::vector<uint8_t> bytes = BuildComparableRdtBody(CurrentCodeplug);
        const OptionBlockData options = OptionBlock;
        Open();
        int opened = 0;
        for (const Entry& entry : Entries()) {
            for (const Way way : {Way::CancelButton, Way::CloseBox, Way::Escape}) {
                SCOPED_TRACE(entry.name + ", closed by " + WayName(way));
                bool sawWindow = false;
                {
                    ModalCloser closer(way);
                    if (!entry.open(window.get())) break;
                    sawWindow = closer.sawWindow();
                }
                opened += sawWindow ? 1 : 0;
                EXPECT_EQ(FirstDifference(BuildComparableRdtBody(CurrentCodeplug), bytes), -1) << "first changed byte";
                EXPECT_TRUE(*before == CurrentCodeplug);
                EXPECT_FALSE(IsDataChanged());
                EXPECT_EQ(OptionBlock, options);
                if (HasFailure()) return;  // one window's fault, not a cascade
            }
        }
        // The table reaches the editors, pages and tools: far more than a handful of windows.
        EXPECT_GT(opened, 60);
    }

    ScriptedUiHost host;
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

// Settings as a file may hold them: every byte of the settings record after its header arbitrary.
TEST_F(EveryWindowCancel, OnArbitrarySettings) {
    FillCodeplug(CurrentCodeplug);
    std::optional<std::vector<uint8_t>> file = BuildRdtFile(CurrentCodeplug, kRdtTagEnglish, false);
    ASSERT_TRUE(file.has_value());
    constexpr std::size_t kHeader = 20;  // model, settings version and band code
    uint32_t seed = 12345;
    for (std::size_t i = kRdtSettingsOffset + kHeader; i < kRdtCountsOffset; ++i) {
        seed = seed * 1103515245u + 12345u;
        (*file)[i] = static_cast<uint8_t>(seed >> 16);
    }
    ASSERT_EQ(ReadRdtCodeplug(*file, CurrentCodeplug, true, false).status, RdtReadStatus::Ok);
    CheckEveryWindow();
}

}  // namespace
