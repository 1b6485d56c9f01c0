#include "core/recording_bytes.h"

#include <algorithm>

#include "core/record_bytes.h"

using record_bytes_detail::PutLittleEndian;

std::size_t RecordingBytesSize(const RecordingBytes& data) { return data.Data.empty() ? 4 : 12 + data.Data.size(); }

uint8_t* PutRecordingBytesAt(const RecordingBytes& data, uint8_t* at) {
    PutLittleEndian(static_cast<uint16_t>(data.Loaded), at);
    if (data.Data.empty()) {
        PutLittleEndian(uint16_t{0}, at);
        return at;
    }
    PutLittleEndian(uint16_t{1}, at);
    PutLittleEndian(static_cast<uint32_t>(data.Data.size()), at);
    PutLittleEndian(uint32_t{0}, at);
    return std::copy(data.Data.begin(), data.Data.end(), at);
}

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data) {
    const std::size_t start = out.size();
    out.resize(start + RecordingBytesSize(data));
    PutRecordingBytesAt(data, out.data() + start);
}
