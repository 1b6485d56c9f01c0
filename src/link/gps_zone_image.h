#pragma once

// Position-based zones (geofence entries) in the radio image: 16 records of 32 bytes, always all
// written and read. The names are not part of the radio's format.

#include "core/codeplug.h"

// Writes the 16 entries and marks the whole area; a coordinate part outside 0-255 shows
// "SetCommDataByGpsZoneError" and clears ImageReady.
void SetCommDataByGpsZone(const Codeplug& cp);
// Reads the 16 entries back; names and the uninterpreted field keep their values.
bool GetGpsZoneFromCommData(Codeplug& staging);
