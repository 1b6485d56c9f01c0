#pragma once

// The conversions every field setter shares: the field text, the numeric test, the whole-number rule
// with its overflow failure, the member cells split at "|", and the language-text comparisons.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_ranges.h"
#include "core/fixed_text.h"

// A field that cannot be stored; the setter ends and the file is refused with the reason.
class ImportFieldFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A number that does not fit its field; the setter's caller names the cell's text with it, as the
// value may be the text converted (seconds stored in tenths).
class ImportValueOutOfRange : public ImportFieldFailure {
  public:
    using ImportFieldFailure::ImportFieldFailure;
};

// The cell with blanks removed at both ends, cut before its first NUL.
std::string FieldText(std::string_view cell);
// The same text as a view into the cell, for the setters that only compare, parse or copy it.
inline std::string_view FieldView(std::string_view cell) { return TrimNullView(cell); }
// FieldView of a cell known to hold no NUL: only the blanks at both ends go, without a look at each
// character for a NUL.
inline std::string_view FieldViewWithoutNul(std::string_view cell) {
    std::size_t begin = 0;
    std::size_t end = cell.size();
    while (begin < end && cell[begin] == ' ') ++begin;
    while (end > begin && cell[end - 1] == ' ') --end;
    return cell.substr(begin, end - begin);
}

// The value of a numeric text ("." always the decimal point, "&H"/"&O" forms), nullopt otherwise.
std::optional<double> FieldNumber(std::string_view text);
// As FieldNumber, but a text that is not a number fails.
double RequireNumber(std::string_view text);
// The cell of a number column: nullopt for the empty text, which each field's rule gives a value of
// its own; any other text that is not a number, or lies beyond the range of a double, fails: taken as
// "no number" it would silently give the field a value the cell never held.
std::optional<double> NumberCell(std::string_view text);

// The whole-number rule: the nearest whole number, halves to the even neighbour; a value outside the
// target's range (or not finite) fails.
int16_t Whole16(double value);
int32_t Whole32(double value);
uint8_t WholeByte(double value);
// The same of a number column's cell (NumberCell); `empty` for an empty cell.
int16_t Whole16Or(std::string_view text, int16_t empty);
uint8_t WholeByteOr(std::string_view text, uint8_t empty);

// The pieces of a member cell: cut at every "|", each piece trimmed and cut at its first NUL, empty
// pieces dropped.
std::vector<std::string> SplitMembers(std::string_view text);

// visit(piece) for each piece SplitMembers gives, in order, as views into the text: a setter stores
// them where they go without a vector and a string for each member first.
template <class Visit>
void ForEachMember(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
        const std::string_view piece = FieldView(text.substr(start, end - start));
        if (!piece.empty()) visit(piece);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

// How many pieces SplitMembers gives.
std::size_t CountMembers(std::string_view text);

// True when the text equals language text `key` of section "OTHER" exactly.
bool IsText(std::string_view text, int32_t key);
// True when the two texts are equal but for the case of their ASCII letters.
bool SameIgnoringLetterCase(std::string_view a, std::string_view b);
// True when the text names language text `key`: equal to it but for the case of its letters (the
// blanks around a cell are gone already).
bool IsChoiceText(std::string_view text, int32_t key);

// A choice cell's value: the value of the language text it names (IsChoiceText), or `other` for the
// empty cell. A text that names none of the column's values fails: taken as some default it would
// silently change the record. `other`'s own text is listed with the rest.
struct TextValue {
    int32_t key;
    int16_t value;
};
int16_t PickByText(std::string_view text, std::initializer_list<TextValue> table, int16_t other);
// The failure of a choice cell that names none of its column's values.
[[noreturn]] void FailUnknownChoice(std::string_view text);

// The stored value of a number cell of a field the range table bounds: the cell's number (in the
// range's unit) in stored steps, rounded to a whole number; outside the range it fails, naming the
// cell's text and the range in the user's terms.
double StoredInRange(double stored, const FieldRange& range, std::string_view text);
template <class T>
T RangedCell(std::string_view text, const FieldRange& range) {
    return static_cast<T>(StoredInRange(range.FromUser(RequireNumber(text)), range, text));
}
// The same of a cell that may be empty: `empty` then.
template <class T>
T RangedCellOr(std::string_view text, const FieldRange& range, T empty) {
    return text.empty() ? empty : RangedCell<T>(text, range);
}

// Fails unless 1 <= number <= capacity. Every cell passes here: the test is inline, the failure not.
[[noreturn]] void FailRecordNumber(int32_t number, int32_t capacity);
inline void RequireRecordNumber(int32_t number, int32_t capacity) {
    if (number < 1 || number > capacity) FailRecordNumber(number, capacity);
}
