#include "core/record_bytes.h"

#include <algorithm>
#include <string_view>

#include "core/unicode.h"
#include "platform/codepage.h"

namespace record_bytes_detail {

void PutText(std::span<const char16_t> units, std::vector<uint8_t>& out) {
    const std::size_t length = units.size();
    // Most stored texts are plain ASCII; they need no conversion.
    if (std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; })) {
        for (const char16_t unit : units) out.push_back(static_cast<uint8_t>(unit));
        return;
    }
    const std::string utf8 = Utf16ToUtf8(std::u16string_view(units.data(), units.size()));
    const std::string encoded = Utf8ToCp936(CutToCp936Bytes(utf8, length));
    const std::size_t kept = std::min(encoded.size(), length);
    for (std::size_t i = 0; i < kept; ++i) out.push_back(static_cast<uint8_t>(encoded[i]));
    out.insert(out.end(), length - kept, static_cast<uint8_t>(' '));
}

std::u16string GetText(std::span<const uint8_t> bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte < 0x80; })) {
        return std::u16string(bytes.begin(), bytes.end());
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Utf8ToUtf16(Cp936ToUtf8(raw));
}

}  // namespace record_bytes_detail
