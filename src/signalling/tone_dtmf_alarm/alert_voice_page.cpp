#include "signalling/tone_dtmf_alarm/alert_voice_page.h"

namespace {

constexpr int16_t kLowestFrequency = 40;  // 400 Hz, frequency entry 1
constexpr int16_t kHighestValue = 255;

bool IsInList(int entry, int entries) { return entry >= 0 && entry < entries; }

int16_t FrequencyOfEntry(int entry) { return entry == 0 ? int16_t{0} : static_cast<int16_t>(kLowestFrequency - 1 + entry); }

}  // namespace

std::string RepeatEntryText(int entry) { return std::to_string(entry + 1); }

std::string MillisecondEntryText(int entry) { return std::to_string(entry * 10); }

std::string FrequencyEntryText(int entry) { return std::to_string(390 + 10 * entry); }

AlertVoicePageModel::AlertVoicePageModel(const Codeplug& cp) : EditAlarmTones(cp.RadioSet.Alert.AlertTones) {}

void AlertVoicePageModel::NormaliseForShow() {
    const auto inRange = [](int16_t value) { return value >= 0 && value <= kHighestValue; };
    for (AlertTone& tone : EditAlarmTones) {
        if (tone.Num < 1 || tone.Num > kRepeatEntries) tone.Num = 1;
        if (!inRange(tone.Space)) tone.Space = 0;
        for (std::size_t s = 0; s < kAlarmToneSteps; ++s) {
            if (tone.Freq[s] != 0 && (tone.Freq[s] < kLowestFrequency || tone.Freq[s] > kHighestValue)) {
                tone.Freq[s] = 0;
            }
            if (!inRange(tone.Time[s])) tone.Time[s] = 0;
        }
    }
}

int AlertVoicePageModel::RepeatEntry(std::size_t t) const { return EditAlarmTones.at(t).Num - 1; }

int AlertVoicePageModel::IntervalEntry(std::size_t t) const { return EditAlarmTones.at(t).Space; }

int AlertVoicePageModel::FrequencyEntry(std::size_t t, std::size_t step) const {
    const int16_t frequency = EditAlarmTones.at(t).Freq.at(step);
    return frequency == 0 ? 0 : frequency - (kLowestFrequency - 1);
}

int AlertVoicePageModel::DurationEntry(std::size_t t, std::size_t step) const {
    return EditAlarmTones.at(t).Time.at(step);
}

void AlertVoicePageModel::ChooseRepeat(std::size_t t, int entry) {
    if (IsInList(entry, kRepeatEntries)) EditAlarmTones.at(t).Num = static_cast<int16_t>(entry + 1);
}

void AlertVoicePageModel::ChooseInterval(std::size_t t, int entry) {
    if (IsInList(entry, kMillisecondEntries)) EditAlarmTones.at(t).Space = static_cast<int16_t>(entry);
}

bool AlertVoicePageModel::ChooseFrequency(std::size_t t, std::size_t step, int entry) {
    if (!IsInList(entry, kFrequencyEntries)) return false;
    int16_t& frequency = EditAlarmTones.at(t).Freq.at(step);
    const int16_t chosen = FrequencyOfEntry(entry);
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
