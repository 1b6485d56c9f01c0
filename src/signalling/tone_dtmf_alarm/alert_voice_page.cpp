#include "signalling/tone_dtmf_alarm/alert_voice_page.h"

#include <algorithm>

namespace {

constexpr int16_t kLowestFrequency = 40;  // 400 Hz, frequency entry 1
constexpr int16_t kHighestValue = 255;

bool IsInList(int entry, int entries) { return entry >= 0 && entry < entries; }

int16_t FrequencyOfEntry(int entry) { return entry == 0 ? int16_t{0} : static_cast<int16_t>(kLowestFrequency - 1 + entry); }

bool IsRepeatListed(int16_t num) { return num >= 1 && num <= kRepeatEntries; }
bool IsFrequencyListed(int16_t freq) { return freq == 0 || (freq >= kLowestFrequency && freq <= kHighestValue); }

// The nearest value a byte of the radio holds.
void HoldToByte(int16_t& value) { value = std::clamp<int16_t>(value, 0, kHighestValue); }

}  // namespace

std::string RepeatEntryText(int entry) { return std::to_string(entry + 1); }

std::string MillisecondEntryText(int entry) { return std::to_string(entry * 10); }

std::string FrequencyEntryText(int entry) { return std::to_string(390 + 10 * entry); }

std::string RepeatValueText(int16_t num) { return std::to_string(num); }

std::string FrequencyValueText(int16_t freq) { return std::to_string(10 * freq); }

AlertVoicePageModel::AlertVoicePageModel(const Codeplug& cp)
    : EditAlarmTones(cp.RadioSet.Alert.AlertTones), shown_(EditAlarmTones) {}

void AlertVoicePageModel::NormaliseForShow() {
    for (AlertTone& tone : EditAlarmTones) {
        HoldToByte(tone.Num);
        HoldToByte(tone.Space);
        for (std::size_t s = 0; s < kAlarmToneSteps; ++s) {
            HoldToByte(tone.Freq[s]);
            HoldToByte(tone.Time[s]);
        }
    }
    shown_ = EditAlarmTones;
}

int AlertVoicePageModel::RepeatEntry(std::size_t t) const {
    const int16_t num = EditAlarmTones.at(t).Num;
    return IsRepeatListed(num) ? num - 1 : kRepeatEntries;
}

int AlertVoicePageModel::IntervalEntry(std::size_t t) const { return EditAlarmTones.at(t).Space; }

int AlertVoicePageModel::FrequencyEntry(std::size_t t, std::size_t step) const {
    const int16_t frequency = EditAlarmTones.at(t).Freq.at(step);
    if (!IsFrequencyListed(frequency)) return kFrequencyEntries;
    return frequency == 0 ? 0 : frequency - (kLowestFrequency - 1);
}

int AlertVoicePageModel::DurationEntry(std::size_t t, std::size_t step) const {
    return EditAlarmTones.at(t).Time.at(step);
}

void AlertVoicePageModel::ChooseRepeat(std::size_t t, int entry) {
    const int16_t shown = shown_.at(t).Num;
    if (IsInList(entry, kRepeatEntries)) {
        EditAlarmTones.at(t).Num = static_cast<int16_t>(entry + 1);
    } else if (entry == kRepeatEntries && !IsRepeatListed(shown)) {
        EditAlarmTones.at(t).Num = shown;
    }
}

void AlertVoicePageModel::ChooseInterval(std::size_t t, int entry) {
    if (IsInList(entry, kMillisecondEntries)) EditAlarmTones.at(t).Space = static_cast<int16_t>(entry);
}

bool AlertVoicePageModel::ChooseFrequency(std::size_t t, std::size_t step, int entry) {
    const int16_t shown = shown_.at(t).Freq.at(step);
    const bool own = entry == kFrequencyEntries && !IsFrequencyListed(shown);
    if (!IsInList(entry, kFrequencyEntries) && !own) return false;
    int16_t& frequency = EditAlarmTones.at(t).Freq.at(step);
    const int16_t chosen = own ? shown : FrequencyOfEntry(entry);
    if (frequency == chosen) return false;
    frequency = chosen;
    return true;
}

bool AlertVoicePageModel::ChooseDuration(std::size_t t, std::size_t step, int entry) {
    if (!IsInList(entry, kMillisecondEntries)) return false;
    int16_t& time = EditAlarmTones.at(t).Time.at(step);
    if (time == entry) return false;
    time = static_cast<int16_t>(entry);
    return true;
}

void AlertVoicePageModel::Store(Codeplug& cp) const { cp.RadioSet.Alert.AlertTones = EditAlarmTones; }
