#pragma once

// The zone, scan-list, roaming-channel and roaming-zone list files. Members are written by name; with
// AllowSameName > 0 zones and scan lists also give their channels' frequencies.

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "list_io/list_columns.h"

// The name of a present roaming channel (0-based index), "" otherwise.
std::string GetRoamChannelName(const Codeplug& cp, int index);

std::string GetZoneHeaderLine();
std::string GetZoneRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetScanListHeaderLine();
std::string GetScanListRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetRoamingChannelHeaderLine();
std::string GetRoamingChannelRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetRoamingZoneHeaderLine();
std::string GetRoamingZoneRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
