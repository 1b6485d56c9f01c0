#pragma once

#include <string>
#include <vector>

#include "link/comm_session.h"
#include "link/link_timing.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/protocol.h"
#include "main_window/main_window_fixture.h"
#include "support/immediate_progress.h"
#include "support/radio_emulator.h"

// The link from scratch on the emulator's port, the emulator answering as an empty radio.
inline void StartLinkOn(RadioEmulator& radio) {
    ResetLinkState();
    ResetMemoryImage();
    ResetPassState();
    ResetCommSession();
    ResetPassWordState();
    SetLinkTimeScale(1.0);
    CommPort = radio.devicePath();
    radio.PresetEmptyRadio();
}

// The link's state as a test found it, the window gone first (it may still hold the port).
inline void EndLink() {
    ResetCommSession();
    ResetPassState();
    ResetMemoryImage();
    SetLinkTimeScale(1.0);
    ResetLinkState();
}

// The main window against the radio emulator: the link starts and ends each test from scratch, the
// emulator answers as an empty radio on the program's port, and `Host` answers the questions.
template <class Host>
class MainWindowRadioTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartLinkOn(radio_);
    }

    void TearDown() override {
        window.reset();
        EndLink();
        MainWindowTest::TearDown();
    }

    // The texts of the messages shown so far.
    std::vector<std::string> Texts() const {
        std::vector<std::string> shown;
        for (const auto& message : ui_.messages) shown.push_back(message.text);
        return shown;
    }

    RadioEmulator radio_;
    Host ui_;
};
