#include "signalling/tone_dtmf_alarm/alert_page.h"

#include <algorithm>
#include <cstddef>

#include "core/code_texts.h"
#include "core/program_records.h"
#include "core/reference_maintenance.h"
#include "core/untouched_fields.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"

namespace {

// A value stored as an entry index: outside the list, the first entry.
int Entry(int value, int entries) { return value >= 0 && value < entries ? value : 0; }
// A time stored as its number 1-255.
int SecondsEntry(int value) { return value >= 1 && value <= kAlarmSeconds ? value - 1 : 0; }

// The entry of a list that may be empty: the one whose item data is `data`, else the first.
int ChannelEntry(const std::vector<ComboItem>& items, int data) {
    if (items.empty()) return -1;
    const auto found = std::find_if(items.begin(), items.end(), [data](const ComboItem& item) { return item.data == data; });
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

int ChannelOf(const std::vector<ComboItem>& items, int entry) {
    // No selection: the default channel number 1, so index 0.
    const int data = entry >= 0 && entry < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(entry)].data : 1;
    return data - 1;
}

template <std::size_t N>
void Normalise(FixedText<N>& text) {
    text = text.text();  // cut at the first NUL, trailing blanks gone, padded again with blanks
}

}  // namespace

std::vector<int> AlarmIdCodes(const Codeplug& cp, int toneType) {
    std::vector<int> numbers;
    if (toneType == 1) {
        const auto& codes = cp.RadioSet.DTMF.DTMFCodes;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i].Length > 0) numbers.push_back(static_cast<int>(i) + 1);
        }
    } else if (toneType == 2) {
        const auto& codes = cp.RadioSet.Tone5.Codes.items;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i].Valid > 0) numbers.push_back(static_cast<int>(i) + 1);
        }
    }
    return numbers;
}

AlertPageModel::AlertPageModel(Codeplug& cp) : EditAlert(cp.RadioSet.Alert), cp_(cp) {
    analogueChannels = FillChannelCombo(cp, 0, "");
    digitalChannels = FillChannelCombo(cp, 1, "");
    const Alert_Information& a = EditAlert;
    anaKind = Entry(a.AnaKind, kAlarmKinds);
    toneType = Entry(a.ToneType, kIdCodeTypes);
    FillIdCodes();
    time = SecondsEntry(a.Time);
    txTime = SecondsEntry(a.Tx_Time);
    rxTime = SecondsEntry(a.Rx_Time);
    set1 = Entry(a.Set1, kChannelChoices);
    anaChannel = ChannelEntry(analogueChannels, a.AnaChan + 1);
    cycle = Entry(a.Cycle, kAlarmCycles);
    digiKind = Entry(a.DigiKind, kAlarmKinds);
    digiTime = SecondsEntry(a.Digi_Time);
    digiTxTime = SecondsEntry(a.Digi_Tx_Time);
    digiRxTime = SecondsEntry(a.Digi_Rx_Time);
    digiSet = Entry(a.Digi_Set, kChannelChoices);
    digiChannel = ChannelEntry(digitalChannels, a.DigiChan + 1);
    digiCycle = Entry(a.Digi_Cycle, kAlarmCycles);
    targetId = std::to_string(a.DigiContact.Code);
    ring = Entry(a.DigiContact.Ring, kRings);
    ChooseCallType(Entry(a.DigiContact.Call_Type, kCallTypes));
    alarmReceive = a.DigiAlarmRevEn;
    aloneTime = Entry(a.AloneTime, kLoneWorkerTimes);
    aloneProTime = Entry(a.AloneProTime, kLoneWorkerTimes);
    aloneAck = Entry(a.AloneAck, kLoneWorkerAcks);
    failAlarm = cp.RadioSet.Option.FailAlarm;
    manDownWait = cp.RadioSet.Option.ManDownWait;
    manDownShown = OptionBlock.Bytes[OptionBlockData::kManDown] != 0;

    Normalise(EditAlert.DigiContact.Name);
    Normalise(EditAlert.DigiContact.City);
    Normalise(EditAlert.SMS_Str);
    Normalise(EditAlert.D_Stun_Str);
    Normalise(EditAlert.D_Kill_Str);
    Normalise(EditAlert.D_Awake_Str);

    untouched_ = EditAlert;
    WriteControls(untouched_);
}

