#pragma once

// The codeplug: every list and single record the user keeps for one radio. The running
// program has one current codeplug; the file snapshot, the import staging copy and a read
// or load in progress are further values of the same type.

#include <cstddef>

#include "core/channel_plan_records.h"
#include "core/digital_records.h"
#include "core/fixed_list.h"
#include "core/list_blanks.h"
#include "core/program_records.h"
#include "core/settings_records.h"
#include "core/signalling_records.h"

inline constexpr std::size_t kChannelCapacity = 256;
inline constexpr std::size_t kZoneCapacity = 16;
inline constexpr std::size_t kScanListCapacity = 16;
inline constexpr std::size_t kGpsZoneCapacity = 16;
inline constexpr std::size_t kRoamingChannelCapacity = 250;
inline constexpr std::size_t kRoamingZoneCapacity = 64;
inline constexpr std::size_t kRepeaterOffsetCapacity = 250;
inline constexpr std::size_t kRadioIdCapacity = 250;
inline constexpr std::size_t kContactCapacity = 1000;
inline constexpr std::size_t kGroupCallCapacity = 250;
inline constexpr std::size_t kEncryptCodeCapacity = 32;
inline constexpr std::size_t kAesKeyCapacity = 255;
inline constexpr std::size_t kAddressBookCapacity = 128;
inline constexpr std::size_t kSmsCapacity = 100;
inline constexpr std::size_t kCallLogCapacity = 256;
inline constexpr std::size_t kTone2DecodeCapacity = 16;

// The lists that are large and mostly unused keep only the slots written (see list_blanks.h).
using AddressBookSlots =
    SparseList<CommunicationUnit, kAddressBookCapacity, ClearedBlank<CommunicationUnit, ClearAddressBookSlot>>;
using ContactSlots = SparseList<DigiContactData, kContactCapacity, ClearedBlank<DigiContactData, ClearContactSlot>>;
using GroupCallSlots = SparseList<GCall, kGroupCallCapacity, ClearedBlank<GCall, ClearGroupCallSlot>>;
using MessageSlots = SparseList<SMSData, kSmsCapacity, ClearedBlank<SMSData, ClearMessageSlot>>;
using PresetMessageSlots = SparseList<SMSData, kSmsCapacity, ClearedBlank<SMSData, ClearPresetMessageSlot>>;
using CallLogSlots = SparseList<CallLogData, kCallLogCapacity, ClearedBlank<CallLogData, ClearCallLogSlot>>;

struct Codeplug {
    // Channel plan.
    FixedList<ChannelData, kChannelCapacity> ChannelList;
    FixedList<ZoneData, kZoneCapacity> ZoneList;
    FixedList<Scan, kScanListCapacity> ScanLists;
    FixedList<GpsZoneRec, kGpsZoneCapacity> GpsZoneList;
    FixedList<Wander_Channel, kRoamingChannelCapacity> RoamingChannelList;
    FixedList<RomaZone, kRoamingZoneCapacity> RoamingZoneList;
    FixedList<double, kRepeaterOffsetCapacity> RepeaterOffsetList;  // MHz

    // Digital lists.
    FixedList<SelfCodeData, kRadioIdCapacity> RadioIdList;
    ContactSlots ContactList;
    GroupCallSlots GroupCallList;
    FixedList<EMG_Code, kEncryptCodeCapacity> EncryptCodeList;
    SparseList<EMG_Code32, kAesKeyCapacity> AesKeyList;  // a key never written is all zero

    // Lists only the codeplug file carries (the preset messages also reach the radio).
    AddressBookSlots AddressBook;
    MessageSlots SmsList1;
    MessageSlots SmsList2;
    MessageSlots SmsList3;
    PresetMessageSlots PrefabSmsList;
    CallLogSlots CallLogList1;
    CallLogSlots CallLogList2;
    CallLogSlots CallLogList3;
    RecordingSlots RecordingList;          // stored only up to the last slot written
    RecordingDataSlots RecordingDataList;  // parallel to RecordingList

    // Settings.
    RadioSetData RadioSet;
    FixedList<tone2_Decode, kTone2DecodeCapacity> Tone2DecodeList;
    AlertToneNotes AlertToneSet{};
    APRS_Information AprsInfo;

    bool operator==(const Codeplug&) const = default;
};

// The codeplug the user is working on.
extern Codeplug CurrentCodeplug;
