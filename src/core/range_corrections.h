#pragma once

// A window's correction of stored values the radio cannot hold: each number field of a record (and
// each entry of a number array, by the entry's own range where the entries differ) outside its range
// (core/field_ranges.h) becomes the nearest value inside it. The window shows the corrected value from its load on and stores it with OK.

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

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

}  // namespace range_detail

// Corrects the record's top-level fields; returns the names of those it changed.
template <class R>
std::vector<std::string_view> CorrectToRanges(R& record) {
    std::vector<std::string_view> corrected;
    R::ForEachField(record, [&corrected](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        bool changed = false;
        if constexpr (std::is_arithmetic_v<F>) {
            const FieldRange* range = FieldRangeIfCovered<R>(name);
            changed = range != nullptr && range_detail::Correct(field, *range);
        } else if constexpr (IsStdArray<F>::value) {
            if constexpr (std::is_arithmetic_v<typename F::value_type>) {
                for (std::size_t i = 0; i < field.size(); ++i) {
                    const FieldRange* range = FieldEntryRangeIfCovered<R>(name, i);
                    changed = (range != nullptr && range_detail::Correct(field[i], *range)) || changed;
                }
            }
        }
        if (changed) corrected.emplace_back(name);
    });
    return corrected;
}
