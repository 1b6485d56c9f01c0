#include "core/unicode.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i], advancing i; malformed sequences give U+FFFD and skip one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= s.size()) {  // sequence cut short
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    // Every unit takes at least one byte.
    std::u16string out(utf8.size(), u'\0');
    out.resize(Utf8ToUtf16(utf8, out));
    return out;
}

std::size_t Utf8ToUtf16(std::string_view utf8, std::span<char16_t> out) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size() && length < out.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out[length++] = static_cast<unsigned char>(utf8[i++]);
            continue;
        }
        const char32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out[length++] = static_cast<char16_t>(0xD800 + (v >> 10));
            if (length < out.size()) out[length++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out[length++] = static_cast<char16_t>(cp);
        }
    }
    return length;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            ++length;
            continue;
        }
        length += DecodeUtf8(utf8, i) >= 0x10000 ? 2 : 1;
    }
    return length;
}

namespace {

// The code point at utf16[i], advancing i past it; an unpaired surrogate gives U+FFFD.
char32_t NextCodePoint(std::u16string_view utf16, std::size_t& i) {
    const char16_t u = utf16[i++];
    if (u < 0xD800 || u > 0xDFFF) return u;
    if (u <= 0xDBFF && i < utf16.size() && utf16[i] >= 0xDC00 && utf16[i] <= 0xDFFF) {
        return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i++] - 0xDC00);
    }
    return kReplacement;
}

// Writes the UTF-8 form of a code point and gives its length (1 to 4).
std::size_t EncodeUtf8(char32_t cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    AppendUtf8(utf16, out);
    return out;
}

void AppendUtf8(std::u16string_view utf16, std::string& out) {
    // The ASCII units before any other are a byte each: a short ASCII text is made without room for
    // three bytes a unit (which a name of six units already takes from the heap).
    std::size_t ascii = 0;
    while (ascii < utf16.size() && utf16[ascii] < 0x80) ++ascii;
    const std::size_t start = out.size();
    // No other unit takes more than three bytes (a surrogate pair takes four for two units).
    out.resize(start + ascii + (utf16.size() - ascii) * 3);
    char* const bytes = out.data() + start;
    for (std::size_t i = 0; i < ascii; ++i) bytes[i] = static_cast<char>(utf16[i]);
    std::size_t length = ascii;
    for (std::size_t i = ascii; i < utf16.size();) length += EncodeUtf8(NextCodePoint(utf16, i), bytes + length);
    out.resize(start + length);
}

bool Utf16MatchesUtf8(std::u16string_view utf16, std::string_view utf8) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < utf16.size();) {
        char bytes[4];
        const std::size_t length = EncodeUtf8(NextCodePoint(utf16, i), bytes);
        if (utf8.size() - at < length) return false;
        for (std::size_t k = 0; k < length; ++k) {
            if (utf8[at++] != bytes[k]) return false;
        }
    }
    return at == utf8.size();
}

std::vector<std::string_view> SplitUtf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        if (pos + length > text.size()) length = 1;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        characters.push_back(text.substr(pos, length));
        pos += length;
    }
    return characters;
}
