#pragma once

// The values the radio can hold in each stored number field that a list file or an editor sets, one
// table for all: the import refuses a number outside it, a window corrects to the nearest value in it.
// A field is found by its record type and its name as the record's ForEachField gives it; the parts
// of a geofence entry's Coord array by their CoordPart names.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/channel_plan_records.h"
#include "core/digital_records.h"
#include "core/settings_records.h"
#include "core/signalling_records.h"

struct FieldRange {
    // Stored values, both ends included.
    double low = 0;
    double high = 0;
    // A stored value outside low..high that means "none" or "off" (a zone index of 255), if any.
    std::optional<double> none;
    // What one stored step is in the user's unit (a tone stored in tenths of a hertz: 0.1), the decimals
    // the user sees and the unit's symbol ("" for a plain count or index).
    double step = 1;
    int decimals = 0;
    const char* unit = "";
    // What a stored value outside the range stands for, where that is not the nearer end (a record
    // number past the list names no record: 0), if anything.
    std::optional<double> outside;
    // Stored values from 0 up to below this one mean "none" as well (a second tone below 1 Hz).
    double noneBelow = 0;

    bool Contains(double stored) const {
        return (stored >= low && stored <= high) || (none && stored == *none) || (stored >= 0 && stored < noneBelow);
    }
    // The stored value in range nearest to `stored`: itself when in range or the "none" value, else
    // what a value outside stands for, or the nearer end.
    double Nearest(double stored) const;
    // A stored value in the user's unit, and back (not rounded: whole-number fields round it themselves).
    double ToUser(double stored) const { return stored * step; }
    // A step below one unit is a whole fraction of it (a tenth): multiplying by the whole number keeps
    // 2.5 s exactly 25 tenths.
    double FromUser(double user) const { return step < 1 ? user * StepsPerUnit() : user / step; }
    double StepsPerUnit() const { return static_cast<double>(static_cast<long long>(1 / step + 0.5)); }
    // The range as the user reads it, in the user's language: "1 to 16777215", "50.0 to 260.0 Hz",
    // "0 to 15 or 255".
    std::string Text() const;
    // One stored value as the user reads it, in the range's unit: "251.1 Hz".
    std::string ValueText(double stored) const;
};

// The record types the table covers, by the names it keys them with.
template <class R>
inline constexpr std::string_view kRangedRecordName = {};
template <>
inline constexpr std::string_view kRangedRecordName<ChannelData> = "ChannelData";
template <>
inline constexpr std::string_view kRangedRecordName<Wander_Channel> = "Wander_Channel";
template <>
inline constexpr std::string_view kRangedRecordName<SelfCodeData> = "SelfCodeData";
template <>
inline constexpr std::string_view kRangedRecordName<DigiContactData> = "DigiContactData";
template <>
inline constexpr std::string_view kRangedRecordName<EMG_Code> = "EMG_Code";
template <>
inline constexpr std::string_view kRangedRecordName<ScanTiming> = "ScanTiming";
template <>
inline constexpr std::string_view kRangedRecordName<GpsZoneRec> = "GpsZoneRec";
template <>
inline constexpr std::string_view kRangedRecordName<APRS_Information> = "APRS_Information";
template <>
inline constexpr std::string_view kRangedRecordName<QiuckCall> = "QiuckCall";
template <>
inline constexpr std::string_view kRangedRecordName<OneKey> = "OneKey";
template <>
inline constexpr std::string_view kRangedRecordName<Tone5Infomation> = "Tone5Infomation";
template <>
inline constexpr std::string_view kRangedRecordName<Tone5Infomation2> = "Tone5Infomation2";
template <>
inline constexpr std::string_view kRangedRecordName<Tone5Data> = "Tone5Data";
template <>
inline constexpr std::string_view kRangedRecordName<Tone2Infomation> = "Tone2Infomation";
template <>
inline constexpr std::string_view kRangedRecordName<tone2_Decode> = "tone2_Decode";
template <>
inline constexpr std::string_view kRangedRecordName<ModeSetting> = "ModeSetting";
template <>
inline constexpr std::string_view kRangedRecordName<DTMFData> = "DTMFData";
template <>
inline constexpr std::string_view kRangedRecordName<DTMFInfomation> = "DTMFInfomation";
template <>
inline constexpr std::string_view kRangedRecordName<Alert_Information> = "Alert_Information";

// The range of field `field` of the record type named `record`; nullptr for a field without one.
const FieldRange* FindFieldRange(std::string_view record, std::string_view field);

template <class R>
const FieldRange* FieldRangeOf(std::string_view field) {
    static_assert(!kRangedRecordName<R>.empty(), "the range table does not cover this record type");
    return FindFieldRange(kRangedRecordName<R>, field);
}

// The same for any record type: nullptr for every field of a type the table does not cover.
template <class R>
const FieldRange* FieldRangeIfCovered(std::string_view field) {
    if constexpr (kRangedRecordName<R>.empty()) {
        return nullptr;
    } else {
        return FindFieldRange(kRangedRecordName<R>, field);
    }
}

// The range of one part of a geofence entry's position.
const FieldRange& GpsZoneCoordRange(GpsZoneRec::CoordPart part);

// The range of entry `index` of an array field: the field's own, or for a geofence entry's Coord the
// range of that part of the position; nullptr for a field without one.
const FieldRange* FindFieldEntryRange(std::string_view record, std::string_view field, std::size_t index);

template <class R>
const FieldRange* FieldEntryRangeIfCovered(std::string_view field, std::size_t index) {
    if constexpr (kRangedRecordName<R>.empty()) {
        return nullptr;
    } else {
        return FindFieldEntryRange(kRangedRecordName<R>, field, index);
    }
}

// Every entry of the table, for a test or a window that lists them.
struct NamedFieldRange {
    std::string_view record;
    std::string_view field;
    FieldRange range;
};
const NamedFieldRange* FieldRangesBegin();
const NamedFieldRange* FieldRangesEnd();
