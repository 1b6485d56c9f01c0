#pragma once

// Keeping typed texts within the byte width of their record fields, which hold code page 936,
// and taking the file part of a path.

#include <string>
#include <string_view>

// False for ""; else whether the text takes more than maxBytes in code page 936.
bool IsOverByteLen(std::string_view text, int maxBytes);

// The longest start of the text that fits maxBytes in code page 936 (the whole text when it fits).
// A two-byte character is never split, so the result may be one byte short of the limit.
std::string CutByteLen(std::string_view text, int maxBytes);

// The text after the last "/" of the path; the whole path when it has none.
std::string GetFileTitle(std::string_view path);
