#include "core/recording_bytes.h"

#include <algorithm>

namespace {

void PutLittleEndian(uint8_t*& at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) *at++ = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data) {
    // The entry's room is made at once and filled; the 50,000 entries of a full list are the bulk of
    // a codeplug file.
    const std::size_t header = data.Data.empty() ? 4 : 12;
    const std::size_t start = out.size();
    out.resize(start + header + data.Data.size());
    uint8_t* at = out.data() + start;
    PutLittleEndian(at, static_cast<uint16_t>(data.Loaded), 2);
    if (data.Data.empty()) {
        PutLittleEndian(at, 0, 2);
        return;
    }
    PutLittleEndian(at, 1, 2);
    PutLittleEndian(at, static_cast<uint32_t>(data.Data.size()), 4);
    PutLittleEndian(at, 0, 4);
    std::copy(data.Data.begin(), data.Data.end(), at);
}
