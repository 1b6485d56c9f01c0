#pragma once

// The stored form of a recording's data, shared by the codeplug file and the recording file: the
// 16-bit loaded flag, then the byte array with a dimension count, element count and lower bound;
// data never read from a radio is an array without dimensions. Little-endian throughout.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/digital_records.h"

// The bytes PutRecordingBytes writes for the data.
std::size_t RecordingBytesSize(const RecordingBytes& data);

// Writes the stored form at `at` (the caller has made room for RecordingBytesSize(data) bytes) and
// returns the place after it.
uint8_t* PutRecordingBytesAt(const RecordingBytes& data, uint8_t* at);

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data);
