#pragma once

// What the edit property tests of pages and editors share: the fields two records differ in, and a
// random choice of another item in a list.

#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/edited_fields.h"
#include "core/record_layout.h"

namespace window_edit_detail {

template <class R>
void CollectChanged(const R& before, const R& after, std::set<std::string>& changed) {
    std::vector<const void*> afterFields;
    R::ForEachField(after, [&afterFields](const char*, const auto& field) { afterFields.push_back(&field); });
    std::size_t i = 0;
    R::ForEachField(before, [&](const char* name, const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        const F& other = *static_cast<const F*>(afterFields[i++]);
        if constexpr (Record<F>) {
            CollectChanged(field, other, changed);  // a group of settings: its own fields by name
        } else if (!(field == other)) {
            changed.insert(name);
        }
    });
}

}  // namespace window_edit_detail

// The names of the fields whose values differ (those of a nested record by their own names; an array
// is one field).
template <class R>
std::set<std::string> ChangedFields(const R& before, const R& after) {
    std::set<std::string> changed;
    window_edit_detail::CollectChanged(before, after, changed);
    return changed;
}

// The fields with those written together with any of them.
inline std::set<std::string> WithFieldsWrittenTogether(std::set<std::string> fields) {
    for (const auto& group : WrittenTogether()) {
        bool reached = false;
        for (const auto name : group) reached = reached || fields.count(std::string(name)) == 1;
        if (reached) {
            for (const auto name : group) fields.emplace(name);
        }
    }
    return fields;
}

// A position in the list other than `current`.
inline int OtherPosition(std::mt19937& rng, std::size_t size, int current) {
    if (size < 2) return current;
    int position = current;
    while (position == current) position = static_cast<int>(rng() % size);
    return position;
}
