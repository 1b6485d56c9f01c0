#pragma once

// The stored form of one record (codeplug files, "Default.ini"): the fields in declared order,
// 16- and 32-bit integers and doubles little-endian, no padding, a text of N characters as N bytes
// of code page 936. Generic over ForEachField, so every record type and every nested record, array
// and single value shares one encoder and one decoder.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/fixed_text.h"
#include "core/record_layout.h"

namespace record_bytes_detail {

// The field's characters in code page 936, cut at a character boundary to at most the field's
// length and padded with blanks to exactly that length.
void PutText(std::span<const char16_t> units, std::vector<uint8_t>& out);
// The characters that the bytes hold in code page 936 (a bad sequence reads as U+FFFD).
std::u16string GetText(std::span<const uint8_t> bytes);

template <class U>
void PutLittleEndian(U value, std::size_t bytes, std::vector<uint8_t>& out) {
    for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

template <class U>
U GetLittleEndian(const uint8_t* bytes, std::size_t count) {
    U value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return value;
}

template <class T>
void Encode(const T& value, std::vector<uint8_t>& out) {
    if constexpr (std::is_same_v<T, uint8_t>) {
        out.push_back(value);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        PutLittleEndian(static_cast<uint16_t>(value), 2, out);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        PutLittleEndian(static_cast<uint32_t>(value), 4, out);
    } else if constexpr (std::is_same_v<T, double>) {
        PutLittleEndian(std::bit_cast<uint64_t>(value), 8, out);
    } else if constexpr (IsFixedText<T>::value) {
        PutText(value.units(), out);
    } else if constexpr (IsStdArray<T>::value) {
        for (const auto& element : value) Encode(element, out);
    } else {
        static_assert(Record<T>, "not a stored field type");
        T::ForEachField(value, [&out]<class F>(const char*, F& field) { Encode(field, out); });
    }
}

// Reads the value at `offset` and moves past it. The caller has made sure that the whole stored
// form lies inside `bytes`; the check here only keeps a wrong caller from reading past the end.
template <class T>
bool Decode(std::span<const uint8_t> bytes, std::size_t& offset, T& value) {
    if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, double>) {
        if (bytes.size() < offset || bytes.size() - offset < sizeof(T)) return false;
        const uint8_t* at = bytes.data() + offset;
        offset += sizeof(T);
        if constexpr (std::is_same_v<T, uint8_t>) {
            value = *at;
        } else if constexpr (std::is_same_v<T, int16_t>) {
            value = static_cast<int16_t>(GetLittleEndian<uint16_t>(at, 2));
        } else if constexpr (std::is_same_v<T, int32_t>) {
            value = static_cast<int32_t>(GetLittleEndian<uint32_t>(at, 4));
        } else {
            value = std::bit_cast<double>(GetLittleEndian<uint64_t>(at, 8));
        }
        return true;
    } else if constexpr (IsFixedText<T>::value) {
        if (bytes.size() < offset || bytes.size() - offset < T::kLength) return false;
        value.assignUnits(GetText(bytes.subspan(offset, T::kLength)));
        offset += T::kLength;
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& element : value) {
            if (!Decode(bytes, offset, element)) return false;
        }
        return true;
    } else {
        static_assert(Record<T>, "not a stored field type");
        bool ok = true;
        T::ForEachField(value, [&]<class F>(const char*, F& field) { ok = ok && Decode(bytes, offset, field); });
        return ok;
    }
}

}  // namespace record_bytes_detail

// Appends the stored form of the value (StoredSize<T>() bytes) to `out`.
template <class T>
void EncodeRecord(const T& value, std::vector<uint8_t>& out) {
    // Growing by at least the capacity keeps appending many records linear; an exact reserve would
    // copy everything written so far for every record.
    const std::size_t size = StoredSize<T>();
    if (out.capacity() - out.size() < size) out.reserve(std::max(out.size() + size, 2 * out.capacity()));
    record_bytes_detail::Encode(value, out);
}

// Reads the value from the start of `bytes`. False, with the value left as it was, when `bytes`
// is shorter than the stored form; bytes after it are not looked at.
template <class T>
[[nodiscard]] bool DecodeRecord(std::span<const uint8_t> bytes, T& value) {
    static const std::size_t size = StoredSize<T>();
    if (bytes.size() < size) return false;
    std::size_t offset = 0;
    return record_bytes_detail::Decode(bytes.first(size), offset, value);
}
