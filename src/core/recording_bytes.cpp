#include "core/recording_bytes.h"

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data) {
    const std::size_t start = out.size();
    out.resize(start + RecordingBytesSize(data));
    PutRecordingBytesAt(data, out.data() + start);
}
