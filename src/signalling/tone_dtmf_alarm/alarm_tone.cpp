#include "signalling/tone_dtmf_alarm/alarm_tone.h"

#include <cstddef>

#include "core/number_format.h"

int16_t ToneStopFlag = 0;

int32_t GetToneTotalTime(const AlertTone& tone) {
    int32_t total = 0;
    for (const int16_t time : tone.Time) total += time * 10;
    return total;
}

bool CanPlayTone(const AlertTone& tone) {
    ToneStopFlag = 0;
    return GetToneTotalTime(tone) >= 5;
}

std::vector<TonePlayItem> AlertToneSteps(const AlertTone& tone) {
    std::vector<TonePlayItem> items;
    // A count above 10 comes only from a damaged record: nothing plays, and the record is left alone.
    if (tone.Num < 1 || tone.Num > 10) return items;
    for (int repetition = 0; repetition < tone.Num; ++repetition) {
        for (std::size_t s = 0; s < tone.Freq.size(); ++s) {
            const int32_t duration = tone.Time[s] * 10;
            if (duration <= 5) continue;
            const int32_t frequency = tone.Freq[s] * 10;
            items.push_back({{frequency < 40 ? 0 : frequency, duration}, true});
        }
        const int32_t interval = tone.Space * 10;
        if (interval > 0) items.push_back({{0, interval}, false});
    }
    return items;
}

std::vector<ToneBar> DrawAlertTone(const AlertTone& tone, int32_t width, int32_t height, int32_t margin) {
    std::vector<ToneBar> bars;
    int32_t total = 0;
    for (const int16_t time : tone.Time) total += time;
    if (total < 1) return bars;
    const double innerWidth = width - 2 * margin;
    const double innerHeight = height - 2 * margin;
    const int32_t base = height - margin;
    int32_t x = margin;
    for (std::size_t s = 0; s < tone.Time.size(); ++s) {
        if (tone.Time[s] <= 0) continue;
        const auto barWidth = static_cast<int32_t>(RoundHalfEven(tone.Time[s] * innerWidth / total));
        const auto barHeight = static_cast<int32_t>(RoundHalfEven(tone.Freq[s] * innerHeight / 256));
        bars.push_back({x, base - barHeight, barWidth, barHeight, s % 2 == 0 ? kEvenStepColour : kOddStepColour});
        x += barWidth;
    }
    return bars;
}
