#pragma once

// Alarm tones as sound and as a picture: their length, whether one is worth playing, the steps a
// preview plays, and the bars of a tone's graph.

#include <cstdint>
#include <vector>

#include "core/settings_records.h"
#include "platform/tone.h"

// Not 0 asks a running alarm-tone preview to stop before its next step. CanPlayTone clears it; the
// alarm-tone editor sets it.
extern int16_t ToneStopFlag;

// The pattern's length in ms: the sum of Time x 10 over the 14 steps.
int32_t GetToneTotalTime(const AlertTone& tone);

// Clears ToneStopFlag; true when the pattern lasts at least 5 ms.
bool CanPlayTone(const AlertTone& tone);

// One step of a playback. A step that checks the stop flag does not start while ToneStopFlag is set,
// and the playback ends there.
struct TonePlayItem {
    ToneStep step;
    bool checksStop = false;

    bool operator==(const TonePlayItem&) const = default;
};

// What a preview of the tone plays: Num repetitions (none when Num is outside 1-10) of the steps
// longer than 5 ms, silent below 40 Hz, each repetition followed by the interval, the last one too.
// The steps check the stop flag, the intervals do not.
std::vector<TonePlayItem> AlertToneSteps(const AlertTone& tone);

// One bar of a tone's graph, in pixels of the box; the top-left corner and the size.
struct ToneBar {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t rgb = 0;  // blue for even steps, red for odd ones

    bool operator==(const ToneBar&) const = default;
};

inline constexpr uint32_t kEvenStepColour = 0x0000FF;
inline constexpr uint32_t kOddStepColour = 0xFF0000;

// The bars of the tone in a box of width x height pixels, `margin` pixels (50 twips) kept free on
// every side: one bar per step with a duration, as wide as its share of the durations and as high
// as its frequency in 256ths of the inner height, standing on the bottom margin, left to right.
// No bar when the durations add up to less than 1.
std::vector<ToneBar> DrawAlertTone(const AlertTone& tone, int32_t width, int32_t height, int32_t margin);
