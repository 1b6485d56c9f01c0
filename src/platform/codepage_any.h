#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts in one of the code pages the radio image may use. Nothing here throws.
enum class CodePage { Cp936, Cp1251, Cp1252 };

// Characters the code page lacks, and bytes that are not valid UTF-8, become '?'.
std::string Utf8ToCodePage(std::string_view utf8, CodePage codePage);

// Bytes the code page does not define, and a double-byte character cut off at the end, become U+FFFD.
std::string CodePageToUtf8(std::string_view bytes, CodePage codePage);

// The code page form of the longest start of the text that fits in maxBytes; a character is never split.
std::string Utf8ToCodePageCut(std::string_view utf8, CodePage codePage, std::size_t maxBytes);

// The length of the longest start of the bytes that ends on a whole character: all of them, except
// that a double-byte lead byte standing last is left out.
std::size_t WholeCharactersLength(std::string_view bytes, CodePage codePage);
