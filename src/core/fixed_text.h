#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/unicode.h"

// Trailing blanks removed, then everything from the first NUL on removed; blanks that
// stand before a NUL therefore stay ("AB  \0XY" gives "AB  ").
std::string CutNullStr(std::string_view text);
// As CutNullStr, but leading blanks are removed as well.
std::string TrimNullStr(std::string_view text);
// The same as views into the text, for a text that is only compared or parsed. Every cell of a list
// file passes through them, mostly a few characters long: plain loops, without a library call.
inline std::string_view CutNullView(std::string_view text) {
    std::size_t size = text.size();
    while (size > 0 && text[size - 1] == ' ') --size;
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == '\0') return text.substr(0, i);
    }
    return text.substr(0, size);
}
inline std::string_view TrimNullView(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ') ++begin;
    return CutNullView(text.substr(begin));
}

// How many units are left when the trailing blanks are removed. Fields are mostly padded with
// blanks, so four units are compared at once while they can be.
inline std::size_t SizeWithoutTrailingBlanks(std::u16string_view units) {
    constexpr uint64_t kFourBlanks = 0x0020002000200020;  // the same in either byte order
    std::size_t size = units.size();
    for (uint64_t four = 0; size >= 4; size -= 4) {
        std::memcpy(&four, units.data() + size - 4, sizeof four);
        if (four != kFourBlanks) break;
    }
    while (size > 0 && units[size - 1] == u' ') --size;
    return size;
}

// CutNullStr of a field's UTF-16 units, as a view into them.
inline std::u16string_view CutNullUnits(std::u16string_view units) {
    units = units.substr(0, SizeWithoutTrailingBlanks(units));
    return units.substr(0, units.find(u'\0'));
}

// A fixed-length text field of N characters (UTF-16 units, as the records hold them).
// A shorter text is padded with blanks, a longer one cut; a fresh field holds N NULs.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t kLength = N;

    FixedText() = default;
    FixedText(std::string_view utf8) { assign(utf8); }  // NOLINT(google-explicit-constructor): fields are assigned texts

    FixedText& operator=(std::string_view utf8) {
        assign(utf8);
        return *this;
    }

    // assignUnits(Utf8ToUtf16(utf8)), converted straight into the field.
    void assign(std::string_view utf8) {
        for (std::size_t i = Utf8ToUtf16(utf8, chars_); i < N; ++i) chars_[i] = u' ';
    }

    // Takes N units as they come, padding a short input with blanks (the file and image readers use this).
    void assignUnits(std::u16string_view units) {
        for (std::size_t i = 0; i < N; ++i) chars_[i] = i < units.size() ? units[i] : u' ';
    }

    // The text as readers see it: CutNullStr of the whole field. Blanks and NULs are single units in
    // both forms, so the field is cut first and only the kept part converted.
    std::string text() const { return Utf16ToUtf8(textUnits()); }
    // The units text() converts, for writers that encode them straight into their output.
    std::u16string_view textUnits() const { return CutNullUnits(std::u16string_view(chars_.data(), N)); }
    // Whether text() == utf8; look-ups compare many names without building each one.
    bool textEquals(std::string_view utf8) const { return Utf16MatchesUtf8(textUnits(), utf8); }

    // All N characters, blanks and NULs included.
    std::string raw() const { return Utf16ToUtf8(std::u16string_view(chars_.data(), N)); }

    const std::array<char16_t, N>& units() const { return chars_; }
    std::array<char16_t, N>& units() { return chars_; }

    bool operator==(const FixedText&) const = default;

private:
    std::array<char16_t, N> chars_{};
};
