#pragma once

// What the codecs share about a record's stored form: which types are records (they list
// their fields with ForEachField) and how many bytes a value takes when stored (declared
// fields in order, little-endian, no padding, a text of N characters as N bytes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/fixed_text.h"

struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) const {}
};

template <class T>
concept Record = requires(T& t) { T::ForEachField(t, FieldProbe{}); };

template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
std::size_t StoredSize() {
    if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, double>) {
        return sizeof(T);
    } else if constexpr (IsFixedText<T>::value) {
        return T::kLength;
    } else if constexpr (IsStdArray<T>::value) {
        return std::tuple_size_v<T> * StoredSize<typename T::value_type>();
    } else {
        static_assert(Record<T>, "not a stored field type");
        std::size_t total = 0;
        T probe{};
        T::ForEachField(probe, [&total]<class F>(const char*, F&) { total += StoredSize<F>(); });
        return total;
    }
}
