#include "core/single_byte_text.h"

#include <array>
#include <unordered_map>

#include "core/image_text.h"
#include "core/unicode.h"
#include "platform/codepage_any.h"

namespace {

// What each byte of one code page reads as, and the byte of each character read.
struct SingleByteTable {
    std::array<std::u16string, 256> chars;
    std::unordered_map<char16_t, uint8_t> bytes;
};

SingleByteTable BuildTable(CodePage codePage) {
    SingleByteTable table;
    for (unsigned byte = 0; byte < 0x80; ++byte) table.chars[byte] = std::u16string(1, static_cast<char16_t>(byte));
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const std::u16string own = Utf8ToUtf16(CodePageToUtf8(std::string(1, static_cast<char>(byte)), codePage));
        // Only a character that is this byte's alone can stand for it; anything else gets the stand-in.
        const bool usable = own.size() == 1 && own[0] != u'\xFFFD' && (own[0] < 0xD800 || own[0] > 0xDFFF) &&
                            !table.bytes.contains(own[0]);
        const char16_t character = usable ? own[0] : static_cast<char16_t>(kStandInBase + byte);
        table.chars[byte] = std::u16string(1, character);
        if (usable) table.bytes.emplace(character, static_cast<uint8_t>(byte));
    }
    return table;
}

const SingleByteTable& Table() {
    static const std::array<SingleByteTable, 3> tables = {BuildTable(CodePage::Cp936), BuildTable(CodePage::Cp1251),
                                                          BuildTable(CodePage::Cp1252)};
    return tables[static_cast<std::size_t>(SystemAnsiCodePage())];
}

}  // namespace

std::optional<uint8_t> SingleByteOf(char16_t unit) {
    if (unit < 0x80) return static_cast<uint8_t>(unit);
    if (unit >= kStandInBase + 0x80 && unit <= kStandInBase + 0xFE) return static_cast<uint8_t>(unit - kStandInBase);
    const auto& bytes = Table().bytes;
    const auto found = bytes.find(unit);
    if (found == bytes.end() || found->second == 0xFF) return std::nullopt;
    return found->second;
}

std::string SingleByteChar(uint8_t byte) { return Utf16ToUtf8(Table().chars[byte]); }

std::string SingleByteText(std::span<const uint8_t> bytes) {
    const auto& chars = Table().chars;
    std::u16string text;
    for (const uint8_t byte : bytes) {
        if (byte == 0x00 || byte == 0xFF) break;
        text += chars[byte];
    }
    return Utf16ToUtf8(text);
}

std::string UnstorableCharacters(std::string_view utf8) {
    std::string found;
    for (const std::string_view character : SplitUtf8Characters(utf8)) {
        if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) continue;
        const std::u16string units = Utf8ToUtf16(character);
        if (units.size() == 1 && SingleByteOf(units[0])) continue;
        if (found.find(character) == std::string::npos) found += character;
    }
    return found;
}
