#pragma once

// The column tables of the list files. Each kind is one table of columns in file order: the heading,
// when the column is present, and how a record's value is written. The header line and every record
// line are built from the same table, so the two always have the same columns.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "core/fixed_text.h"
#include "core/list_kinds.h"
#include "core/number_format.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "list_io/columns/list_cell_match.h"
#include "list_io/shared/list_file_writer.h"

// What building a record line noticed beyond the line itself.
struct ListRowNotes {
    // A member name held "|", which separates members; a blank was written in its place.
    bool memberNameHadBar = false;
};

// A heading: a language text, or a fixed text; then optionally a second language text after a
// separator, and a fixed suffix.
struct ListHeading {
    int32_t key = 0;  // 0: the fixed text instead
    std::string_view section = "OTHER";
    std::string_view fixed;
    std::string_view separator;
    int32_t secondKey = 0;  // 0: none
    std::string_view suffix;

    static constexpr ListHeading Text(int32_t key) {
        ListHeading heading;
        heading.key = key;
        return heading;
    }
    static constexpr ListHeading OptionText(int32_t key) {
        ListHeading heading = Text(key);
        heading.section = "OPTION";
        return heading;
    }
    static constexpr ListHeading Fixed(std::string_view text) {
        ListHeading heading;
        heading.fixed = text;
        return heading;
    }
    // Two language texts with a separator between them ("Contact Call ID", "Busy Lock/Tx Admit").
    static constexpr ListHeading TextPair(int32_t key, std::string_view separator, int32_t secondKey) {
        ListHeading heading = Text(key);
        heading.separator = separator;
        heading.secondKey = secondKey;
        return heading;
    }
    // A language text with a fixed suffix ("Latitude Minutes1").
    static constexpr ListHeading TextSuffix(int32_t key, std::string_view suffix) {
        ListHeading heading = Text(key);
        heading.suffix = suffix;
        return heading;
    }
    // A fixed text with a fixed suffix ("channel1").
    static constexpr ListHeading FixedSuffix(std::string_view text, std::string_view suffix) {
        ListHeading heading = Fixed(text);
        heading.suffix = suffix;
        return heading;
    }
};

std::string HeadingText(const ListHeading& heading);

// When a column is present, in the header line and in every record line alike.
enum class ColumnShown {
    Always,
    WithSameName,    // only while AllowSameName > 0
    WithOptionByte,  // only while the column's byte of OptionBlock is not 0
};

// Asked for every cell of every line, so answered here, without a call.
inline bool IsColumnShown(ColumnShown shown, std::size_t optionByte) {
    switch (shown) {
        case ColumnShown::Always:
            return true;
        case ColumnShown::WithSameName:
            return AllowSameName > 0;
        case ColumnShown::WithOptionByte:
            return optionByte < OptionBlock.Bytes.size() && OptionBlock.Bytes[optionByte] != 0;
    }
    return false;
}

// The code of a column whose value is not an enumerated field.
inline constexpr int16_t kNoValueCode = -1;

// What a part a list file keeps (ListFieldWriter::AppendKept) stands for; the key names it in its top
// byte and its arguments in the 56 bits below, so two kinds of part never share a key.
enum class KeptPart : uint8_t {
    EnumValue = 1,  // kind, column code, value, further field
    SlotText = 2,   // time slot
    ToneText = 3,   // tone type (8 bits), CTCSS index, DCS word, user tone
    GroupName = 4,  // 1-based group list number
};

constexpr uint64_t KeptPartKey(KeptPart part, uint64_t arguments) {
    return static_cast<uint64_t>(part) << 56 | (arguments & ((uint64_t{1} << 56) - 1));
}

// The cell of an enumerated field: the text GetListValueText gives for the value (and the further
// field some codes consult) under the column's code. A file makes each value's text once and writes
// its bytes again for every later record.
struct ListEnumCell {
    PortListKind kind;
    int16_t code;
    int16_t value;
    int16_t second = 0;
};

// The text depends on these alone while the file is written: the language file stays as the file's
// text scope first read it, and the options do not change during a write.
constexpr uint64_t EnumCellKey(const ListEnumCell& cell) {
    return KeptPartKey(KeptPart::EnumValue, static_cast<uint64_t>(static_cast<uint8_t>(cell.kind)) << 48 |
                                                static_cast<uint64_t>(static_cast<uint16_t>(cell.code)) << 32 |
                                                static_cast<uint64_t>(static_cast<uint16_t>(cell.value)) << 16 |
                                                static_cast<uint64_t>(static_cast<uint16_t>(cell.second)));
}
// The cell the first time the file meets its value: its text made and kept.
void WriteNewEnumCell(const ListEnumCell& cell, ListFieldWriter& out);
// Inline, as every file writes thousands: a value met before is one look-up and one copy.
inline void WriteEnumCell(const ListEnumCell& cell, ListFieldWriter& out) {
    if (!out.AddKeptField(EnumCellKey(cell))) WriteNewEnumCell(cell, out);
}

