#include "core/recording_bytes.h"

#include <algorithm>

#include "core/record_bytes.h"

using record_bytes_detail::PutLittleEndian;

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data) {
    // The entry's room is made at once and filled; the 50,000 entries of a full list are the bulk of
    // a codeplug file.
    const std::size_t header = data.Data.empty() ? 4 : 12;
    const std::size_t start = out.size();
    out.resize(start + header + data.Data.size());
    uint8_t* at = out.data() + start;
    PutLittleEndian(static_cast<uint16_t>(data.Loaded), 2, at);
    if (data.Data.empty()) {
        PutLittleEndian(0u, 2, at);
        return;
    }
    PutLittleEndian(1u, 2, at);
    PutLittleEndian(static_cast<uint32_t>(data.Data.size()), 4, at);
    PutLittleEndian(0u, 4, at);
    std::copy(data.Data.begin(), data.Data.end(), at);
}
