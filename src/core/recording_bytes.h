#pragma once

// The stored form of a recording's data, shared by the codeplug file and the recording file: the
// 16-bit loaded flag, then the byte array with a dimension count, element count and lower bound;
// data never read from a radio is an array without dimensions. Little-endian throughout.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/digital_records.h"
#include "core/record_bytes.h"

// The bytes PutRecordingBytes writes for the data.
inline std::size_t RecordingBytesSize(const RecordingBytes& data) { return data.Data.empty() ? 4 : 12 + data.Data.size(); }

namespace recording_bytes_detail {

// The flag and the array's header of the stored form at `at`; returns the place of the data.
inline uint8_t* PutHeaderAt(const RecordingBytes& data, uint8_t* at) {
    using record_bytes_detail::PutLittleEndian;
    PutLittleEndian(static_cast<uint16_t>(data.Loaded), at);
    if (data.Data.empty()) {
        PutLittleEndian(uint16_t{0}, at);
        return at;
    }
    PutLittleEndian(uint16_t{1}, at);
    PutLittleEndian(static_cast<uint32_t>(data.Data.size()), at);
    PutLittleEndian(uint32_t{0}, at);
    return at;
}

}  // namespace recording_bytes_detail

// Writes the stored form at `at` (the caller has made room for RecordingBytesSize(data) bytes) and
// returns the place after it. Inline: a full list writes 50,000 of them in one loop.
inline uint8_t* PutRecordingBytesAt(const RecordingBytes& data, uint8_t* at) {
    at = recording_bytes_detail::PutHeaderAt(data, at);
    if (data.Data.empty()) return at;
    std::memcpy(at, data.Data.data(), data.Data.size());
    return at + data.Data.size();
}

// The same where the room runs on for kRecordingBytesSlack bytes past the stored form: short data
// go as one block of fixed size. The bytes past the stored form are left to be overwritten.
inline constexpr std::size_t kRecordingBytesSlack = SmallBytes::kInline;
inline uint8_t* PutRecordingBytesWithSlackAt(const RecordingBytes& data, uint8_t* at) {
    at = recording_bytes_detail::PutHeaderAt(data, at);
    return data.Data.copyToRoomWithSlack(at);
}

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data);
