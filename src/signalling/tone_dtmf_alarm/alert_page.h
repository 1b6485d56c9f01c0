#pragma once

// The emergency alarm page without a window: a working copy of the alarm settings, the state of its
// lists, which rows are enabled, and OK, which writes every alarm field but the five tones (the
// alarm-tone editor writes those itself) and the two man-down options.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"
#include "core/edited_fields.h"

// Entries of the fixed lists.
inline constexpr int kAlarmKinds = 4;
inline constexpr int kIdCodeTypes = 3;  // none, DTMF, 5-Tone
inline constexpr int kAlarmSeconds = 255;  // "1" to "255"
inline constexpr int kChannelChoices = 2;
inline constexpr int kAlarmCycles = 256;  // off, "1" to "255"
inline constexpr int kCallTypes = 3;
inline constexpr int kRings = 4;
inline constexpr int kLoneWorkerTimes = 256;  // "1" to "256"
inline constexpr int kLoneWorkerAcks = 2;
inline constexpr int kManDownDelays = 256;  // "0" to "255"
inline constexpr int kTargetIdLength = 8;

// The numbers (1-based) of the codes an alarm can send as its ID: present DTMF codes for type 1,
// 5-Tone codes in use for type 2, none for type 0.
std::vector<int> AlarmIdCodes(const Codeplug& cp, int toneType);

// Which rows the user can change.
struct AlertEnables {
    bool alarmTime = true;     // R1
    bool idCodeType = false;   // R1: with the ID code, transmit and receive time
    bool analogueChannel = true;  // R3
    bool ring = true;             // R4
    bool digitalChannel = true;   // R5

    bool operator==(const AlertEnables&) const = default;
};

// The lists whose stored value may lie outside them, in the order of the list array.
enum AlertList : std::size_t {
    kAnaKindList,
    kTimeList,
    kTxTimeList,
    kRxTimeList,
    kSet1List,
    kCycleList,
    kDigiKindList,
    kDigiTimeList,
    kDigiTxTimeList,
    kDigiRxTimeList,
    kDigiSetList,
    kDigiCycleList,
    kAloneTimeList,
    kAloneProTimeList,
    kAloneAckList,
    kAlertLists,
};

class AlertPageModel {
  public:
    explicit AlertPageModel(Codeplug& cp);

    // The working copy; the texts carried through are normalised on load.
    Alert_Information EditAlert;

    // Selected entries (-1: nothing, for lists that may be empty).
    int anaKind = 0, toneType = 0, idCode = -1, time = 0, txTime = 0, rxTime = 0, set1 = 0, anaChannel = -1, cycle = 0;
    int digiKind = 0, digiTime = 0, digiTxTime = 0, digiRxTime = 0, digiSet = 0, digiChannel = -1, digiCycle = 0;
    int callType = 0, ring = 0;
    int aloneTime = 0, aloneProTime = 0, aloneAck = 0;
    int manDownWait = 0;
    int16_t failAlarm = 0;       // shown ticked at 1; a value the user leaves alone is written back as it was
    int16_t alarmReceive = 0;    // DigiAlarmRevEn, the same way
    std::string targetId;        // the target's call ID box
    bool manDownShown = false;   // the man-down accessory is fitted

    // The fixed lists, their data the value each item stores; a stored value a list lacks is given an
    // item of its own after the entries (as are the channel lists below).
    std::array<std::vector<ComboItem>, kAlertLists> lists;
    // The list whose selected position `position` is (one of the members above), if it is one.
    std::optional<AlertList> ListOf(const int* position) const;

    std::vector<int> idCodes;  // the ID code list: code numbers
    bool idCodeOwn = false;    // its last is the stored code, which the list lacks
    std::vector<ComboItem> analogueChannels;
    std::vector<ComboItem> digitalChannels;

    AlertEnables Enables() const;

    // The user's choices with a rule behind them.
    // An entry of the list, or the stored value the list lacks (its item of its own).
    void ChooseToneType(int entry);  // R2: the code list again, Tone_ID's code selected when listed
    void ChooseCallType(int entry);  // R4: a group or all call has no ring
    bool IsGroupOrAllCall() const;
    // The ID box takes digits only, at most 8; returns what it shows.
    std::string SetTargetId(std::string_view text);

    // OK: what the user changed; a field left alone keeps its stored value.
    void Save();

  private:
    static const std::array<int AlertPageModel::*, kAlertLists> kPositions;

    void FillIdCodes();
    void WriteControls(Alert_Information& a) const;
    Alert_Information untouched_;  // what the controls write with no edit
    EditedFields edits_;
    Codeplug& cp_;
};
