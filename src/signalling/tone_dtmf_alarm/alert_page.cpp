#include "signalling/tone_dtmf_alarm/alert_page.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/code_texts.h"
#include "core/program_records.h"
#include "core/range_corrections.h"
#include "core/reference_maintenance.h"
#include "core/stored_value_item.h"
#include "core/edited_fields.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"

namespace {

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

const std::array<int AlertPageModel::*, kAlertLists> AlertPageModel::kPositions{
    &AlertPageModel::anaKind,   &AlertPageModel::time,       &AlertPageModel::txTime,
    &AlertPageModel::rxTime,    &AlertPageModel::set1,       &AlertPageModel::cycle,
    &AlertPageModel::digiKind,  &AlertPageModel::digiTime,   &AlertPageModel::digiTxTime,
    &AlertPageModel::digiRxTime, &AlertPageModel::digiSet,   &AlertPageModel::digiCycle,
    &AlertPageModel::aloneTime, &AlertPageModel::aloneProTime, &AlertPageModel::aloneAck,
};

AlertPageModel::AlertPageModel(Codeplug& cp) : EditAlert(cp.RadioSet.Alert), cp_(cp) {
    // A value the radio cannot hold is shown corrected from the start, and stored so.
    for (const std::string_view field : CorrectToRanges(EditAlert)) edits_.Mark(field);
    analogueChannels = FillChannelCombo(cp, 0, "");
    digitalChannels = FillChannelCombo(cp, 1, "");
    const Alert_Information& a = EditAlert;
    // The values each list stores, and the stored ones; a value a list lacks gets an item of its own.
    const std::array<std::pair<std::vector<ComboItem>, int>, kAlertLists> shown{{
        {ValueItems(0, kAlarmKinds), a.AnaKind},
        {ValueItems(1, kAlarmSeconds), a.Time},
        {ValueItems(1, kAlarmSeconds), a.Tx_Time},
        {ValueItems(1, kAlarmSeconds), a.Rx_Time},
        {ValueItems(0, kChannelChoices), a.Set1},
        {ValueItems(0, kAlarmCycles), a.Cycle},
        {ValueItems(0, kAlarmKinds), a.DigiKind},
        {ValueItems(1, kAlarmSeconds), a.Digi_Time},
        {ValueItems(1, kAlarmSeconds), a.Digi_Tx_Time},
        {ValueItems(1, kAlarmSeconds), a.Digi_Rx_Time},
        {ValueItems(0, kChannelChoices), a.Digi_Set},
        {ValueItems(0, kAlarmCycles), a.Digi_Cycle},
        {ValueItems(0, kLoneWorkerTimes), a.AloneTime},
        {ValueItems(0, kLoneWorkerTimes), a.AloneProTime},
        {ValueItems(0, kLoneWorkerAcks), a.AloneAck},
    }};
    for (std::size_t list = 0; list < kAlertLists; ++list) {
        lists[list] = shown[list].first;
        this->*kPositions[list] = ShowStoredValue(lists[list], shown[list].second);
    }
    // Tone type, call type and ring hold their stored values, also those without an entry.
    toneType = a.ToneType;
    FillIdCodes();
    // A stored code the list lacks is shown as its number after the listed ones.
    if ((toneType == 1 || toneType == 2) &&
        (idCode < 0 || idCodes[static_cast<std::size_t>(idCode)] != a.Tone_ID + 1)) {
        idCodes.push_back(a.Tone_ID + 1);
        idCode = static_cast<int>(idCodes.size()) - 1;
        idCodeOwn = true;
    }
    // Channels by their 1-based number; the lists may be empty.
    if (!analogueChannels.empty()) anaChannel = ShowStoredValue(analogueChannels, a.AnaChan + 1);
    if (!digitalChannels.empty()) digiChannel = ShowStoredValue(digitalChannels, a.DigiChan + 1);
    targetId = std::to_string(a.DigiContact.Code);
    ring = a.DigiContact.Ring;
    callType = a.DigiContact.Call_Type;
    if (IsGroupOrAllCall()) ring = 0;
    alarmReceive = a.DigiAlarmRevEn;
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

std::optional<AlertList> AlertPageModel::ListOf(const int* position) const {
    for (std::size_t list = 0; list < kAlertLists; ++list) {
        if (&(this->*kPositions[list]) == position) return static_cast<AlertList>(list);
    }
    return std::nullopt;
}

void AlertPageModel::FillIdCodes() {
    idCodes = AlarmIdCodes(cp_, toneType);
    idCodeOwn = false;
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
    if ((entry < 0 || entry >= kIdCodeTypes) && entry != EditAlert.ToneType) return;
    // The ID code list refilled by the user's choice shows a code of the new type: it is stored.
    if (entry != toneType) edits_.Mark("Tone_ID");
    toneType = entry;
    FillIdCodes();
}

void AlertPageModel::ChooseCallType(int entry) {
    if ((entry < 0 || entry >= kCallTypes) && entry != EditAlert.DigiContact.Call_Type) return;
    callType = entry;
    if (IsGroupOrAllCall()) ring = 0;
}

bool AlertPageModel::IsGroupOrAllCall() const { return callType == 1 || callType == 2; }

std::string AlertPageModel::SetTargetId(std::string_view text) {
    // Digits only: a sign would pass as a number and give a negative ID the radio image refuses.
    targetId = FilterDigits(text);
    if (targetId.size() > static_cast<std::size_t>(kTargetIdLength)) targetId.resize(kTargetIdLength);
    return targetId;
}

void AlertPageModel::WriteControls(Alert_Information& a) const {
    const auto value = [this](AlertList list) {
        return static_cast<int16_t>(ValueAt(lists[list], this->*kPositions[list]));
    };
    a.AnaKind = value(kAnaKindList);
    a.ToneType = static_cast<int16_t>(toneType);
    const bool listed = idCode >= 0 && idCode < static_cast<int>(idCodes.size());
    a.Tone_ID = static_cast<int16_t>((listed ? idCodes[static_cast<std::size_t>(idCode)] : 1) - 1);
    a.Time = value(kTimeList);
    a.Tx_Time = value(kTxTimeList);
    a.Rx_Time = value(kRxTimeList);
    a.Set1 = value(kSet1List);
    a.AnaChan = static_cast<int16_t>(ChannelOf(analogueChannels, anaChannel));
    a.Cycle = value(kCycleList);
    a.DigiKind = value(kDigiKindList);
    a.Digi_Time = value(kDigiTimeList);
    a.Digi_Tx_Time = value(kDigiTxTimeList);
    a.Digi_Rx_Time = value(kDigiRxTimeList);
    a.Digi_Set = value(kDigiSetList);
    a.DigiChan = static_cast<int16_t>(ChannelOf(digitalChannels, digiChannel));
    a.Digi_Cycle = value(kDigiCycleList);
    a.DigiContact.Code = GetLongFromText(targetId, 0);
    a.DigiContact.Call_Type = static_cast<int16_t>(callType);
    a.DigiContact.Ring = static_cast<int16_t>(ring);
    a.DigiAlarmRevEn = alarmReceive;
    a.AloneTime = value(kAloneTimeList);
    a.AloneProTime = value(kAloneProTimeList);
    a.AloneAck = value(kAloneAckList);
}

void AlertPageModel::Save() {
    Alert_Information a = EditAlert;
    WriteControls(a);
    edits_.Keep(a, cp_.RadioSet.Alert, untouched_);
    // A group or all call has no ring, whether the user chose the call type or it was stored.
    if (IsGroupOrAllCall()) a.DigiContact.Ring = 0;
    // The tones are the alarm-tone editor's: they keep what it confirmed.
    a.AlertTones = cp_.RadioSet.Alert.AlertTones;
    cp_.RadioSet.Alert = a;
    cp_.RadioSet.Option.FailAlarm = failAlarm;
    cp_.RadioSet.Option.ManDownWait = static_cast<uint8_t>(manDownWait);
}
