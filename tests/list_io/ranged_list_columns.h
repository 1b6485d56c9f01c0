#pragma once

// The number columns of the list files whose field the range table bounds, by the field setters'
// column codes: the tests give each a value just past its range.

#include <utility>
#include <vector>

#include "core/field_ranges.h"
#include "core/list_kinds.h"

// The number columns whose field the range table bounds, by the field setters' column codes.
struct RangedColumn {
    PortListKind kind;
    int16_t code;
    const FieldRange* range;
};

inline std::vector<RangedColumn> RangedColumns() {
    using K = PortListKind;
    std::vector<RangedColumn> columns = {
        {K::Channel, 18, FieldRangeOf<ChannelData>("CC")},
        {K::Channel, 27, FieldRangeOf<ChannelData>("EMG_Key")},
        {K::Channel, 31, FieldRangeOf<ChannelData>("Define_CTCSS")},
        {K::RadioId, 1, FieldRangeOf<SelfCodeData>("Code")},
        {K::Contact, 1, FieldRangeOf<DigiContactData>("Code")},
        {K::ScanList, 8, FieldRangeOf<ScanTiming>("Scn_LookBackTimeA")},
        {K::ScanList, 9, FieldRangeOf<ScanTiming>("Scn_LookBackTimeB")},
        {K::ScanList, 10, FieldRangeOf<ScanTiming>("Scn_DropoutDelay")},
        {K::ScanList, 11, FieldRangeOf<ScanTiming>("Scn_DwellTime")},
        {K::QuickCall, 2, FieldRangeOf<QiuckCall>("Call_ID")},
        {K::OneTouch, 6, FieldRangeOf<OneKey>("Content_ID")},
    };
    const char* aprs[] = {"AprsTxPower", "AprsTxSpace", "AprsFixTime", "FixPoinsion",  "LatiDegree",   "LatiMinInt",
                          "LatiMinMark", "LatiKind",    "LongtiDegree", "LongtiMinInt", "LongtiMinMark", "LongtiKind"};
    for (int16_t code = 0; code < 12; ++code) {
        columns.push_back({K::Aprs, code, FieldRangeOf<APRS_Information>(aprs[code])});
    }
    for (int16_t code = 12; code <= 27; ++code) {
        columns.push_back(
            {K::Aprs, code, FieldRangeOf<APRS_Information>(code % 2 == 0 ? "DigiUpChan" : "DigiAprsSlot")});
    }
    const std::pair<int16_t, const char*> more[] = {{28, "DigiUpId"},    {29, "DigiUpAttr"}, {30, "AprsBeep"},
                                                    {32, "DestId"},      {34, "SourceId"},   {40, "AprsTxDelay"},
                                                    {41, "AprsTxCdt"},   {42, "AprsCtc"},    {43, "AprsDcs"},
                                                    {44, "AprsPrewave"}};
    for (const auto& [code, field] : more) columns.push_back({K::Aprs, code, FieldRangeOf<APRS_Information>(field)});
    const char* gps[] = {"OnOff",        "Zone",       "LatiDegree",  "LatiKind",     "LongtiDegree",
                         "LongtiKind",   "LatiMinInt", "LatiMinMark", "LongtiMinInt", "LongtiMinMark"};
    for (int16_t code = 1; code <= 10; ++code) {
        columns.push_back({K::GpsZone, code, FindFieldRange("GpsZoneRec", gps[code - 1])});
    }
    columns.push_back({K::GpsZone, 11, FieldRangeOf<GpsZoneRec>("Distance")});
    return columns;
}

inline const FieldRange* RangeOfColumn(PortListKind kind, int16_t code) {
    static const std::vector<RangedColumn> columns = RangedColumns();
    for (const RangedColumn& column : columns) {
        if (column.kind == kind && column.code == code) return column.range;
    }
    return nullptr;
}