void AlertPageModel::FillIdCodes() {
    idCodes = AlarmIdCodes(cp_, toneType);
    if (idCodes.empty()) {
        idCode = -1;
        return;
    }
    const auto found = std::find(idCodes.begin(), idCodes.end(), EditAlert.Tone_ID + 1);
    idCode = found == idCodes.end() ? 0 : static_cast<int>(found - idCodes.begin());
}

AlertEnables AlertPageModel::Enables() const {
    AlertEnables enables;
    enables.alarmTime = anaKind == 0;
    enables.idCodeType = anaKind != 0;
    enables.analogueChannel = set1 == 0;
    enables.ring = callType == 0;
    enables.digitalChannel = digiSet == 0;
    return enables;
}

void AlertPageModel::ChooseToneType(int entry) {
    if (entry < 0 || entry >= kIdCodeTypes) return;
    toneType = entry;
    FillIdCodes();
}

void AlertPageModel::ChooseCallType(int entry) {
    if (entry < 0 || entry >= kCallTypes) return;
    callType = entry;
    if (callType != 0) ring = 0;
}

std::string AlertPageModel::SetTargetId(std::string_view text) {
    // Digits only: a sign would pass as a number and give a negative ID the radio image refuses.
    targetId = FilterDigits(text);
    if (targetId.size() > static_cast<std::size_t>(kTargetIdLength)) targetId.resize(kTargetIdLength);
    return targetId;
}

void AlertPageModel::WriteControls(Alert_Information& a) const {
    a.AnaKind = static_cast<int16_t>(anaKind);
    a.ToneType = static_cast<int16_t>(toneType);
    const bool listed = idCode >= 0 && idCode < static_cast<int>(idCodes.size());
    a.Tone_ID = static_cast<int16_t>((listed ? idCodes[static_cast<std::size_t>(idCode)] : 1) - 1);
    a.Time = static_cast<int16_t>(time + 1);
    a.Tx_Time = static_cast<int16_t>(txTime + 1);
    a.Rx_Time = static_cast<int16_t>(rxTime + 1);
    a.Set1 = static_cast<int16_t>(set1);
    a.AnaChan = static_cast<int16_t>(ChannelOf(analogueChannels, anaChannel));
    a.Cycle = static_cast<int16_t>(cycle);
    a.DigiKind = static_cast<int16_t>(digiKind);
    a.Digi_Time = static_cast<int16_t>(digiTime + 1);
    a.Digi_Tx_Time = static_cast<int16_t>(digiTxTime + 1);
    a.Digi_Rx_Time = static_cast<int16_t>(digiRxTime + 1);
    a.Digi_Set = static_cast<int16_t>(digiSet);
    a.DigiChan = static_cast<int16_t>(ChannelOf(digitalChannels, digiChannel));
    a.Digi_Cycle = static_cast<int16_t>(digiCycle);
    a.DigiContact.Code = GetLongFromText(targetId, 0);
    a.DigiContact.Call_Type = static_cast<int16_t>(callType);
    a.DigiContact.Ring = static_cast<int16_t>(ring);
    a.DigiAlarmRevEn = alarmReceive;
    a.AloneTime = static_cast<int16_t>(aloneTime);
    a.AloneProTime = static_cast<int16_t>(aloneProTime);
    a.AloneAck = static_cast<int16_t>(aloneAck);
}

void AlertPageModel::Save() {
    Alert_Information a = EditAlert;
    WriteControls(a);
    KeepUntouchedFields(a, cp_.RadioSet.Alert, untouched_);
    // A group or all call has no ring, whether the user chose the call type or it was stored.
    if (callType != 0) a.DigiContact.Ring = 0;
    // The tones are the alarm-tone editor's: they keep what it confirmed.
    a.AlertTones = cp_.RadioSet.Alert.AlertTones;
    cp_.RadioSet.Alert = a;
    cp_.RadioSet.Option.FailAlarm = failAlarm;
    cp_.RadioSet.Option.ManDownWait = static_cast<uint8_t>(manDownWait);
}
