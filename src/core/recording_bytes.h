#pragma once

// The stored form of a recording's data, shared by the codeplug file and the recording file: the
// 16-bit loaded flag, then the byte array with a dimension count, element count and lower bound;
// data never read from a radio is an array without dimensions. Little-endian throughout.

#include <cstdint>
#include <vector>

#include "core/digital_records.h"

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data);
