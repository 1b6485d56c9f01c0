#pragma once

// Records of the channel plan: channels, zones, scan lists, position-based zones,
// roaming channels and roaming zones. Field order is the order of the stored form;
// ForEachField lists every field once for all codecs.

#include <array>
#include <cstdint>

#include "core/fixed_text.h"

// One channel.
struct ChannelData {
    int16_t ID = 0;
    int16_t Valid = 0;
    double RX_Fre = 0;  // MHz
    int16_t Dup = 0;    // 0 simplex, 1 plus offset, 2 minus offset
    double Offset_Fre = 0;
    int16_t Type = 0;  // bit 0 set: digital
    int16_t Power = 0;
    int16_t WN = 0;
    int16_t Invert = 0;
    int16_t OVIE = 0;
    int16_t OacsuSet = 0;
    int16_t TalkAround = 0;
    int16_t Dec_Type = 0;  // 0 none, 1 CTCSS, 2 DCS
    int16_t Dec_CTCSS = 0;
    int16_t Dec_DCS = 0;  // bits 0-8 the code, bit 9 inverted
    int16_t Enc_Type = 0;
    int16_t Enc_CTCSS = 0;
    int16_t Enc_DCS = 0;
    int16_t Define_CTCSS = 0;  // 0.1 Hz
    int32_t Call_ID = 0;       // 0-based ContactList position
    int16_t Own_ID = 0;        // 0-based RadioIdList position
    int16_t Ptt_ID = 0;
    int16_t RepLock = 0;
    int16_t SQLCON = 0;
    int16_t GroupID = 0;  // 1-based GroupCallList number, 0 none
    int16_t RPGA = 0;     // 1 DTMF, 2 2-Tone, 3 5-Tone
    int16_t RPGRCODE_2T = 0;
    int16_t RPGRCODE_5T = 0;
    int16_t DTMFCode = 0;
    int16_t CC = 0;
    int16_t Slot = 0;
    int16_t TDMA = 0;
    int16_t TRUNK = 0;
    int16_t BS_Mode = 0;
    int16_t EMG_Key = 0;
    int16_t Alone = 0;
    int16_t Reserved_EMG_Code = 0;
    int16_t EMG_Kind = 0;
    FixedText<16> Name;
    int32_t Call_ID_Index = 0;  // pending contact link while contacts are renumbered, -1 none
    int16_t GroupID_Index = 0;  // pending group-call link, -1 none
    int16_t R2ToneDecGroup = 0; // 1-based Tone2DecodeList number, 0 none
    uint8_t GPS_Report = 0;
    uint8_t AprsUpDateKind = 0;
    uint8_t AnaAprsUpDate = 0;
    uint8_t DigiAprsUpDate = 0;
    uint8_t DigiAprsUpNum = 0;
    uint8_t emgonoff = 0;
    uint8_t roam_forbid = 0;
    uint8_t NormalEmgCode = 0;
    uint8_t auto_scan = 0;
    std::array<uint8_t, 8> ScanListSlot{};  // 0-based ScanLists positions, 255 none, packed to the front
    uint8_t mul_emg = 0;
    uint8_t random_emg = 0;
    std::array<uint8_t, 4> ExtraFlag{};
    std::array<uint8_t, 87> Spare{};

    bool operator==(const ChannelData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("RX_Fre", r.RX_Fre), v("Dup", r.Dup), v("Offset_Fre", r.Offset_Fre);
        v("Type", r.Type), v("Power", r.Power), v("WN", r.WN), v("Invert", r.Invert), v("OVIE", r.OVIE);
        v("OacsuSet", r.OacsuSet), v("TalkAround", r.TalkAround), v("Dec_Type", r.Dec_Type);
        v("Dec_CTCSS", r.Dec_CTCSS), v("Dec_DCS", r.Dec_DCS), v("Enc_Type", r.Enc_Type);
        v("Enc_CTCSS", r.Enc_CTCSS), v("Enc_DCS", r.Enc_DCS), v("Define_CTCSS", r.Define_CTCSS);
        v("Call_ID", r.Call_ID), v("Own_ID", r.Own_ID), v("Ptt_ID", r.Ptt_ID), v("RepLock", r.RepLock);
        v("SQLCON", r.SQLCON), v("GroupID", r.GroupID), v("RPGA", r.RPGA), v("RPGRCODE_2T", r.RPGRCODE_2T);
        v("RPGRCODE_5T", r.RPGRCODE_5T), v("DTMFCode", r.DTMFCode), v("CC", r.CC), v("Slot", r.Slot);
        v("TDMA", r.TDMA), v("TRUNK", r.TRUNK), v("BS_Mode", r.BS_Mode), v("EMG_Key", r.EMG_Key);
        v("Alone", r.Alone), v("Reserved_EMG_Code", r.Reserved_EMG_Code), v("EMG_Kind", r.EMG_Kind);
        v("Name", r.Name), v("Call_ID_Index", r.Call_ID_Index), v("GroupID_Index", r.GroupID_Index);
        v("R2ToneDecGroup", r.R2ToneDecGroup), v("GPS_Report", r.GPS_Report);
        v("AprsUpDateKind", r.AprsUpDateKind), v("AnaAprsUpDate", r.AnaAprsUpDate);
        v("DigiAprsUpDate", r.DigiAprsUpDate), v("DigiAprsUpNum", r.DigiAprsUpNum), v("emgonoff", r.emgonoff);
        v("roam_forbid", r.roam_forbid), v("NormalEmgCode", r.NormalEmgCode), v("auto_scan", r.auto_scan);
        v("ScanListSlot", r.ScanListSlot), v("mul_emg", r.mul_emg), v("random_emg", r.random_emg);
        v("ExtraFlag", r.ExtraFlag), v("Spare", r.Spare);
    }
};

