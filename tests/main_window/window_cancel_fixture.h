#pragma once

// What the tests that open windows and close them without OK share: the three ways of closing, a
// closer that ends the next modal window one way, the sample codeplugs with every accessory fitted,
// and the check that the codeplug, its file form, the changed flag, the accessories and the template
// of new channels are as taken.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "core/default_channel.h"
#include "main_window/main_window_fixture.h"
#include "main_window/small_codeplug.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

enum class Way { CancelButton, CloseBox, Escape };
inline constexpr Way kEveryWay[] = {Way::CancelButton, Way::CloseBox, Way::Escape};

inline const char* WayName(Way way) {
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

inline std::string Describe(QWidget* window) {
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\"";
}

// Closes the window the given way as a user would.
inline void CloseBy(Way way, QWidget* window) {
    switch (way) {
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

// Ends a window the test could not close; a dialog as rejected.
inline void EndWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->done(QDialog::Rejected);
    } else {
        window->close();
    }
}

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
            CloseBy(way_, modal);
            if (modal->isVisible()) {
                ADD_FAILURE() << "the " << WayName(way_) << " left " << Describe(modal) << " open";
                EndWindow(modal);
            }
            return;
        }
        ADD_FAILURE() << "after the " << WayName(way_) << " another window opened: " << Describe(modal);
        EndWindow(modal);
    }

    Way way_;
    QTimer timer_;
    QWidget* window_ = nullptr;
    bool closed_ = false;
};

// Runs `inside` on the modal dialog that `open` opens over the window modal now, once it has drawn;
// a dialog still open afterwards fails the test and is ended. Returns whether one opened.
inline bool WithModal(const std::function<void()>& open, const std::function<void(QDialog*)>& inside) {
    QWidget* const below = QApplication::activeModalWidget();
    QDialog* seen = nullptr;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr || modal == below) return;
        if (seen == nullptr) {
            seen = modal;
            return;  // one more pass, as above
        }
        timer.stop();  // `inside` may open windows of its own
        inside(modal);
        if (modal->isVisible()) {
            ADD_FAILURE() << Describe(modal) << " stayed open";
            EndWindow(modal);
        }
    });
    timer.start();
    open();
    return seen != nullptr;
}

// The offset of the first byte of the file form that differs, or -1.
inline long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a == b) return -1;
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<long>(left - a.begin());
}

class WindowCancelTest : public MainWindowTest {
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

    // Settings as a file may hold them: every byte of the settings record after its header arbitrary.
    void FillArbitrarySettings() {
        FillCodeplug(CurrentCodeplug);
        auto file = BuildRdtFile(CurrentCodeplug, kRdtTagEnglish, false);
        ASSERT_TRUE(file.has_value());
        constexpr std::size_t kHeader = 20;  // model, settings version and band code
        uint32_t seed = 12345;
        for (std::size_t i = kRdtSettingsOffset + kHeader; i < kRdtCountsOffset; ++i) {
            seed = seed * 1103515245u + 12345u;
            (*file)[i] = static_cast<uint8_t>(seed >> 16);
        }
        ASSERT_EQ(ReadRdtCodeplug(*file, CurrentCodeplug, true, false).status, RdtReadStatus::Ok);
    }

    // Takes the current codeplug as saved: the reference ExpectUnchanged compares with.
    void TakeReference() {
        SaveDataToFileBuf();
        before_ = std::make_unique<Codeplug>(CurrentCodeplug);
        bytes_ = BuildComparableRdtBody(CurrentCodeplug);
        options_ = OptionBlock;
        defaultChannel_ = DefaultChannel;
        defaultIni_ = DefaultIni();
    }

    void ExpectUnchanged() const {
        EXPECT_EQ(FirstDifference(BuildComparableRdtBody(CurrentCodeplug), bytes_), -1) << "first changed byte";
        EXPECT_TRUE(*before_ == CurrentCodeplug);
        EXPECT_FALSE(IsDataChanged());
        EXPECT_EQ(OptionBlock, options_);
        EXPECT_TRUE(DefaultChannel == defaultChannel_);
        EXPECT_EQ(DefaultIni(), defaultIni_);
    }

    ScriptedUiHost host;

  private:
    // The user's copy of the template file; nullopt while there is none.
    std::optional<std::string> DefaultIni() const {
        const std::filesystem::path file = dirs.userDir().file(kDefaultChannelFile);
        if (!std::filesystem::exists(file)) return std::nullopt;
        return dirs.userDir().read(kDefaultChannelFile);
    }

    std::unique_ptr<Codeplug> before_;
    std::vector<uint8_t> bytes_;
    OptionBlockData options_;
    ChannelData defaultChannel_;
    std::optional<std::string> defaultIni_;
};
