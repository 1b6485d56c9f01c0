// Playback on the radio (kind 6) against the radio emulator: entering and leaving playback mode,
// playing and the stop before a second play, each on its own port opening without a handshake, and
// the failures that end an exchange.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/recording_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Fault = RadioEmulator::FaultAction;
using std::chrono::seconds;

class RecordingPlaybackTest : public RecordingFixture {
  protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        SetPlaybackClock([this] { return now_; });
        for (std::size_t i = 0; i < 3; ++i) {
            RadioRecordingList[i].Valid = 1;
            RadioRecordingList[i].Duration = 30;
        }
    }

    // The frames of one exchange, and the exchange's result. An exchange that ends by a time-out can
    // return before the emulator's thread has logged the last frame it was sent: `sent` frames are
    // waited for.
    std::vector<Bytes> Run(PlaybackCommand command, int32_t number = 0, std::size_t sent = 0) {
        radio_.ClearLog();
        last_ = RunPlaybackExchange(command, number);
        ExpectIdle();
        if (sent > 0) {
            EXPECT_TRUE(radio_.WaitForFrames(sent, seconds(10)));
        }
        std::vector<Bytes> frames;
        for (const auto& frame : radio_.Log()) frames.push_back(frame.frame);
        return frames;
    }

    static Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }
    static Bytes Play(uint8_t index, uint8_t flag) {
        return {0x5A, 0, 0, 0, index, flag, static_cast<uint8_t>(0x5A + index + flag), 0x06};
    }

    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::time_point{} + seconds(1000);
    bool last_ = false;
};

TEST_F(RecordingPlaybackTest, ThePlayCommandCarriesTheIndexAndItsChecksum) {
    EXPECT_EQ(BuildPlayCmd(0, 1), (std::array<uint8_t, 8>{0x5A, 0x00, 0x00, 0x00, 0x00, 0x01, 0x5B, 0x06}));
    EXPECT_EQ(BuildPlayCmd(0x01020304, 0), (std::array<uint8_t, 8>{0x5A, 1, 2, 3, 4, 0, 0x64, 0x06}));
    EXPECT_EQ(BuildPlayCmd(0x000000FF, 1)[6], 0x5A);
}

TEST_F(RecordingPlaybackTest, EnterPlayStopAndLeaveEachOnTheirOwnOpeningWithoutAHandshake) {
    EXPECT_EQ(Run(PlaybackCommand::ModeIn), (std::vector<Bytes>{Text("recording")}));
    EXPECT_TRUE(last_);
    EXPECT_EQ(playModeOver, (std::vector<bool>{false}));
    EXPECT_EQ(radio_.CurrentMode(), RadioEmulator::Mode::Playback);

    // The first play goes out at once.
    EXPECT_EQ(Run(PlaybackCommand::Play, 1), (std::vector<Bytes>{Play(0, 1)}));
    EXPECT_TRUE(last_);
    EXPECT_EQ(radio_.PlayingIndex(), 0u);
    EXPECT_EQ(PlayEnd, now_ + seconds(30));

    // 5 s into a 30 s recording: stopped first, then the second played on the same opening.
    now_ += seconds(5);
    EXPECT_EQ(Run(PlaybackCommand::Play, 2), (std::vector<Bytes>{Play(0, 0), Play(1, 1)}));
    EXPECT_TRUE(last_);
    EXPECT_EQ(radio_.PlayingIndex(), 1u);
    EXPECT_EQ(PlayIndex, 1);
    EXPECT_EQ(PendingPlayNumber, 2);

    // After its duration only the play goes out.
    now_ += seconds(31);
    EXPECT_EQ(Run(PlaybackCommand::Play, 3), (std::vector<Bytes>{Play(2, 1)}));
    EXPECT_EQ(radio_.PlayingIndex(), 2u);

    EXPECT_EQ(Run(PlaybackCommand::ModeOut), (std::vector<Bytes>{Text("END")}));
    EXPECT_TRUE(last_);
    EXPECT_EQ(playModeOver, (std::vector<bool>{false, false}));
    EXPECT_EQ(radio_.CurrentMode(), RadioEmulator::Mode::Idle);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(RecordingPlaybackTest, AnUnansweredModeCommandEndsPlaybackModeInErrorOnce) {
    SetLinkTimeScale(0.25);
    struct Case {
        char type;
        PlaybackCommand command;
        Bytes frame;
    };
    for (const Case& c :
         {Case{'r', PlaybackCommand::ModeIn, Text("recording")}, Case{'E', PlaybackCommand::ModeOut, Text("END")}}) {
        SCOPED_TRACE(c.type);
        radio_.ClearFaults();
        radio_.AddFault({.type = c.type, .action = Fault::Silent});
        playModeOver.clear();
        ui_.messages.clear();

        EXPECT_EQ(Run(c.command, 0, 3), (std::vector<Bytes>(3, c.frame)));
        EXPECT_FALSE(last_);
        EXPECT_EQ(playModeOver, (std::vector<bool>{true}));
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{GetLanguageText(99017)}));
    }
}

TEST_F(RecordingPlaybackTest, AnUnansweredPlayTellsTheWindowNothingAndKeepsTheIndexes) {
    SetLinkTimeScale(0.25);
    radio_.AddFault({.type = 'Z', .action = Fault::Silent});

    EXPECT_EQ(Run(PlaybackCommand::Play, 2, 3), (std::vector<Bytes>(3, Play(1, 1))));

    EXPECT_FALSE(last_);
    EXPECT_TRUE(playModeOver.empty());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{GetLanguageText(99017)}));
    EXPECT_EQ(PlayIndex, 1);
    EXPECT_EQ(PlayEnd, std::chrono::steady_clock::time_point{}) << "never started";

    // A number outside the list sends nothing and fails quietly.
    ui_.messages.clear();
    EXPECT_TRUE(Run(PlaybackCommand::Play, 50001).empty());
    EXPECT_FALSE(last_);
    EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
