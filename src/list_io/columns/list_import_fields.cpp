#include "list_io/columns/list_import_fields.h"

#include <cmath>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"

namespace {

int64_t WholeInRange(double value, int64_t low, int64_t high) {
    const double rounded = std::isfinite(value) ? RoundHalfEven(value) : value;
    if (!std::isfinite(rounded) || rounded < static_cast<double>(low) || rounded > static_cast<double>(high)) {
        throw ImportValueOutOfRange(
            FormatGeneral(value).empty()
                ? ReasonText(reason_key::kNotFiniteKey)
                : ReasonText(reason_key::kDoesNotFitKey,
                             {FormatGeneral(value), std::to_string(low), std::to_string(high)}));
    }
    return static_cast<int64_t>(rounded);
}

}  // namespace

std::string FieldText(std::string_view cell) { return TrimNullStr(cell); }

std::optional<double> FieldNumber(std::string_view text) { return ParseNumber(text); }

double RequireNumber(std::string_view text) {
    const auto number = FieldNumber(text);
    if (number) return *number;
    if (HasNumberForm(text)) {
        throw ImportFieldFailure(ReasonText(reason_key::kBeyondNumbersKey, {text}));
    }
    throw ImportFieldFailure(ReportText(report_key::kNotANumberKey, {text}));
}

std::optional<double> NumberCell(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return RequireNumber(text);
}

int16_t Whole16(double value) { return static_cast<int16_t>(WholeInRange(value, INT16_MIN, INT16_MAX)); }
int32_t Whole32(double value) { return static_cast<int32_t>(WholeInRange(value, INT32_MIN, INT32_MAX)); }
uint8_t WholeByte(double value) { return static_cast<uint8_t>(WholeInRange(value, 0, UINT8_MAX)); }

int16_t Whole16Or(std::string_view text, int16_t empty) {
    const auto value = NumberCell(text);
    return value ? Whole16(*value) : empty;
}

uint8_t WholeByteOr(std::string_view text, uint8_t empty) {
    const auto value = NumberCell(text);
    return value ? WholeByte(*value) : empty;
}

std::vector<std::string> SplitMembers(std::string_view text) {
    std::vector<std::string> pieces;
    ForEachMember(text, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::size_t CountMembers(std::string_view text) {
    std::size_t count = 0;
    ForEachMember(text, [&count](std::string_view) { ++count; });
    return count;
}

bool IsText(std::string_view text, int32_t key) { return IsListText(text, key); }

bool SameIgnoringLetterCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsChoiceText(std::string_view text, int32_t key) {
    return IsListText(text, key) || SameIgnoringLetterCase(text, ListCellText(key));
}

void FailUnknownChoice(std::string_view text) {
    throw ImportFieldFailure(ReportText(report_key::kUnknownChoiceKey, {text}));
}

int16_t PickByText(std::string_view text, std::initializer_list<TextValue> table, int16_t other) {
    if (text.empty()) return other;
    // The program's own files give the texts exactly; the letter case is looked at only when none is.
    for (const auto& entry : table) {
        if (IsText(text, entry.key)) return entry.value;
    }
    for (const auto& entry : table) {
        if (IsChoiceText(text, entry.key)) return entry.value;
    }
    FailUnknownChoice(text);
}

double StoredInRange(double stored, const FieldRange& range, std::string_view text) {
    // The number itself must lie in the range (-0.4 is no colour code, though it rounds to one); the
    // whole number is then what is stored.
    const double whole = std::isfinite(stored) ? RoundHalfEven(stored) : stored;
    const bool inside = stored >= range.low && stored <= range.high;
    if (!std::isfinite(whole) || !range.Contains(whole) || (!inside && !(range.none && whole == *range.none))) {
        // The reason names the cell's text itself.
        throw ImportFieldFailure(ReportText(report_key::kOutsideRangeKey, {text, range.Text()}));
    }
    return whole;
}

void FailRecordNumber(int32_t number, int32_t capacity) {
    throw ImportFieldFailure(
        ReasonText(reason_key::kRecordNumberOutsideKey, {std::to_string(number), std::to_string(capacity)}));
}