// A cell whose text depends on nothing but its key while a file is written (a tone): the writer makes
// it once per file. A key of 0 stands for no key: such a text is made every time.
template <class Cell>
concept KeptTextCell = requires(const Cell& cell) {
    { cell.key } -> std::convertible_to<uint64_t>;
    { cell.Text() } -> std::convertible_to<std::string>;
};

// The texts of enumerated and kept cells as a line's reading gives them back, each made once, as a
// file's writer makes it: for the lines of one file (its language).
class ListKeptTexts {
  public:
    std::string_view Text(const ListEnumCell& cell);
    template <KeptTextCell Cell>
    std::string_view Text(const Cell& cell) {
        return Kept(cell.key, [&](ListFieldWriter& out) { out.Add(std::string(cell.Text())); });
    }

  private:
    // The text kept for `key`, made by `write` writing its field the first time.
    template <class Write>
    std::string_view Kept(uint64_t key, Write write) {
        // A line asks for a few dozen keys again and again: a slot by the key's hash answers most.
        Recent& recent = recent_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits))];
        if (recent.text != nullptr && recent.key == key) return *recent.text;
        auto found = texts_.find(key);
        if (found == texts_.end()) {
            bytes_.Clear();
            ListFieldWriter writer(bytes_, ListLineForm::Text);
            write(writer);
            found = texts_.emplace(key, std::string(ReadBackField(bytes_.bytes(), rewritten_))).first;
        }
        recent = {key, &found->second};  // a map's element stays where it is
        return found->second;
    }

    static constexpr int kRecentBits = 8;
    struct Recent {
        uint64_t key = 0;
        const std::string* text = nullptr;
    };
    std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
    std::unordered_map<uint64_t, std::string> texts_;
    ListFileBuffer bytes_;
    std::string rewritten_;
};

// The cell of a number in a fixed pattern: FormatFixed(value, decimals), written straight into the line.
struct ListFixedCell {
    double value;
    int decimals;
};

// The cells whose text their value gives without writing them: numbers, enumerated values, kept texts.
template <class Result>
constexpr bool kTextKnownFromValue = std::is_same_v<Result, ListEnumCell> || KeptTextCell<Result> ||
                                     std::is_same_v<Result, ListFixedCell> || std::is_integral_v<Result>;

// The text such a cell reads as in a line (`lastCell`: the line's last, cut as CutNullView does): a
// number's digits put at `buffer` (room for kMaxFixedChars), as the writer puts them; nothing for a
// kept text without a key.
template <class Result>
std::optional<std::string_view> KnownCellText(const Result& cell, bool lastCell, ListKeptTexts& kept, char* buffer) {
    if constexpr (std::is_same_v<Result, ListFixedCell>) {
        const char* end = PutFixed(buffer, cell.value, cell.decimals);
        return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
    } else if constexpr (std::is_integral_v<Result>) {
        const char* end = std::to_chars(buffer, buffer + kMaxFixedChars, cell).ptr;
        return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
    } else {
        if constexpr (KeptTextCell<Result>) {
            if (cell.key == 0) return std::nullopt;
        }
        const std::string_view text = kept.Text(cell);
        return lastCell ? CutNullView(text) : text;
    }
}

// What a value function sees: the codeplug, the record, its 1-based number and the column's code.
template <class Record>
struct ListRow {
    const Codeplug& cp;
    const Record& record;
    int32_t number;
    ListRowNotes& notes;
    int16_t code = kNoValueCode;
};

// One column: its heading; the code GetListValueText takes for its values, when they are enumerated;
// how a record's value is written; and when the column is present.
//
// The value is a lambda of the row that gives what the cell holds: a whole number, a UTF-8 text, UTF-16
// units, a record's fixed text field (by reference: its text is CutNullUnits of its units), an
// enumerated value (ListEnumCell), or a number in a fixed pattern (ListFixedCell). A cell of many parts (a member list) is a lambda of
// the row and the ListFieldWriter that writes the whole field itself. The column keeps a function that
// writes the cell straight into the line, and one that tells whether the cell would read as a text
// (a number, or a name of printable characters), so that an import compares a line with a record
// without writing the record's line.
template <class Record>
struct ListColumn {
    using Writer = void (*)(const ListRow<Record>&, ListFieldWriter&);
    // `lastCell`: the cell ends its line, whose reading cuts it as CutNullView does.
    using Matcher = CellMatch (*)(const ListRow<Record>&, std::string_view text, bool lastCell, ListKeptTexts& kept);
    // The cell as a line's reading gives it back, into `out`; false, and `out` of no use, for a cell
    // only its writing tells.
    using Reader = bool (*)(const ListRow<Record>&, std::string& out, bool lastCell, ListKeptTexts& kept);

