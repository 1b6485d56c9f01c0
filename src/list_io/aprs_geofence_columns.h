#pragma once

// The APRS and geofence list files. Neither has a record-number column: the APRS file holds the one
// APRS record on one line, the geofence file the 16 entries in order, whatever they hold.

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "list_io/list_columns.h"

std::string GetAprsHeaderLine();
// Only number 1 has a line.
std::string GetAprsRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetGpsZoneHeaderLine();
std::string GetGpsZoneRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
