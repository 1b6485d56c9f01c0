#pragma once

// Which columns of each list file hold values (a number, or a choice given as a language text) rather
// than texts and names, and when two cells of such a column give the same value. A spreadsheet rewrites
// a number (" 410.00000 ", "+410", "4.1E+02") and a user may type a choice in another letter case; the
// value stays the one the export wrote.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/list_kinds.h"

// By the column codes of the field setters. Member lists, names, texts and code digits are not values:
// "007" is another 5-Tone code than "7", and "Base" another name than "base".
bool IsValueColumn(PortListKind kind, int16_t code);

// The member columns whose cells are numbers separated by "|": the members' frequencies beside their
// names, the group-list members' call IDs.
bool IsValueListColumn(PortListKind kind, int16_t code);

// Two cells of a value list column: as many parts, each of the same value as its counterpart.
bool SameCellValues(std::string_view a, std::string_view b);

// Two cells of a value column: equal once the blanks around them are gone and the case of their ASCII
// letters is ignored, or both numbers of the same value.
bool SameCellValue(std::string_view a, std::string_view b);

// One text per value of a value column's cell, so that cells of the same value give the same text: a
// number by its value, any other text without the blanks around it and in lower-case ASCII letters.
std::string CellValueKey(std::string_view cell);
// The same text appended to `key`, for a caller that builds several into one buffer.
void AppendCellValueKey(std::string_view cell, std::string& key);
