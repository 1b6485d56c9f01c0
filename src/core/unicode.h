#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 <-> UTF-16 for the fixed text fields, which hold UTF-16 units like the
// records they mirror. Invalid input becomes U+FFFD; nothing throws.
std::u16string Utf8ToUtf16(std::string_view utf8);
// The first units of Utf8ToUtf16(utf8), as many as `out` holds, written into it without building the
// whole text; gives how many were written.
std::size_t Utf8ToUtf16(std::string_view utf8, std::span<char16_t> out);
// Utf8ToUtf16(utf8).size(), counted without building the text.
std::size_t Utf16Length(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// Utf16ToUtf8 appended to `out`.
void AppendUtf8(std::u16string_view utf16, std::string& out);
// Whether Utf16ToUtf8(utf16) == utf8, without building the UTF-8 text.
bool Utf16MatchesUtf8(std::u16string_view utf16, std::string_view utf8);

// The characters of a UTF-8 text, each as its own bytes. A malformed byte stands alone, so any
// input splits without loss.
std::vector<std::string_view> SplitUtf8Characters(std::string_view text);
