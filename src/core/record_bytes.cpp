#include "core/record_bytes.h"

#include <algorithm>
#include <string_view>

#include "core/unicode.h"
#include "platform/codepage.h"
#include "platform/codepage_decode.h"

namespace record_bytes_detail {

void PutText(std::span<const char16_t> units, uint8_t*& at) {
    const std::size_t length = units.size();
    // Trailing blanks come back as padding anyway, so only the used part is converted.
    std::size_t used = length;
    while (used > 0 && units[used - 1] == u' ') --used;
    const auto text = units.first(used);
    // Most stored texts are plain ASCII; they need no conversion.
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
        at = std::transform(text.begin(), text.end(), at, [](char16_t unit) { return static_cast<uint8_t>(unit); });
    } else {
        const std::string encoded = Utf8ToCp936Within(Utf16ToUtf8(std::u16string_view(text.data(), used)), length);
        at = std::copy(encoded.begin(), encoded.end(), at);
        used = encoded.size();
    }
    at = std::fill_n(at, length - used, static_cast<uint8_t>(' '));
}

std::u16string GetText(std::span<const uint8_t> bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte < 0x80; })) {
        return std::u16string(bytes.begin(), bytes.end());
    }
    // Through the code page's table: the converter per text was a large part of a load.
    std::string utf8;
    AppendCp936AsUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), utf8);
    return Utf8ToUtf16(utf8);
}

void GetTextInto(std::span<const uint8_t> bytes, std::span<char16_t> units) {
    std::size_t used = 0;
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte < 0x80; })) {
        used = std::min(bytes.size(), units.size());
        std::copy_n(bytes.begin(), used, units.begin());
    } else {
        // The UTF-8 form's room is kept from text to text: a load decodes thousands of texts.
        thread_local std::string utf8;
        utf8.clear();
        AppendCp936AsUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), utf8);
        used = Utf8ToUtf16(utf8, units);
    }
    std::fill(units.begin() + static_cast<std::ptrdiff_t>(used), units.end(), u' ');
}

}  // namespace record_bytes_detail
