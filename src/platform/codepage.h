#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 in the program and code page 936 (simplified Chinese) in the radio and its files.

// Characters code page 936 lacks, and bytes that are not valid UTF-8, become '?'.
std::string Utf8ToCp936(std::string_view utf8);
// Utf8ToCp936 appended to `out`; false when a character had to be written as '?'.
bool AppendCp936(std::string_view utf8, std::string& out);

// A byte sequence that is not valid code page 936, or is cut off at the end, becomes U+FFFD and
// decoding goes on after it.
std::string Cp936ToUtf8(std::string_view bytes);

// The number of bytes Utf8ToCp936 gives for the text.
std::size_t Cp936Length(std::string_view utf8);

// The longest start of the text whose code page 936 form takes at most maxBytes; a character is
// never split, so the result may be a byte shorter than the limit allows.
std::string CutToCp936Bytes(std::string_view utf8, std::size_t maxBytes);

// Utf8ToCp936(CutToCp936Bytes(utf8, maxBytes)) in a single pass over the text.
std::string Utf8ToCp936Within(std::string_view utf8, std::size_t maxBytes);
