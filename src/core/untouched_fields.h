#pragma once

// What a page writes back at OK: the record the page built from its controls, where every field the
// user left alone keeps the value stored before the page opened. A page knows a field is untouched
// when writing its controls back gives the same value as writing them back straight after the load:
// a stored value the controls cannot show (outside a list, a form the page writes otherwise) then goes
// back as it was, byte for byte, while a field the user changed takes the page's value.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace untouched_detail {

template <class R>
concept HasFields = requires(R& r) { R::ForEachField(r, [](std::string_view, auto&) {}); };

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class R>
std::vector<const void*> FieldAddresses(const R& record) {
    std::vector<const void*> addresses;
    R::ForEachField(record, [&addresses](std::string_view, const auto& field) { addresses.push_back(&field); });
    return addresses;
}

template <class T>
void Keep(T& edited, const T& stored, const T& untouched);

template <class R>
void KeepFields(R& edited, const R& stored, const R& untouched) {
    const auto storedFields = FieldAddresses(stored);
    const auto untouchedFields = FieldAddresses(untouched);
    std::size_t index = 0;
    R::ForEachField(edited, [&](std::string_view, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        Keep(field, *static_cast<const F*>(storedFields[index]), *static_cast<const F*>(untouchedFields[index]));
        ++index;
    });
}

template <class T>
void Keep(T& edited, const T& stored, const T& untouched) {
    if constexpr (HasFields<T>) {
        KeepFields(edited, stored, untouched);
    } else if constexpr (IsStdArray<T>::value) {
        // Entry by entry: one array may hold the values of several controls.
        for (std::size_t i = 0; i < edited.size(); ++i) Keep(edited[i], stored[i], untouched[i]);
    } else if (edited == untouched) {
        edited = stored;
    }
}

}  // namespace untouched_detail

// `edited` is the record as the page writes it now, `stored` the record before the page opened and
// `untouched` the record as the page would have written it with no edit. Each field of `edited` that
// equals the untouched one takes the stored value.
template <class R>
void KeepUntouchedFields(R& edited, const R& stored, const R& untouched) {
    untouched_detail::Keep(edited, stored, untouched);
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
