#pragma once

// Reading a list file's header line: the headings each kind accepts, and the column map that tells,
// per cell position, which column a cell is. Headings are found by text, so a file may order, omit or
// add columns.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_kinds.h"

// Per header cell position: -1 not recognised (ignored), 0 the record-number column, 1 and above a
// data column of the kind.
using ColumnMap = std::vector<int16_t>;

inline constexpr int16_t kUnknownColumn = -1;
inline constexpr int16_t kRecordNumberColumn = 0;
// The one-column-per-member group-list layout: member k (0-based) has its name in column code
// kWideFirstMemberColumn + k and, with AllowSameName, its number in that plus kWideMemberCount.
inline constexpr int16_t kWideMemberCount = 14;
inline constexpr int16_t kWideFirstMemberColumn = 2;

// The map for a kind's header line, every entry -1; how many cells are considered depends on the kind
// and on AllowSameName (and, for group-call lists, on the one-column-per-member layout). Kinds that are
// not imported get an empty map.
ColumnMap InitColumnMap(PortListKind kind, int16_t allowSameName, bool groupListWideLayout = false);

// Whether the column code is one that makes a record of the kind present: the name, or what the
// kind's records stand on (a contact's or radio ID's number, a group list's or roaming zone's
// members, a code's digits, ...). A header without such a column is not a file of that list.
bool IsPresenceColumn(PortListKind kind, int16_t code, bool groupListWideLayout);

// A language text a heading is made of: key and section.
struct HeadingKey {
    int32_t key;
    std::string section;
};

// The headings of every kind in the current language, read once when an import starts.
class ListHeaderTables {
  public:
    // Reads the language texts now.
    static ListHeaderTables Build();

    // The code of the heading in the cell (blanks around it and anything from a NUL on ignored; the
    // comparison is exact), -1 when the kind has no such heading. An empty cell matches nothing.
    int16_t GetColumnCode(PortListKind kind, std::string_view cell, bool groupListWideLayout) const;

    // The first heading of the kind's presence column, for a message.
    std::string PresenceHeading(PortListKind kind, bool groupListWideLayout) const;
    // The heading of the kind's record-number column, for a message.
    std::string RecordNumberHeading(PortListKind kind, bool groupListWideLayout) const;

    // Every language text the headings are made of.
    static std::vector<HeadingKey> Keys();

  private:
    struct Heading {
        std::string text;
        int16_t code;
    };
    // The kind's headings; nullptr for a value outside the kinds.
    const std::vector<Heading>* HeadingsOf(PortListKind kind, bool groupListWideLayout) const;

    std::array<std::vector<Heading>, kPortListKindCount> kinds_;
    std::vector<Heading> wideGroupList_;
};
