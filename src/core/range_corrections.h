#pragma once

// A window's correction of stored values the radio cannot hold: each number field of a record (and
// each entry of a number array, by the entry's own range where the entries differ) outside its range
// (core/field_ranges.h) becomes the nearest value inside it. The entries of a list the record holds
// (a code list) are corrected the same way, each by its own type's ranges; an entry that is not
// present never reaches the radio and is left as it is. The window shows the corrected value from
// its load on and stores it with OK.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/edited_fields.h"
#include "core/field_ranges.h"
#include "core/record_layout.h"

namespace range_detail {

template <class F>
bool Correct(F& value, const FieldRange& range) {
    const double stored = static_cast<double>(value);
    if (range.Contains(stored)) return false;
    value = static_cast<F>(range.Nearest(stored));
    return true;
}

template <class R>
bool Present(const R& record) {
    if constexpr (requires { record.Valid; }) {
        return record.Valid > 0;
    } else if constexpr (requires { record.valid; }) {
        return record.valid > 0;
    } else {
        return true;
    }
}

// The number fields of record type R, by their ranges; whether one changed.
template <class R>
bool CorrectNumbers(R& record) {
    bool changed = false;
    R::ForEachField(record, [&changed](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<F>) {
            if (const FieldRange* range = FieldRangeIfCovered<R>(name)) changed = Correct(field, *range) || changed;
        } else if constexpr (IsStdArray<F>::value) {
            if constexpr (std::is_arithmetic_v<typename F::value_type>) {
                for (std::size_t i = 0; i < field.size(); ++i) {
                    const FieldRange* range = FieldEntryRangeIfCovered<R>(name, i);
                    changed = (range != nullptr && Correct(field[i], *range)) || changed;
                }
            }
        }
    });
    return changed;
}

}  // namespace range_detail

// Corrects the record's number fields and the present entries of its lists of records; returns the
// names of the fields it changed, an entry of a list by EntryFieldName ("Codes[0]"), so that only
// that entry counts as edited (core/edited_fields.h).
template <class R>
std::vector<std::string> CorrectToRanges(R& record) {
    std::vector<std::string> corrected;
    R::ForEachField(record, [&corrected](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<F>) {
            if (const FieldRange* range = FieldRangeIfCovered<R>(name)) {
                if (range_detail::Correct(field, *range)) corrected.emplace_back(name);
            }
        } else if constexpr (IsStdArray<F>::value) {
            using E = typename F::value_type;
            if constexpr (Record<E>) {
                for (std::size_t i = 0; i < field.size(); ++i) {
                    if (range_detail::Present(field[i]) && range_detail::CorrectNumbers(field[i])) {
                        corrected.push_back(EntryFieldName(name, i));
                    }
                }
            } else if constexpr (std::is_arithmetic_v<E>) {
                bool changed = false;
                for (std::size_t i = 0; i < field.size(); ++i) {
                    const FieldRange* range = FieldEntryRangeIfCovered<R>(name, i);
                    changed = (range != nullptr && range_detail::Correct(field[i], *range)) || changed;
                }
                if (changed) corrected.emplace_back(name);
            }
        }
    });
    return corrected;
}
