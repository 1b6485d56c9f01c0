#pragma once

// What a page or a record editor writes back when it closes: the record built from its controls,
// where every field the user left alone keeps the value stored before the window opened.
//
// A window knows a field is untouched when writing its controls back gives the same value as writing
// them back straight after the load (the untouched form): a stored value the controls cannot show (a
// text without its NUL, a value outside a list, a form the window writes otherwise, unused member
// entries) then goes back as it was, byte for byte, while a field the user changed takes the window's
// value. The rules say which fields go together and which corrections are always written.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/record_layout.h"

struct UntouchedRules {
    // Fields written together, by name (a count and its members, a number and its digit count): one
    // changed, all are written.
    std::vector<std::vector<std::string_view>> together;
    // Fields whose correction (a call-type or an accessory rule) is written whatever the user did.
    std::vector<std::string_view> corrected;
    // An array is one field, written whole when any entry changed (a member list); otherwise each
    // entry stands alone, as when one array holds the values of several controls.
    bool arraysWhole = false;
};

namespace untouched_detail {

template <class R>
std::vector<const void*> FieldAddresses(const R& record) {
    std::vector<const void*> addresses;
    R::ForEachField(record, [&addresses](auto, const auto& field) { addresses.push_back(&field); });
    return addresses;
}

// Calls leaf(name, edited, stored, untouched) on each field the rules compare, at every depth.
template <class T, class Leaf>
void EachField(std::string_view name, T& edited, const T& stored, const T& untouched, bool arraysWhole,
               Leaf& leaf) {
    if constexpr (Record<T>) {
        const auto storedFields = FieldAddresses(stored);
        const auto untouchedFields = FieldAddresses(untouched);
        std::size_t i = 0;
        T::ForEachField(edited, [&](auto fieldName, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            EachField(std::string_view(fieldName), field, *static_cast<const F*>(storedFields[i]),
                      *static_cast<const F*>(untouchedFields[i]), arraysWhole, leaf);
            ++i;
        });
    } else if constexpr (IsStdArray<T>::value) {
        if (arraysWhole) {
            leaf(name, edited, stored, untouched);
        } else {
            for (std::size_t i = 0; i < edited.size(); ++i) {
                EachField(name, edited[i], stored[i], untouched[i], arraysWhole, leaf);
            }
        }
    } else {
        leaf(name, edited, stored, untouched);
    }
}

inline bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace untouched_detail

// `edited` is the record as the window writes it now, `stored` the record before the window opened and
// `untouched` the record as the window would have written it with no edit. Each field of `edited` that
// equals the untouched one takes the stored value, but for the fields of a group one of which changed
// and the corrected fields.
template <class R>
void KeepUntouchedFields(R& edited, const R& stored, const R& untouched, const UntouchedRules& rules = {}) {
    std::vector<std::string_view> written = rules.corrected;
    if (!rules.together.empty()) {
        std::vector<std::string_view> changed;
        auto collect = [&changed](std::string_view name, const auto& e, const auto&, const auto& u) {
            if (!(e == u)) changed.push_back(name);
        };
        untouched_detail::EachField({}, edited, stored, untouched, rules.arraysWhole, collect);
        for (const auto& group : rules.together) {
            const bool touched = std::ranges::any_of(
                group, [&](std::string_view name) { return untouched_detail::Contains(changed, name); });
            if (touched) written.insert(written.end(), group.begin(), group.end());
        }
    }
    auto keep = [&written](std::string_view name, auto& e, const auto& s, const auto& u) {
        if (e == u && !untouched_detail::Contains(written, name)) e = s;
    };
    untouched_detail::EachField({}, edited, stored, untouched, rules.arraysWhole, keep);
}

// A list entry with its present flag: on a present `stored` entry, KeepUntouchedFields; an absent one
// takes `edited` whole (a new record) when anything differs from `untouched`, else stays as it was.
// Returns whether the entry now differs from `stored`.
template <class R>
bool KeepUntouchedEntry(R& edited, const R& stored, const R& untouched, const UntouchedRules& rules) {
    bool present = true;  // a list without a present flag: every record exists
    if constexpr (requires { stored.Valid; }) {
        present = stored.Valid > 0;
    } else if constexpr (requires { stored.valid; }) {
        present = stored.valid > 0;
    }
    if (!present) {
        if (edited == untouched) edited = stored;  // a new record the user did not fill in stays absent
    } else {
        KeepUntouchedFields(edited, stored, untouched, rules);
    }
    return !(edited == stored);
}

// The same for a record whose fields go together (a code and its count): written whole when any
// field differs from the untouched one, else kept whole. `edited` is taken as the page wrote it.
template <class R>
void KeepUntouchedRecord(R& result, const R& edited, const R& stored, const R& untouched) {
    result = edited == untouched ? stored : edited;
}

template <class R, std::size_t N>
void KeepUntouchedRecords(std::array<R, N>& result, const std::array<R, N>& edited, const std::array<R, N>& stored,
                          const std::array<R, N>& untouched) {
    for (std::size_t i = 0; i < N; ++i) KeepUntouchedRecord(result[i], edited[i], stored[i], untouched[i]);
}

// Loose fields that go together (a coordinate's degrees and minutes, a code and its count): all written
// from `edited` when any of them differs from the untouched one, else all kept as stored.
template <class R, class... F>
void KeepUntouchedGroup(R& result, const R& edited, const R& stored, const R& untouched, F R::*... fields) {
    const bool changed = ((!(edited.*fields == untouched.*fields)) || ...);
    ((result.*fields = changed ? edited.*fields : stored.*fields), ...);
}
