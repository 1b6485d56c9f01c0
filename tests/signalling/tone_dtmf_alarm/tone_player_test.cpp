// The tone player on a recording output: what it starts, when it stops, and one playback at a time.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "signalling/tone_dtmf_alarm/alarm_tone.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "support/recording_tone_output.h"

namespace {

// Steps 0 to 9 sound 1000, 1100 ... 1900 Hz for 100 ms each.
AlertTone Ladder(int16_t num, int16_t space) {
    AlertTone tone;
    tone.Num = num;
    tone.Space = space;
    for (int16_t s = 0; s < 10; ++s) {
        tone.Freq[static_cast<std::size_t>(s)] = static_cast<int16_t>(100 + 10 * s);
        tone.Time[static_cast<std::size_t>(s)] = 10;
    }
    return tone;
}

class TonePlayer : public ::testing::Test {
  protected:
    void SetUp() override { ToneStopFlag = 0; }
    void TearDown() override {
        CancelTonePlayback(RunningTonePlayback());
        ToneStopFlag = 0;
    }
};

TEST_F(TonePlayer, StopDuringAStepLetsItEndAndNothingFollows) {
    RecordingToneOutput output;
    int ended = 0;
    PlayAlertTone(Ladder(2, 20), [&ended] { ++ended; });
    output.Advance(550);  // inside step 5
    EXPECT_EQ(output.steps.size(), 6u);
    ToneStopFlag = 1;
    EXPECT_EQ(ended, 0);
    output.Advance(49);
    EXPECT_TRUE(output.Sounding());  // step 5 runs to its end
    output.Advance(1);
    EXPECT_FALSE(output.Sounding());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(output.steps.size(), 6u);
    EXPECT_EQ(output.steps.back(), (ToneStep{1500, 100}));
    EXPECT_EQ(RunningTonePlayback(), 0u);
    EXPECT_EQ(output.cancels, 0);
}

TEST_F(TonePlayer, StopDuringTheLastStepStillRunsTheInterval) {
    RecordingToneOutput output;
    int ended = 0;
    PlayAlertTone(Ladder(2, 30), [&ended] { ++ended; });
    output.Advance(950);  // inside step 9, the last of the first repetition
    ToneStopFlag = 1;
    output.RunToEnd();
    ASSERT_EQ(output.steps.size(), 11u);
    EXPECT_EQ(output.steps[10], (ToneStep{0, 300}));
    EXPECT_EQ(ended, 1);
}

TEST_F(TonePlayer, APreviewRunsEveryRepetitionToItsEnd) {
    RecordingToneOutput output;
    int ended = 0;
    PlayAlertTone(Ladder(3, 0), [&ended] { ++ended; });
    output.Advance(2999);
    EXPECT_EQ(ended, 0);
    output.Advance(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(output.steps.size(), 30u);
}

TEST_F(TonePlayer, ASecondPlaybackEndsTheFirst) {
    RecordingToneOutput output;
    std::vector<const char*> ended;
    StartTonePlayback(ToneListSteps(std::array<Opt_Freq_Time, 2>{{{800, 100}, {900, 100}}}),
                      [&ended] { ended.push_back("melody"); });
    output.Advance(50);
    const uint64_t second = PlayAlertTone(Ladder(1, 0), [&ended] { ended.push_back("tone"); });
    EXPECT_EQ(output.cancels, 1);  // the melody's note is cut off
    EXPECT_EQ(ended, std::vector<const char*>{"melody"});
    EXPECT_EQ(RunningTonePlayback(), second);
    output.RunToEnd();
    EXPECT_EQ(ended, (std::vector<const char*>{"melody", "tone"}));
    ASSERT_EQ(output.steps.size(), 11u);
    EXPECT_EQ(output.steps[1], (ToneStep{1000, 100}));  // never the melody's second note
}

TEST_F(TonePlayer, CancelEndsAtOnceWithoutCallingBack) {
    RecordingToneOutput output;
    int ended = 0;
    const uint64_t first = PlayAlertTone(Ladder(1, 0), [&ended] { ++ended; });
    CancelTonePlayback(first + 1);  // not the one running: nothing happens
    EXPECT_EQ(RunningTonePlayback(), first);
    CancelTonePlayback(first);
    EXPECT_EQ(output.cancels, 1);
    EXPECT_EQ(RunningTonePlayback(), 0u);
    output.RunToEnd();
    EXPECT_EQ(output.steps.size(), 1u);
    EXPECT_EQ(ended, 0);
}

TEST_F(TonePlayer, AMelodyPlaysFromItsOwnCopy) {
    RecordingToneOutput output;
    {
        std::array<Opt_Freq_Time, 3> notes{{{1000, 100}, {0, 100}, {2000, 100}}};
        PlayToneList(notes);
        notes[2].Freq = 3000;
    }
    output.RunToEnd();
    EXPECT_EQ(output.steps, (std::vector<ToneStep>{{1000, 100}, {0, 100}, {2000, 100}}));
}

TEST_F(TonePlayer, WithoutAnInstalledOutputEveryStepEndsAtOnce) {
    int ended = 0;
    PlayAlertTone(Ladder(10, 255), [&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(RunningTonePlayback(), 0u);
    // An ended call that starts the next playback: it runs as well.
    int chained = 0;
    PlayAlertTone(Ladder(1, 0), [&chained] { PlayAlertTone(Ladder(1, 0), [&chained] { ++chained; }); });
    EXPECT_EQ(chained, 1);
}

}  // namespace
