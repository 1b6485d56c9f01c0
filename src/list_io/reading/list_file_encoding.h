#pragma once

// The encoding of a list file or ".LST" index as it comes back from a spreadsheet. The program writes
// code page 936; spreadsheets also save UTF-8 (with or without a byte-order mark) and UTF-16. A file is
// taken as UTF-8 only where code page 936 cannot be meant, and UTF-16 is refused: its cells would read
// as empty, and an empty header must never be taken for a list.

#include <string>
#include <string_view>

enum class ListFileEncoding { Cp936, Cp936WithMark, Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct ListFileText {
    ListFileEncoding encoding = ListFileEncoding::Cp936;
    std::string text;     // UTF-8, without the byte-order mark
    std::string problem;  // for the user; empty when the text could be read

    bool ok() const { return problem.empty(); }
};

// A leading UTF-8 byte-order mark is skipped. Then UTF-8 when the bytes are valid UTF-8 throughout and
// either had the mark, or hold at least one 3- or 4-byte character and no 2-byte character beyond
// U+00FF (short code page 936 texts are often valid UTF-8 of other scripts: "站一" is D5 BE D2 BB).
// Else code page 936 (also behind a mark: a mark put before the export's bytes changes nothing). A
// UTF-16 mark gives a problem that names the encoding, and no text.
ListFileText DecodeListFileBytes(std::string_view bytes);

// The encoding's name as the user knows it from the spreadsheet's save dialog.
std::string_view ListFileEncodingName(ListFileEncoding encoding);
