#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/codeplug.h"

// Fills every list of the codeplug to capacity with distinct values (forty recordings with data);
// some names are Chinese. Every record carries its slot number.
void FillCodeplug(Codeplug& cp);

// Makes contact `index` present with the call ID, call type and name (ended by a NUL, as the radio
// stores a short name); its other fields stay as they were.
void PutContact(Codeplug& cp, std::size_t index, int32_t code, int16_t type, const std::string& name);