    template <class Value>
    constexpr ListColumn(ListHeading columnHeading, int16_t valueCode, Value,
                         ColumnShown shownWhen = ColumnShown::Always, std::size_t optionByteIndex = 0)
        : heading(columnHeading),
          code(valueCode),
          write([](const ListRow<Record>& row, ListFieldWriter& out) {
              if constexpr (std::is_invocable_v<Value, const ListRow<Record>&, ListFieldWriter&>) {
                  Value{}(row, out);
              } else if constexpr (std::is_same_v<std::invoke_result_t<Value, const ListRow<Record>&>, ListEnumCell>) {
                  WriteEnumCell(Value{}(row), out);
              } else if constexpr (KeptTextCell<std::invoke_result_t<Value, const ListRow<Record>&>>) {
                  const auto cell = Value{}(row);
                  if (cell.key == 0) {
                      out.Add(std::string(cell.Text()));
                  } else {
                      out.AddKept(cell.key, [&] { return cell.Text(); });
                  }
              } else if constexpr (std::is_same_v<std::invoke_result_t<Value, const ListRow<Record>&>, ListFixedCell>) {
                  const ListFixedCell cell = Value{}(row);
                  out.AddNumber(kMaxFixedChars, [&](char* at) { return PutFixed(at, cell.value, cell.decimals); });
              } else {
                  out.Add(Value{}(row));
              }
          }),
          match([](const ListRow<Record>& row, std::string_view text, bool lastCell, ListKeptTexts& kept) {
              if constexpr (std::is_invocable_v<Value, const ListRow<Record>&, ListFieldWriter&>) {
                  return CellMatch::Unknown;
              } else {
                  using Result = std::remove_cvref_t<std::invoke_result_t<Value, const ListRow<Record>&>>;
                  if constexpr (FixedTextField<Result>) {
                      // Same only for a text without a blank at its end, which a line's last cell keeps.
                      decltype(auto) field = Value{}(row);  // the record's own field, or a copy
                      const auto& units = field.units();
                      return MatchFixedText<std::tuple_size_v<std::remove_cvref_t<decltype(units)>>>(units.data(), text);
                  } else if constexpr (kTextKnownFromValue<Result>) {
                      char buffer[kMaxFixedChars];
                      const auto known = KnownCellText<Result>(Value{}(row), lastCell, kept, buffer);
                      return known ? MatchWritten(*known, text) : CellMatch::Unknown;
                  } else {
                      return CellMatch::Unknown;
                  }
              }
          }),
          read([](const ListRow<Record>& row, std::string& out, bool lastCell, ListKeptTexts& kept) {
              if constexpr (std::is_invocable_v<Value, const ListRow<Record>&, ListFieldWriter&>) {
                  return false;
              } else {
                  using Result = std::remove_cvref_t<std::invoke_result_t<Value, const ListRow<Record>&>>;
                  if constexpr (FixedTextField<Result>) {
                      return ReadFieldText(Value{}(row).textUnits(), out, lastCell);
                  } else if constexpr (kTextKnownFromValue<Result>) {
                      char buffer[kMaxFixedChars];
                      const auto known = KnownCellText<Result>(Value{}(row), lastCell, kept, buffer);
                      if (known) out.assign(*known);
                      return known.has_value();
                  } else {
                      return false;
                  }
              }
          }),
          shown(shownWhen),
          optionByte(optionByteIndex) {
        static_assert(std::is_empty_v<Value>, "a column's value is a lambda without captures");
    }

    ListHeading heading;
    int16_t code;
    Writer write;
    Matcher match;
    Reader read;
    ColumnShown shown;
    std::size_t optionByte;
};

template <class Record>
void WriteHeaderLine(std::span<const ListColumn<Record>> columns, ListFieldWriter& out, TrailingComma trailing) {
    for (const auto& column : columns) {
        if (IsColumnShown(column.shown, column.optionByte)) out.Add(HeadingText(column.heading));
    }
    out.EndLine(trailing);
}

