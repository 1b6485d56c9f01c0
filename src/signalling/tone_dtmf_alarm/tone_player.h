#pragma once

// The one tone player: plays a list of steps on the installed tone output (platform/tone.h) while the
// program goes on, one playback at a time. Waits are silent steps of the output, never a busy wait.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/settings_records.h"
#include "signalling/tone_dtmf_alarm/alarm_tone.h"

// Starts the steps in order; a playback still running ends first, its sounding step cut off and its
// `ended` called. `ended` runs when the last step is over or the stop flag ended the playback.
// Returns the playback's number.
uint64_t StartTonePlayback(std::vector<TonePlayItem> items, std::function<void()> ended = {});
// Ends that playback at once when it is still the one running, without calling its `ended`.
void CancelTonePlayback(uint64_t playback);
// The number of the playback running, 0 when none.
uint64_t RunningTonePlayback();

// Starts a preview of the tone (AlertToneSteps) and returns its number; `ended` as above. A tone
// that plays nothing ends at once.
uint64_t PlayAlertTone(AlertTone tone, std::function<void()> ended = {});

// What a melody plays: each note in order, silent below 50 Hz; a note without duration is left out.
std::vector<TonePlayItem> ToneListSteps(std::span<const Opt_Freq_Time> notes);
// Starts the melody from its own copy of the notes and returns: the caller may go away while it
// plays. A later playback replaces it.
void PlayToneList(std::span<const Opt_Freq_Time> notes);
