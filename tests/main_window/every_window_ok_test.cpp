// Every window the main window opens through its dispatch table, committed without an edit (OK, and
// in the record editors Previous and Next before it), leaves the codeplug byte for byte as it was and
// marks nothing changed: on File > New's codeplug, on the full sample, on the sample as a radio gives
// it back, and on lists whose records repeat their names.

#include <chrono>
#include <cstddef>
#include <random>
#include <string>

#include "core/record_access.h"
#include "link/option_image.h"
#include "link/time_check.h"
#include "link/transfer.h"
#include "main_window/main_window_radio_fixture.h"
#include "main_window/random_codeplug.h"
#include "main_window/repeated_names.h"
#include "main_window/window_ok_fixture.h"
#include "support/immediate_progress.h"
#include "support/radio_emulator.h"

namespace {

class EveryWindowOk : public WindowOkTest {
  protected:
    void CheckEveryWindow() { CheckEveryWindowWithOk(); }
};

TEST_F(EveryWindowOk, OnNewData) { CheckEveryWindow(); }

TEST_F(EveryWindowOk, OnTheFullSample) {
    FillCodeplug(CurrentCodeplug);
    CheckEveryWindow();
}

TEST_F(EveryWindowOk, OnListsThatRepeatTheirNames) {
    FillCodeplug(CurrentCodeplug);
    RepeatNames(CurrentCodeplug);
    CheckEveryWindow();
}

// Codeplugs drawn at random from a seed, as many as a minute's bound lets start (at least one).
TEST_F(EveryWindowOk, OnRandomCodeplugs) {
    const auto start = std::chrono::steady_clock::now();
    std::random_device device;
    for (int round = 0; round < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60); ++round) {
        const uint32_t seed = device();
        SCOPED_TRACE("seed " + std::to_string(seed));
        window.reset();
        InitAllData();
        FillRandomCodeplug(CurrentCodeplug, seed);
        CheckEveryWindow();
        if (HasFailure()) return;
    }
}

// The time check answered OK without a window.
class ConfirmingTimeCheck : public TimeCheckView {
  public:
    std::optional<bool> AskPcTime(std::string_view, bool checked) override { return checked; }
};

// The sample written to the emulated radio and read back: what a radio holds, as the read stores it.
class EveryWindowOkFromRadio : public EveryWindowOk {
  protected:
    void SetUp() override {
        EveryWindowOk::SetUp();
        StartLinkOn(radio_);
    }

    void TearDown() override {
        window.reset();
        SetPcClock(nullptr);
        EndLink();
        EveryWindowOk::TearDown();
    }

    void ReadBackFromTheRadio(const Codeplug& written) {
        SetPcClock([] { return PcDateTime{2026, 12, 12, 10, 30, 0}; });
        CurrentCodeplug = written;
        SaveDataToFileBuf();
        ImmediateProgress progress;
        ConfirmingTimeCheck timeCheck;
        ASSERT_TRUE(StartProgramWrite(progress, timeCheck));
        TypedPassWord = written.RadioSet.Option.ProgramPassWord.text();
        InitAllData();
        SaveDataToFileBuf();
        ASSERT_TRUE(StartProgramRead(progress));
        ASSERT_TRUE(IsPresent(CurrentCodeplug.ChannelList[255]));
        ASSERT_TRUE(IsPresent(CurrentCodeplug.GroupCallList[249]));
        host.messages.clear();
    }

    RadioEmulator radio_;
};

TEST_F(EveryWindowOkFromRadio, OnTheSampleReadFromTheRadio) {
    // The sample as the other tests fill it: New's codeplug with every list filled.
    auto sample = std::make_unique<Codeplug>(CurrentCodeplug);
    FillCodeplug(*sample);
    ASSERT_NO_FATAL_FAILURE(ReadBackFromTheRadio(*sample));
    CheckEveryWindow();
}

}  // namespace