template <class Record>
void WriteRowLine(std::span<const ListColumn<Record>> columns, const ListRow<Record>& row, ListFieldWriter& out,
                  TrailingComma trailing) {
    ListRow<Record> cell = row;
    for (const auto& column : columns) {
        if (!IsColumnShown(column.shown, column.optionByte)) continue;
        cell.code = column.code;
        column.write(cell, out);
    }
    out.EndLine(trailing);
}

// WriteRowLine for a table named at compile time, for the files of many lines: each column's writer
// is called directly rather than through the table, so the compiler can inline it into the row, and a
// column that is always present is not tested for every cell.
template <const auto& Columns, class Record>
void WriteRowLineOf(const ListRow<Record>& row, ListFieldWriter& out, TrailingComma trailing) {
    ListRow<Record> cell = row;
    const auto writeCell = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
        constexpr const ListColumn<Record>& column = Columns[I];
        constexpr auto write = column.write;
        if constexpr (column.shown != ColumnShown::Always) {
            if (!IsColumnShown(column.shown, column.optionByte)) return;
        }
        cell.code = column.code;
        write(cell, out);
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (writeCell(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<std::size(Columns)>{});
    out.EndLine(trailing);
}

// How a kind's lines find the record a number stands for: nullptr where no line is written.
template <class Record>
using ListRecordFinder = const Record* (*)(const Codeplug&, int32_t number);

// The finder of a codeplug list whose records carry a valid flag: the present record of the number.
template <auto List>
const auto* FindPresentRow(const Codeplug& cp, int32_t number) {
    return FindPresentRecord(cp.*List, number - 1LL);
}

// Writes the line of record `number` (1-based) as `find` finds it; false, and nothing written, where
// it finds none.
template <const auto& Columns, class Record>
bool WriteFoundRowLine(const Codeplug& cp, ListRecordFinder<Record> find, int32_t number, ListRowNotes& notes,
                       ListFieldWriter& out, TrailingComma trailing) {
    const Record* record = find(cp, number);
    if (record == nullptr) return false;
    WriteRowLineOf<Columns, Record>({cp, *record, number, notes}, out, trailing);
    return true;
}
// The same for a table that is not named at compile time.
template <class Record>
bool WriteFoundRowLine(std::span<const ListColumn<Record>> columns, const Codeplug& cp, ListRecordFinder<Record> find,
                       int32_t number, ListRowNotes& notes, ListFieldWriter& out, TrailingComma trailing) {
    const Record* record = find(cp, number);
    if (record == nullptr) return false;
    WriteRowLine<Record>(columns, {cp, *record, number, notes}, out, trailing);
    return true;
}

// Values shared by the tables.

// The record number column.
template <class Record>
constexpr auto RecordNumber = [](const ListRow<Record>& row) { return row.number; };

// Writes one member list field: the members `keep` accepts, joined by "|", each written by
// `append(member)` as a part of the field.
template <class Member, class Keep, class Append>
void WriteMemberList(ListFieldWriter& out, std::span<const Member> members, Keep keep, Append append) {
    out.BeginField();
    bool first = true;
    for (const Member& member : members) {
        if (!keep(member)) continue;
        if (!first) out.AppendMemberSeparator();
        first = false;
        append(member);
    }
    out.EndField();
}

// A member's name as a member list can carry it: a "|" would split the member in two, so it becomes
// a blank and the row notes it.
void AppendMemberName(std::u16string_view name, ListRowNotes& notes, ListFieldWriter& out);
// A record's fixed name field the same way: most names are printable ASCII without a "|", which go in
// without their text being cut out of the field first.
template <class Field>
    requires FixedTextField<Field>
void AppendMemberName(const Field& name, ListRowNotes& notes, ListFieldWriter& out) {
    if (!out.AppendPrintableField<'|'>(name)) AppendMemberName(name.textUnits(), notes, out);
}
// Whether the name, written as a member name, would read back as none. The reader drops empty
// names, so such a member is left out of every column that pairs with the names.
bool IsWrittenMemberNameEmpty(std::u16string_view name);
// The same for a record's fixed name field, whose text is CutNullUnits of its units: only blanks and
// "|" come before its first NUL (trailing blanks are only blanks). Asked for every member of every
// member list, so the first unit of a name mostly answers.
template <class Field>
    requires FixedTextField<Field>
bool IsWrittenMemberNameEmpty(const Field& name) {
    for (const char16_t c : name.units()) {
        if (c != u' ' && c != u'|') return c == u'\0';
    }
    return true;
}

// The texts with the separator between each two of them; none gives "".
std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator);

// The number of members a record's count stands for: the count, but never below 0 or beyond the
// member array.
int MemberCount(int storedCount, std::size_t capacity);
