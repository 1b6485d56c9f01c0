#pragma once

// Small records for the merge tests: present, named, with the members given.

#include <initializer_list>
#include <string_view>

#include "core/codeplug.h"

inline ChannelData Channel(std::string_view name, double rx, int16_t type = 0) {
    ChannelData c;
    c.Valid = 1;
    c.Name = name;
    c.RX_Fre = rx;
    c.Type = type;
    c.ScanListSlot.fill(255);
    return c;
}

inline DigiContactData Contact(std::string_view name, int32_t code, int16_t callType = 1) {
    DigiContactData c;
    c.Valid = 1;
    c.Name = name;
    c.Code = code;
    c.Call_Type = callType;
    return c;
}

inline ZoneData Zone(std::string_view name, std::initializer_list<int16_t> members) {
    ZoneData z;
    z.Valid = 1;
    z.ZoneName = name;
    z.Members.Chs.fill(-1);
    for (const int16_t m : members) z.Members.Chs[static_cast<std::size_t>(z.Members.CH_Count++)] = m;
    return z;
}

inline Scan ScanList(std::string_view name, std::initializer_list<int16_t> members) {
    Scan s;
    s.valid = 1;
    s.name = name;
    s.Members.CH_Index.fill(-1);
    s.Members.Zone_Index.fill(-1);
    for (const int16_t m : members) {
        const auto k = static_cast<std::size_t>(s.Members.cH_Count++);
        s.Members.CH_Index[k] = m;
        s.Members.Zone_Index[k] = 0;
    }
    return s;
}
