#pragma once

// Which record of before the import each line of a list file is. A record is known by its name and
// its key (a channel's receive and transmit frequencies, a contact's ID and call type, a radio ID's
// ID; a list without a key by its name alone), wherever its line puts it: a line that still describes
// the record of its own number is that record; a line that describes a record of another number is
// that record, moved; any other line is a new record, or the record of its number edited.

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_kinds.h"

// The column codes that tell the records of a kind apart: the name first, then the key.
struct IdentityColumns {
    int16_t name = 0;
    std::vector<int16_t> keys;
};

// Nothing for a kind whose records are referred to by their number alone.
std::optional<IdentityColumns> IdentityColumnsOf(PortListKind kind);

// What a line says of its record: its number (1-based), whether the line gave it, and its name and
// key as one text (held elsewhere, as an IdentityTexts).
struct IdentityLine {
    int32_t number = 0;
    bool numberGiven = false;
    std::string_view identity;
};

// Appends a cell of a record's name and key cells to its identity text, as Match compares them: the
// cells one after another, each closed so that no two lists of cells give the same text.
void AppendIdentityCell(std::string_view cell, std::string& identity);

// The identity texts of one file's lines and of the records before it, each kept where it stays until
// the store ends: a file has thousands, and a string each would be as many allocations.
class IdentityTexts {
  public:
    std::string_view Keep(std::string_view text);

  private:
    std::deque<std::string> blocks_;  // each filled up to the room it was made with, never moved
};

// For each line, the 1-based number of the record of before that it is, 0 a new record. `before`
// holds by 0-based index the identity text of each record present before the import (nothing where
// none is). Among records of one name and key the n-th such line, in file order, is the n-th such
// record in number order; a line that describes no record is the record of its number edited, when
// its line gave that number and no other line is that record.
std::vector<int32_t> MatchRecordIdentities(std::span<const IdentityLine> lines,
                                           std::span<const std::optional<std::string_view>> before);