// A zone's members, copied as a unit by the editors and the list clean-up.
struct ZoneMembers {
    int16_t CH_Count = 0;           // 0-16
    std::array<int16_t, 16> Chs{};  // 0-based ChannelList positions, -1 empty

    bool operator==(const ZoneMembers&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("CH_Count", r.CH_Count), v("Chs", r.Chs);
    }
};

// One zone.
struct ZoneData {
    int16_t ID = 0;
    int16_t Valid = 0;
    ZoneMembers Members;
    int16_t CurWorkCH = 0;
    int16_t CurWorkCH_Sub = 0;
    std::array<uint8_t, 10> Spare{};
    FixedText<16> ZoneName;
    std::array<uint8_t, 11> Spare2{};
    std::array<uint8_t, 64> Spare3{};

    bool operator==(const ZoneData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("Members", r.Members), v("CurWorkCH", r.CurWorkCH);
        v("CurWorkCH_Sub", r.CurWorkCH_Sub), v("Spare", r.Spare), v("ZoneName", r.ZoneName), v("Spare2", r.Spare2);
        v("Spare3", r.Spare3);
    }
};

// A scan list's timing, written by the reset as a unit (times in 0.1 s).
struct ScanTiming {
    uint8_t Scn_Mode = 0;
    uint8_t Scn_PriorityCh = 0;
    int16_t Scn_PriorityCH1 = 0;  // 0 none, 1 the selected channel, n >= 2 the channel at position n - 2
    int16_t Scn_PriorityCH2 = 0;
    uint8_t Scn_RevertCh = 0;
    uint8_t Scn_LookBackTimeA = 0;
    uint8_t Scn_LookBackTimeB = 0;
    uint8_t Scn_DropoutDelay = 0;
    uint8_t Scn_DwellTime = 0;

    bool operator==(const ScanTiming&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Scn_Mode", r.Scn_Mode), v("Scn_PriorityCh", r.Scn_PriorityCh), v("Scn_PriorityCH1", r.Scn_PriorityCH1);
        v("Scn_PriorityCH2", r.Scn_PriorityCH2), v("Scn_RevertCh", r.Scn_RevertCh);
        v("Scn_LookBackTimeA", r.Scn_LookBackTimeA), v("Scn_LookBackTimeB", r.Scn_LookBackTimeB);
        v("Scn_DropoutDelay", r.Scn_DropoutDelay), v("Scn_DwellTime", r.Scn_DwellTime);
    }
};

// A scan list's members: two parallel arrays.
struct ScanMembers {
    int16_t cH_Count = 0;                  // 0-32
    std::array<int16_t, 32> Zone_Index{};  // 0-based ZoneList position of the first zone holding the member's channel
    std::array<int16_t, 32> CH_Index{};    // 0-based ChannelList positions, -1 empty

    bool operator==(const ScanMembers&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("cH_Count", r.cH_Count), v("Zone_Index", r.Zone_Index), v("CH_Index", r.CH_Index);
    }
};

// One scan list.
struct Scan {
    int16_t id = 0;
    int16_t valid = 0;
    FixedText<16> name;
    FixedText<1> reserved_Name;
    ScanTiming Timing;
    ScanMembers Members;
    std::array<uint8_t, 64> Spare{};

    bool operator==(const Scan&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("id", r.id), v("valid", r.valid), v("name", r.name), v("reserved_Name", r.reserved_Name);
        v("Timing", r.Timing), v("Members", r.Members), v("Spare", r.Spare);
    }
};

// One position-based zone (geofence) entry. It has no valid flag and is never stored in a
// codeplug file; in memory only.
struct GpsZoneRec {
    // Positions in Coord. List files name them Coord1Degree ... Coord2Side.
    enum CoordPart : std::size_t {
        LatiDegree,     // whole degrees 0-90
        LatiMinInt,     // whole minutes 0-59
        LatiMinMark,    // hundredths of a minute 0-99
        LatiKind,       // hemisphere 0 or 1
        LongtiDegree,   // whole degrees 0-180
        LongtiMinInt,
        LongtiMinMark,
        LongtiKind,
    };

    uint8_t OnOff = 0;
    uint8_t Zone = 0;  // also called ZoneIndex: 0-based ZoneList position, 255 none
    std::array<int16_t, 8> Coord{};
    int32_t Reserved = 0;  // carried, never interpreted
    int32_t Distance = 0;
    FixedText<16> GpsName;

    bool operator==(const GpsZoneRec&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("OnOff", r.OnOff), v("Zone", r.Zone), v("Coord", r.Coord), v("Reserved", r.Reserved);
        v("Distance", r.Distance), v("GpsName", r.GpsName);
    }
};

// One roaming channel (it has no number field).
struct Wander_Channel {
    int16_t Valid = 0;
    double RX_Freq = 0;
    double TX_Freq = 0;
    uint8_t CC = 0;
    uint8_t Slot = 0;
    FixedText<16> WCName;

    bool operator==(const Wander_Channel&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Valid", r.Valid), v("RX_Freq", r.RX_Freq), v("TX_Freq", r.TX_Freq), v("CC", r.CC), v("Slot", r.Slot);
        v("WCName", r.WCName);
    }
};

// One roaming zone.
struct RomaZone {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<16> Name;
    int16_t RomaCH_Count = 0;                // 0-64
    std::array<int16_t, 64> RomaCH_Index{};  // 0-based RoamingChannelList positions
    std::array<uint8_t, 100> Spare{};

    bool operator==(const RomaZone&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("Name", r.Name), v("RomaCH_Count", r.RomaCH_Count);
        v("RomaCH_Index", r.RomaCH_Index), v("Spare", r.Spare);
    }
};
