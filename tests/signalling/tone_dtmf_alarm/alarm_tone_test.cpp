// Alarm tones as sound and as a picture: the steps a preview plays, the steps of a melody, whether a
// tone is worth playing, and the bars of its graph.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "signalling/tone_dtmf_alarm/alarm_tone.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "support/recording_tone_output.h"

void PrintTo(const ToneBar& bar, std::ostream* out) {
    *out << "{" << bar.left << ", " << bar.top << ", " << bar.width << "x" << bar.height << ", " << std::hex << bar.rgb
         << std::dec << "}";
}

namespace {

// A tone with the given count and interval, every duration 0.
AlertTone Tone(int16_t num, int16_t space) {
    AlertTone tone;
    tone.Num = num;
    tone.Space = space;
    return tone;
}

std::vector<ToneStep> Steps(const std::vector<TonePlayItem>& items) {
    std::vector<ToneStep> steps;
    for (const TonePlayItem& item : items) steps.push_back(item.step);
    return steps;
}

TEST(AlarmTone, PreviewSteps) {
    struct Case {
        const char* name;
        AlertTone tone;
        std::vector<ToneStep> expected;
    };
    AlertTone twice = Tone(2, 50);
    twice.Freq[0] = 100;
    twice.Time[0] = 30;
    AlertTone low = Tone(1, 0);
    low.Freq = {3, 4, 100};
    low.Time = {20, 20, 0};
    AlertTone short_ = Tone(1, 0);
    short_.Freq = {100, 100};
    short_.Time = {0, 1};  // 10 ms: just long enough
    AlertTone negative = Tone(1, -3);
    negative.Freq[1] = 200;
    negative.Time[1] = 5;
    AlertTone eleven = twice;
    eleven.Num = 11;
    AlertTone none = twice;
    none.Num = 0;
    const Case cases[] = {
        {"two repetitions, each followed by the interval", twice, {{1000, 300}, {0, 500}, {1000, 300}, {0, 500}}},
        {"below 40 Hz is silence, 40 Hz sounds", low, {{0, 200}, {40, 200}}},
        {"durations of 5 ms or less are left out", short_, {{1000, 10}}},
        {"no interval below 10 ms", negative, {{2000, 50}}},
        {"a count above 10 plays nothing", eleven, {}},
        {"a count of 0 plays nothing", none, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Steps(AlertToneSteps(c.tone)), c.expected) << c.name;

    // Only the steps look at the stop flag, never the intervals.
    for (const TonePlayItem& item : AlertToneSteps(twice)) EXPECT_EQ(item.checksStop, item.step.frequency != 0);
}

TEST(AlarmTone, CanPlayToneNeedsADurationAndClearsTheStopFlag) {
    AlertTone tone = Tone(1, 0);
    ToneStopFlag = 1;
    EXPECT_FALSE(CanPlayTone(tone));
    EXPECT_EQ(ToneStopFlag, 0);
    EXPECT_EQ(GetToneTotalTime(tone), 0);
    tone.Time[13] = 1;
    ToneStopFlag = 1;
    EXPECT_TRUE(CanPlayTone(tone));
    EXPECT_EQ(ToneStopFlag, 0);
    tone.Time = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(GetToneTotalTime(tone), 14 * 2550);
}

TEST(AlarmTone, MelodySteps) {
    // The reset melodies: three beeps of 100 ms with rests of 100 ms between them.
    auto cp = std::make_unique<Codeplug>();
    ResetOptionsAprsRoaming(*cp);
    for (int melody = 0; melody < 3; ++melody) {
        const int32_t hz = 1000 * (melody + 1);
        EXPECT_EQ(Steps(ToneListSteps(std::span(cp->AlertToneSet).subspan(5 * melody, 5))),
                  (std::vector<ToneStep>{{hz, 100}, {0, 100}, {hz, 100}, {0, 100}, {hz, 100}}))
            << melody;
    }
    // Silence below 50 Hz; a note without duration plays nothing; no step looks at the stop flag.
    const Opt_Freq_Time notes[] = {{49, 100}, {50, 100}, {3000, 0}, {-5, 20}, {2000, -10}};
    const auto items = ToneListSteps(notes);
    EXPECT_EQ(Steps(items), (std::vector<ToneStep>{{0, 100}, {50, 100}, {0, 20}}));
    for (const TonePlayItem& item : items) EXPECT_FALSE(item.checksStop);
}

TEST(AlarmTone, GraphBars) {
    constexpr uint32_t blue = kEvenStepColour;
    constexpr uint32_t red = kOddStepColour;
    struct Case {
        const char* name;
        std::vector<std::pair<int16_t, int16_t>> steps;  // (Freq, Time) of steps 0, 1, ...
        int32_t width, height, margin;
        std::vector<ToneBar> expected;
    };
    const Case cases[] = {
        {"one step fills the inner width, half high", {{128, 10}}, 200, 100, 3, {{3, 50, 194, 47, blue}}},
        {"steps without duration take no room, colours go by step number",
         {{0, 1}, {255, 0}, {256, 1}, {40, 2}},
         100,
         60,
         0,
         {{0, 60, 25, 0, blue}, {25, 0, 25, 60, blue}, {50, 51, 50, 9, red}}},
        {"a half goes down to the even neighbour", {{0, 1}, {0, 1}}, 5, 10, 0, {{0, 10, 2, 0, blue}, {2, 10, 2, 0, red}}},
        {"a half goes up to the even neighbour", {{0, 1}, {0, 1}}, 7, 10, 0, {{0, 10, 4, 0, blue}, {4, 10, 4, 0, red}}},
        {"no bar when every duration is 0", {{100, 0}}, 200, 100, 3, {}},
    };
    for (const Case& c : cases) {
        AlertTone tone = Tone(1, 0);
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            tone.Freq[s] = c.steps[s].first;
            tone.Time[s] = c.steps[s].second;
        }
        EXPECT_EQ(DrawAlertTone(tone, c.width, c.height, c.margin), c.expected) << c.name;
    }
}

}  // namespace
