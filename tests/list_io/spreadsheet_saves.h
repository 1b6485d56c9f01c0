#pragma once

// The forms a spreadsheet saves a list file in, made from the bytes the export wrote (code page 936).

#include <string>
#include <string_view>
#include <vector>

#include "core/list_kinds.h"
#include "core/unicode.h"
#include "list_io/columns/list_kind_table.h"

inline std::string WithUtf8Mark(std::string_view bytes) { return "\xEF\xBB\xBF" + std::string(bytes); }

// UTF-16 "Unicode" of a UTF-8 text, little-endian, with its byte-order mark (or without).
inline std::string Utf16LittleEndian(std::string_view utf8, bool mark = false) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}
inline std::string Utf16LittleEndianWithMark(std::string_view utf8) { return Utf16LittleEndian(utf8, true); }

inline std::string Utf16BigEndian(std::string_view utf8) {
    std::string bytes;
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

// Every kind an import reads from a list file.
inline std::vector<PortListKind> ImportedKinds() {
    std::vector<PortListKind> kinds;
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<PortListKind>(value);
        if (HasListFile(kind) && IsListImported(kind)) kinds.push_back(kind);
    }
    return kinds;
}
