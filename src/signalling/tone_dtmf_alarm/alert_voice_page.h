#pragma once

// The alarm-tone editor without a window: the working copy of the five alarm tones, the entries of
// its lists, what a stored value shows, what a choice stores, and OK.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/codeplug.h"

inline constexpr std::size_t kAlarmToneCount = 5;
inline constexpr std::size_t kAlarmToneSteps = 14;

// The lists: repeat count "1" to "10"; interval and duration entry k is k x 10 ms (256 entries);
// frequency entry 0 is silence, entry k from 1 is 390 + 10k Hz (217 entries). A stored count or
// frequency the radio holds but the list lacks shows in an item of its own after the entries: entry
// kRepeatEntries or kFrequencyEntries.
inline constexpr int kRepeatEntries = 10;
inline constexpr int kMillisecondEntries = 256;
inline constexpr int kFrequencyEntries = 217;

// Entry texts; the silence entry's text is the caller's (a language text).
std::string RepeatEntryText(int entry);
std::string MillisecondEntryText(int entry);
std::string FrequencyEntryText(int entry);
// The text of an item of its own, in the entries' form: the count, the frequency in Hz.
std::string RepeatValueText(int16_t num);
std::string FrequencyValueText(int16_t freq);

class AlertVoicePageModel {
  public:
    // The working copy takes the tones of the codeplug's alarm settings.
    explicit AlertVoicePageModel(const Codeplug& cp);

    std::array<AlertTone, kAlarmToneCount> EditAlarmTones{};

    // Corrects every stored value the radio cannot hold (outside its byte, 0-255) to the nearest one
    // it holds; the editor runs it once before it shows the tones, and OK stores the correction. A
    // value inside 0-255 stays as stored, in an item of its own where the list lacks it.
    void NormaliseForShow();

    // The entry each list shows for tone t (after NormaliseForShow): kRepeatEntries or
    // kFrequencyEntries for the item of its own.
    int RepeatEntry(std::size_t t) const;
    int IntervalEntry(std::size_t t) const;
    int FrequencyEntry(std::size_t t, std::size_t step) const;
    int DurationEntry(std::size_t t, std::size_t step) const;

    // A choice of the user into the working copy. The step choices return whether the value changed
    // (the tone's graph is then drawn again). The item of its own chooses the stored value again; an
    // entry outside the list and that item changes nothing.
    void ChooseRepeat(std::size_t t, int entry);
    void ChooseInterval(std::size_t t, int entry);
    bool ChooseFrequency(std::size_t t, std::size_t step, int entry);
    bool ChooseDuration(std::size_t t, std::size_t step, int entry);

    // OK: the five tones into the codeplug's alarm settings.
    void Store(Codeplug& cp) const;

  private:
    std::array<AlertTone, kAlarmToneCount> shown_{};  // as the load showed them
};
