#include "core/reference_codecs.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr uint8_t kNoneByte = 0xFF;

}  // namespace

uint8_t ToRefByte(int ref, int count) {
    // An index of 255 or more cannot be told apart from none (or does not fit at all).
    if (ref < 1 || ref > count || ref - 1 >= kNoneByte) return kNoneByte;
    return static_cast<uint8_t>(ref - 1);
}

int FromRefByte(uint8_t stored, int maxIndex) { return stored <= maxIndex ? stored + 1 : 0; }

uint16_t ToRefWord(int ref, uint16_t noneCode) {
    if (ref < 1 || ref > noneCode) return noneCode;
    return static_cast<uint16_t>(ref - 1);
}

int FromRefWord(uint32_t stored, int maxIndex) {
    if (maxIndex < 0 || stored > static_cast<uint32_t>(maxIndex)) return 0;
    return static_cast<int>(stored) + 1;
}

int32_t GetRefWord(uint8_t low, uint8_t high, int32_t count) {
    const int32_t index = high * 256 + low;
    return index < count ? index + 1 : 0;
}

void PutRefLong(std::span<uint8_t> dest, int32_t ref, int32_t count) {
    if (dest.size() != 4) throw std::length_error("PutRefLong needs a 4-byte field");
    if (ref < 1 || ref > count) {
        for (auto& byte : dest) byte = 0xFF;
        return;
    }
    const auto index = static_cast<uint32_t>(ref - 1);
    dest[0] = static_cast<uint8_t>(index & 0xFF);
    dest[1] = static_cast<uint8_t>((index >> 8) & 0xFF);
    dest[2] = static_cast<uint8_t>((index >> 16) & 0xFF);
    dest[3] = static_cast<uint8_t>((index >> 24) & 0x7F);
}

int32_t FromRefLong(int32_t stored, int32_t maxIndex) {
    // The largest index has no 1-based number.
    if (stored < 0 || stored > maxIndex || stored == std::numeric_limits<int32_t>::max()) return 0;
    return stored + 1;
}

int GetWordOrNone(uint8_t low, uint8_t high, int fallback) { return high > 0x7F ? fallback : high * 256 + low; }
