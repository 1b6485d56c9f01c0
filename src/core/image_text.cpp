#include "core/image_text.h"

#include "core/fixed_text.h"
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
    const CodePage codePage = SystemAnsiCodePage();
    const std::u16string units = Utf8ToUtf16(text);
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (i >= units.size()) {
            field[i] = 0;
            continue;
        }
        const std::string code = Utf8ToCodePage(Utf16ToUtf8(std::u16string_view(&units[i], 1)), codePage);
        field[i] = code.size() == 1 ? static_cast<uint8_t>(code[0]) : static_cast<uint8_t>('?');
    }
}

std::string GetStrRaw(std::span<const uint8_t> field) {
    std::string raw;
    for (const uint8_t byte : field) {
        if (byte == 0x00 || byte == 0xFF) break;
        raw.push_back(static_cast<char>(byte));
    }
    return CodePageToUtf8(raw, SystemAnsiCodePage());
}
