#pragma once

// Telling whether a record's cell reads as a given text from the cell's value, without writing the
// cell: a number by its digits, a name by its units. An import compares each line with the record it
// was before this way.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/fixed_text.h"
#include "core/unicode.h"
#include "list_io/shared/printable_units.h"

// Whether a record's cell reads as a given text, found from the cell's value without writing it.
enum class CellMatch {
    Same,
    Differs,
    Unknown  // only the written cell tells
};

inline CellMatch MatchWritten(std::string_view written, std::string_view text) {
    return written == text ? CellMatch::Same : CellMatch::Differs;
}

// Whether the writer writes a text as its UTF-8 as it is: it holds no quote or line break, which it
// rewrites.
inline bool WrittenAsUtf8(std::u16string_view units) {
    return std::none_of(units.begin(), units.end(), [](char16_t c) { return c == u'"' || c == u'\r' || c == u'\n'; });
}

// A fixed field of N units against a cell's text: the same when its text (CutNullUnits of its units)
// is written as the text's bytes. Unknown otherwise: a text that ends in a blank is left to the
// written cell, as the blanks at a text's end are not always part of it.
template <std::size_t N>
CellMatch MatchFixedText(const char16_t* units, std::string_view text) {
    const std::size_t size = text.size();
    if (size > 0 && text[size - 1] == ' ') return CellMatch::Unknown;
    // Mostly printable units, each written as the same byte.
    std::size_t i = 0;
    while (i < size && i < N && IsPrintableUnit(units[i])) {
        if (units[i] != static_cast<unsigned char>(text[i])) return CellMatch::Unknown;
        ++i;
    }
    if (i == size) {
        // The field's text ends there: at a NUL, or with only blanks after it.
        if (size == N || units[size] == u'\0') return CellMatch::Same;
        if (SizeWithoutTrailingBlanks({units + size, N - size}) == 0) return CellMatch::Same;
    }
    const std::u16string_view field = CutNullUnits({units, N});
    return WrittenAsUtf8(field) && Utf16MatchesUtf8(field, text) ? CellMatch::Same : CellMatch::Unknown;
}

// A fixed field's text (CutNullUnits of its units) as a line's reading gives it back, into `out`;
// false for a text the writer rewrites.
inline bool ReadFieldText(std::u16string_view units, std::string& out, bool lastCell) {
    if (!WrittenAsUtf8(units)) return false;
    out.clear();
    AppendUtf8(units, out);
    if (lastCell) out.resize(CutNullView(out).size());
    return true;
}

// A field as the writer wrote it, as a line's reading gives the field back where it stands among
// others: its quotes gone, a doubled quote one. `rewritten` holds the text of a field with a quote.
std::string_view ReadBackField(std::string_view written, std::string& rewritten);
