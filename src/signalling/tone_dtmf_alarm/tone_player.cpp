#include "signalling/tone_dtmf_alarm/tone_player.h"

#include <cstddef>
#include <utility>

#include "platform/tone.h"

namespace {

struct Playback {
    uint64_t number = 0;  // 0: nothing plays
    std::vector<TonePlayItem> items;
    std::size_t next = 0;
    std::function<void()> ended;
};

Playback current;
uint64_t lastNumber = 0;
// An output may end a step inside Start: the steps then follow in a loop here, not by recursion.
bool advancing = false;
bool advanceAgain = false;

void Finish() {
    auto ended = std::move(current.ended);
    current = Playback{};
    if (ended) ended();  // may start another playback
}

void StartNextStep();

void StepDone(uint64_t number) {
    if (number != current.number) return;
    if (advancing) {
        advanceAgain = true;
        return;
    }
    advancing = true;
    do {
        advanceAgain = false;
        StartNextStep();
    } while (advanceAgain);
    advancing = false;
}

void StartNextStep() {
    if (current.number == 0) return;
    if (current.next >= current.items.size()) {
        Finish();
        return;
    }
    const TonePlayItem item = current.items[current.next++];
    if (item.checksStop && ToneStopFlag != 0) {
        Finish();
        return;
    }
    const uint64_t number = current.number;
    GetToneOutput().Start(item.step, [number] { StepDone(number); });
}

}  // namespace

uint64_t StartTonePlayback(std::vector<TonePlayItem> items, std::function<void()> ended) {
    if (current.number != 0) {
        GetToneOutput().Cancel();
        Finish();
    }
    current.number = ++lastNumber;
    current.items = std::move(items);
    current.ended = std::move(ended);
    const uint64_t number = current.number;
    // The first step starts as a finished one would start the next.
    StepDone(number);
    return number;
}

void CancelTonePlayback(uint64_t playback) {
    if (playback == 0 || playback != current.number) return;
    GetToneOutput().Cancel();
    current = Playback{};
}

uint64_t RunningTonePlayback() { return current.number; }

uint64_t PlayAlertTone(AlertTone tone, std::function<void()> ended) {
    return StartTonePlayback(AlertToneSteps(tone), std::move(ended));
}

std::vector<TonePlayItem> ToneListSteps(std::span<const Opt_Freq_Time> notes) {
    std::vector<TonePlayItem> items;
    for (const Opt_Freq_Time& note : notes) {
        if (note.Time <= 0) continue;
        items.push_back({{note.Freq >= 50 ? note.Freq : 0, note.Time}, false});
    }
    return items;
}

void PlayToneList(std::span<const Opt_Freq_Time> notes) { StartTonePlayback(ToneListSteps(notes)); }
