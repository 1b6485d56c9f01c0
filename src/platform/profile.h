#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Settings files in the classic private-profile layout ("[section]" lines, "key=value" lines,
// ';' comment lines), UTF-8 text with LF or CR LF line ends, read and written one key at a time.
// Section and key names compare case-insensitively (ASCII) with surrounding blanks ignored.
// Only the first section of a given name is used; keys of a repeated section are not seen.

// The value of the key, blanks around it removed, or without its quotes when the whole value is
// quoted ("..." or '...'). A missing or unreadable file, section or key gives defaultValue.
std::string ProfileReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

// Sets the key to the value, leaving every other line as it was. A missing key is added at the end
// of its section, a missing section at the end of the file, a missing file is created (its folder
// is not). The file is replaced atomically. Returns false when the file cannot be read or written,
// or when a name or the value would not fit on one line (line breaks, '=' in the key, ']' in the
// section); the file is then unchanged.
bool ProfileWriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);
