#include "core/image_text.h"

#include <stdexcept>

#include "core/fixed_text.h"
#include "core/single_byte_text.h"
#include "core/unicode.h"

std::string SysLcidText = "409";
int16_t OsMajor = 10;

CodePage SystemAnsiCodePage() {
    if (SysLcidText == "419") return CodePage::Cp1251;
    if (SysLcidText == "804" || SysLcidText == "404") return CodePage::Cp936;
    return CodePage::Cp1252;
}

CodePage ImageCodePage() {
    const bool chinese = SysLcidText == "404" || SysLcidText == "804";
    if (!chinese && OsMajor < 6) return SystemAnsiCodePage();
    if (SysLcidText == "407" || SysLcidText == "419") return SystemAnsiCodePage();
    return CodePage::Cp936;
}

void PutStrAnsi(std::span<uint8_t> field, std::string_view text) {
    const std::string bytes = Utf8ToCodePageCut(text, ImageCodePage(), field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        field[i] = i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
    }
}

std::string GetStrAnsi(std::span<const uint8_t> field) {
    const CodePage codePage = ImageCodePage();
    std::string bytes;
    for (const uint8_t byte : field) {
        if (byte == 0x00 || byte == 0xFF) break;
        bytes += static_cast<char>(byte);
    }
    bytes.resize(WholeCharactersLength(bytes, codePage));
    // The zeros of the rest of the field decode to NULs, which decide what CutNullStr keeps.
    bytes.resize(field.size(), '\0');
    std::string text = CutNullStr(CodePageToUtf8(bytes, codePage));
    text += '\0';
    return text;
}

void PutStrRaw(std::span<uint8_t> field, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (i >= units.size()) {
            field[i] = 0;
            continue;
        }
        // A stand-in such as '?' would lock the radio with a password nobody typed.
        const auto byte = SingleByteOf(units[i]);
        if (!byte) throw std::invalid_argument("character has no one-byte code");
        field[i] = *byte;
    }
}

std::string GetStrRaw(std::span<const uint8_t> field) { return SingleByteText(field); }
