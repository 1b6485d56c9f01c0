#include "platform/codepage_any.h"

#include <iconv.h>

#include <array>

#include "platform/codepage.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// UTF-8 -> UTF-16 and back for the single-byte tables; invalid UTF-8 gives U+FFFD.
std::u16string DecodeUtf8(std::string_view utf8) {
    std::u16string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1, cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, cp = lead & 0x07;
        }
        bool valid = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        const char32_t minimum = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
        valid = valid && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!valid) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // Outside the BMP: no single-byte code page has it; one unit is enough to give one '?'.
            out += kReplacement;
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += length;
    }
    return out;
}

void AppendUtf8(char16_t unit, std::string& out) {
    if (unit < 0x80) {
        out += static_cast<char>(unit);
    } else if (unit < 0x800) {
        out += static_cast<char>(0xC0 | (unit >> 6));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (unit >> 12));
        out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    }
}

// The character of each byte of a single-byte code page, U+FFFD where the code page defines none.
// Built once from iconv; without iconv support only ASCII is known.
class SingleByteTable {
  public:
    explicit SingleByteTable(const char* name) {
        chars_.fill(kReplacement);
        for (unsigned byte = 0; byte < 0x80; ++byte) chars_[byte] = static_cast<char16_t>(byte);
        const iconv_t cd = ::iconv_open("UTF-16LE", name);
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (unsigned byte = 0x80; byte < 0x100; ++byte) {
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char in = static_cast<char>(byte);
            char* inPtr = &in;
            std::size_t inLeft = 1;
            unsigned char out[4];
            char* outPtr = reinterpret_cast<char*>(out);
            std::size_t outLeft = sizeof out;
            if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
            if (sizeof out - outLeft != 2) continue;
            chars_[byte] = static_cast<char16_t>(out[0] | (out[1] << 8));
        }
        ::iconv_close(cd);
    }

    char16_t Decode(unsigned char byte) const { return chars_[byte]; }

    char Encode(char16_t unit) const {
        if (unit < 0x80) return static_cast<char>(unit);
        if (unit == kReplacement) return '?';
        for (unsigned byte = 0x80; byte < 0x100; ++byte) {
            if (chars_[byte] == unit) return static_cast<char>(byte);
        }
        return '?';
    }

  private:
    std::array<char16_t, 256> chars_{};
};

const SingleByteTable& TableOf(CodePage codePage) {
    static const SingleByteTable cp1251("CP1251");
    static const SingleByteTable cp1252("CP1252");
    return codePage == CodePage::Cp1251 ? cp1251 : cp1252;
}

}  // namespace

std::string Utf8ToCodePage(std::string_view utf8, CodePage codePage) {
    if (codePage == CodePage::Cp936) return Utf8ToCp936(utf8);
    const SingleByteTable& table = TableOf(codePage);
    std::string out;
    for (const char16_t unit : DecodeUtf8(utf8)) out += table.Encode(unit);
    return out;
}

std::string CodePageToUtf8(std::string_view bytes, CodePage codePage) {
    if (codePage == CodePage::Cp936) return Cp936ToUtf8(bytes);
    const SingleByteTable& table = TableOf(codePage);
    std::string out;
    for (const char byte : bytes) AppendUtf8(table.Decode(static_cast<unsigned char>(byte)), out);
    return out;
}

std::string Utf8ToCodePageCut(std::string_view utf8, CodePage codePage, std::size_t maxBytes) {
    if (codePage == CodePage::Cp936) return Utf8ToCp936(CutToCp936Bytes(utf8, maxBytes));
    std::string out = Utf8ToCodePage(utf8, codePage);  // one byte per character
    if (out.size() > maxBytes) out.resize(maxBytes);
    return out;
}

std::size_t WholeCharactersLength(std::string_view bytes, CodePage codePage) {
    if (codePage != CodePage::Cp936) return bytes.size();
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x81 || byte == 0xFF) {
            ++i;
            continue;
        }
        if (i + 1 == bytes.size()) break;
        // A lead byte takes the next byte along only when it can be its partner, as the decoder does.
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        i += next >= 0x40 && next <= 0xFE && next != 0x7F ? 2 : 1;
    }
    return i;
}
