#include "core/recording_bytes.h"

namespace {

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void PutRecordingBytes(std::vector<uint8_t>& out, const RecordingBytes& data) {
    PutLittleEndian(out, static_cast<uint16_t>(data.Loaded), 2);
    if (data.Data.empty()) {
        PutLittleEndian(out, 0, 2);
        return;
    }
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<uint32_t>(data.Data.size()), 4);
    PutLittleEndian(out, 0, 4);
    out.insert(out.end(), data.Data.begin(), data.Data.end());
}
