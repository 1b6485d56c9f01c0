#pragma once

// Records of the digital side (own IDs, contacts, group calls, encryption codes, AES keys)
// and of the lists only the codeplug file carries (address book, messages, call logs,
// recordings). Field order is the order of the stored form.

#include <array>
#include <cstdint>

#include "core/fixed_text.h"
#include "core/small_bytes.h"

// One of the radio's own IDs.
struct SelfCodeData {
    int16_t ID = 0;
    int16_t Valid = 0;
    int32_t Code = 0;  // the radio ID
    int16_t CC = 0;
    FixedText<16> Name;
    FixedText<1> Reserved_Name;
    std::array<uint8_t, 10> Spare{};

    bool operator==(const SelfCodeData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("Code", r.Code), v("CC", r.CC), v("Name", r.Name);
        v("Reserved_Name", r.Reserved_Name), v("Spare", r.Spare);
    }
};

// One digital contact (also the alarm's target contact).
struct DigiContactData {
    static constexpr int32_t kMaxCallId = 16776415;
    static constexpr int32_t kAllCallId = 16777215;

    int32_t ID = 0;
    int16_t Valid = 0;
    int16_t Call_Type = 0;  // 0 private, 1 group, 2 all call
    FixedText<16> Name;
    FixedText<2> Reserved_Name;
    FixedText<15> City;
    FixedText<1> Reserved_City;
    int32_t Code = 0;  // call ID
    int16_t Ring = 0;
    FixedText<8> CallSign;
    FixedText<1> Reserved_CallSign;
    FixedText<16> Prov;
    FixedText<1> Reserved_Prov;
    FixedText<16> Country;
    FixedText<1> Reserved_Country;
    FixedText<16> Remarks;
    FixedText<1> Reserved_Remarks;
    std::array<uint8_t, 64> Spare{};

    bool operator==(const DigiContactData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("Call_Type", r.Call_Type), v("Name", r.Name);
        v("Reserved_Name", r.Reserved_Name), v("City", r.City), v("Reserved_City", r.Reserved_City);
        v("Code", r.Code), v("Ring", r.Ring), v("CallSign", r.CallSign), v("Reserved_CallSign", r.Reserved_CallSign);
        v("Prov", r.Prov), v("Reserved_Prov", r.Reserved_Prov), v("Country", r.Country);
        v("Reserved_Country", r.Reserved_Country), v("Remarks", r.Remarks), v("Reserved_Remarks", r.Reserved_Remarks);
        v("Spare", r.Spare);
    }
};

// One group-call list.
struct GCall {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<35> G_Name;
    int16_t G_Count = 0;               // 0-64
    std::array<int32_t, 64> G_List{};  // 0-based ContactList positions, -1 empty

    bool operator==(const GCall&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("G_Name", r.G_Name), v("G_Count", r.G_Count), v("G_List", r.G_List);
    }
};

// One encryption-code pair (no presence flag).
struct EMG_Code {
    int32_t Code_N = 0;
    int32_t Code_E = 0;

    bool operator==(const EMG_Code&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Code_N", r.Code_N), v("Code_E", r.Code_E);
    }
};

// One AES key (no presence flag).
struct EMG_Code32 {
    uint8_t key_id = 0;
    FixedText<64> EMG_Key;  // hexadecimal digits
    uint8_t aes_key_num = 0;
    std::array<uint8_t, 30> Spare{};

    bool operator==(const EMG_Code32&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("key_id", r.key_id), v("EMG_Key", r.EMG_Key), v("aes_key_num", r.aes_key_num), v("Spare", r.Spare);
    }
};

// One address-book entry.
struct CommunicationUnit {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<14> CallID;
    int16_t Num = 0;
    FixedText<15> CBName;
    FixedText<1> Reserved_Name;
    std::array<uint8_t, 16> Spare{};

    bool operator==(const CommunicationUnit&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("CallID", r.CallID), v("Num", r.Num), v("CBName", r.CBName);
        v("Reserved_Name", r.Reserved_Name), v("Spare", r.Spare);
    }
};

// One message.
struct SMSData {
    int16_t ID = 0;
    int16_t Valid = 0;
    int16_t Type = 0;
    int16_t Readed = 0;
    int16_t NextIndex = 0;
    int16_t NoteAdd = 0;
    int16_t Seq = 0;
    int16_t SectorNum = 0;
    int32_t Duration = 0;
    double Size = 0;
    int16_t Attr = 0;
    int32_t Code = 0;
    std::array<uint8_t, 16> Spare{};
    FixedText<200> Context;
    std::array<uint8_t, 56> Spare2{};

    bool operator==(const SMSData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("Type", r.Type), v("Readed", r.Readed), v("NextIndex", r.NextIndex);
        v("NoteAdd", r.NoteAdd), v("Seq", r.Seq), v("SectorNum", r.SectorNum), v("Duration", r.Duration);
        v("Size", r.Size), v("Attr", r.Attr), v("Code", r.Code), v("Spare", r.Spare), v("Context", r.Context);
        v("Spare2", r.Spare2);
    }
};

// One call-log entry.
struct CallLogData {
    int16_t ID = 0;
    int16_t Valid = 0;
    int32_t PeerId = 0;
    std::array<uint8_t, 4> Spare{};
    std::array<int16_t, 6> CallTime{};  // year, month, day, hour, minute, second
    int32_t CallDuration = 0;
    std::array<uint8_t, 16> Spare2{};

    bool operator==(const CallLogData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("PeerId", r.PeerId), v("Spare", r.Spare), v("CallTime", r.CallTime);
        v("CallDuration", r.CallDuration), v("Spare2", r.Spare2);
    }
};

// One voice-recording entry, as the radio reports it in its recording-list entry.
struct RecordingRecord {
    int32_t ID = 0;
    int16_t Valid = 0;
    int32_t RecNumber = 0;  // the recording's number in the radio
    int32_t DataLen = 0;    // bytes
    int32_t Duration = 0;   // seconds
    int16_t RecYear = 0;
    int16_t RecMonth = 0;
    int16_t RecDay = 0;
    int16_t RecHour = 0;
    int16_t RecMinute = 0;
    int16_t RxTxType = 0;
    int16_t CallType = 0;
    int32_t ExtraWord = 0;
    int32_t CallId = 0;      // -1 none
    int32_t Reserved1 = 0;   // the six reserved bytes: a 32-bit and a 16-bit value
    int16_t Reserved2 = 0;

    bool operator==(const RecordingRecord&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("RecNumber", r.RecNumber), v("DataLen", r.DataLen);
        v("Duration", r.Duration), v("RecYear", r.RecYear), v("RecMonth", r.RecMonth), v("RecDay", r.RecDay);
        v("RecHour", r.RecHour), v("RecMinute", r.RecMinute), v("RxTxType", r.RxTxType), v("CallType", r.CallType);
        v("ExtraWord", r.ExtraWord), v("CallId", r.CallId), v("Reserved1", r.Reserved1), v("Reserved2", r.Reserved2);
    }
};

// The data of one recording, parallel to RecordingRecord. The byte array takes room of its
// own only when a recording is read and longer than a few bytes, so an empty list costs
// little. Its stored form has an array header of its own, written by the file codec.
struct RecordingBytes {
    int16_t Loaded = 0;  // 1 when the data were read from the radio
    SmallBytes Data;

    bool operator==(const RecordingBytes&) const = default;
};
