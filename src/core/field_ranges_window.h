#pragma once

// The ranges of the stored fields a page or an editor shows that the shared range table
// (core/field_ranges.h) does not hold: the values each field's stored coding takes in the radio image.
// A window shows a stored value outside them as the nearest value inside, and stores that.

#include <string_view>

#include "core/field_ranges.h"

template <class R>
inline constexpr std::string_view kWindowRecordName = {};
template <>
inline constexpr std::string_view kWindowRecordName<ChannelData> = "ChannelData";
template <>
inline constexpr std::string_view kWindowRecordName<DTMFData> = "DTMFData";
template <>
inline constexpr std::string_view kWindowRecordName<DTMFInfomation> = "DTMFInfomation";
template <>
inline constexpr std::string_view kWindowRecordName<Alert_Information> = "Alert_Information";

// The range of a field of the record type named `record` in this table; nullptr for none.
const FieldRange* FindWindowFieldRange(std::string_view record, std::string_view field);

// The range a window holds a field of record type R to: the shared table's, else this one's.
template <class R>
const FieldRange* WindowFieldRange(std::string_view field) {
    if constexpr (!kRangedRecordName<R>.empty()) {
        if (const FieldRange* range = FindFieldRange(kRangedRecordName<R>, field)) return range;
    }
    if constexpr (!kWindowRecordName<R>.empty()) return FindWindowFieldRange(kWindowRecordName<R>, field);
    return nullptr;
}
