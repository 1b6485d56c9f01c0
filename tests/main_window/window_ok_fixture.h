#pragma once

// What the tests that close windows with OK (and step through records with Previous and Next) share:
// the ways of committing without an edit, a driver that commits the next modal window that way, and
// the sweep over every window of the dispatch table that expects the codeplug as it was.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "main_window/window_cancel_fixture.h"
#include "main_window/window_entries.h"

enum class OkWay { Ok, PreviousNextOk, NextPreviousOk };
inline constexpr OkWay kEveryOkWay[] = {OkWay::Ok, OkWay::PreviousNextOk, OkWay::NextPreviousOk};

inline const char* OkWayName(OkWay way) {
    switch (way) {
        case OkWay::Ok:
            return "OK";
        case OkWay::PreviousNextOk:
            return "Previous, Next, OK";
        case OkWay::NextPreviousOk:
            return "Next, Previous, OK";
    }
    return "?";
}

// Presses the window's buttons the given way without changing anything; a step's button that is
// hidden or disabled is left out, and a window without an enabled OK is closed with its close box. Every
// commit must end (the window moves to another record or closes) without a message.
class OkDriver {
  public:
    OkDriver(QWidget* window, ScriptedUiHost& host) : window_(window), host_(host) {}

    void Run(OkWay way) {
        std::vector<const char*> steps;
        if (way == OkWay::PreviousNextOk) steps = {"Command_Prev", "Command_Next"};
        if (way == OkWay::NextPreviousOk) steps = {"Command_Next", "Command_Prev"};
        for (const char* name : steps) {
            auto* button = window_->findChild<QAbstractButton*>(name);
            if (button == nullptr || !button->isVisible() || !button->isEnabled()) continue;
            const QString title = window_->windowTitle();
            if (!Press(button, [&] { return window_->windowTitle() != title; }, name)) return;
        }
        auto* ok = window_->findChild<QAbstractButton*>("CommandOK");
        if (ok == nullptr || !ok->isVisible() || !ok->isEnabled()) {
            window_->close();
            return;
        }
        Press(ok, [&] { return !window_->isVisible(); }, "OK");
    }

  private:
    // Clicks and waits until the commit has ended (a commit timer may run it later); false when it
    // was refused or never ended.
    template <class Ended>
    bool Press(QAbstractButton* button, Ended ended, const char* name) {
        const std::size_t shown = host_.messages.size();
        button->click();
        const bool done = QTest::qWaitFor([&] { return ended() || host_.messages.size() > shown; }, 5000);
        if (host_.messages.size() > shown) {
            ADD_FAILURE() << name << " was answered with \"" << host_.messages.back().text << "\" on "
                          << Describe(window_);
            return false;
        }
        if (!done) ADD_FAILURE() << name << " did not end on " << Describe(window_);
        return done;
    }

    QWidget* window_;
    ScriptedUiHost& host_;
};

// Runs `inside` on the modal window that `open` opens over the one modal now, once it has drawn; a
// window still open afterwards fails the test and is ended. Returns whether one opened (false when
// nothing is registered).
template <class Open, class Inside>
bool WithModalWindow(Open open, Inside inside, bool& sawWindow) {
    QWidget* const below = QApplication::activeModalWidget();
    QWidget* seen = nullptr;
    bool done = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (done || modal == nullptr || modal == below) return;
        if (seen == nullptr) {
            seen = modal;
            return;  // one more pass of the event loop, so that the window finishes its load
        }
        done = true;
        timer.stop();
        inside(modal);
        if (modal->isVisible()) {
            ADD_FAILURE() << Describe(modal) << " stayed open";
            EndWindow(modal);
        }
    });
    timer.start();
    const bool opened = open();
    sawWindow = seen != nullptr;
    return opened;
}

class WindowOkTest : public WindowCancelTest {
  protected:
    // Takes the current codeplug as saved, then opens every window and commits it each way without an
    // edit: the codeplug stays as it was.
    void CheckEveryWindowWithOk() {
        TakeReference();
        Open();
        int opened = 0;
        for (const WindowEntry& entry : EveryWindowEntry()) {
            for (const OkWay way : kEveryOkWay) {
                if (way != OkWay::Ok && !entry.recordEditor) continue;
                SCOPED_TRACE(entry.name + ", closed by " + OkWayName(way));
                host.messages.clear();
                const int partsBefore = FailedParts();
                bool sawWindow = false;
                const bool registered = WithModalWindow([&] { return entry.open(window.get()); },
                                                        [&](QWidget* modal) { OkDriver(modal, host).Run(way); },
                                                        sawWindow);
                if (!registered) break;
                opened += sawWindow ? 1 : 0;
                ExpectUnchanged();
                // Every faulty window in one run: the next one starts from the reference again.
                if (FailedParts() > partsBefore) CurrentCodeplug = CodeplugBuf;
            }
        }
        EXPECT_GT(opened, 60);
    }

  private:
    static int FailedParts() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }
};
