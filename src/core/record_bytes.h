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
// length and padded with blanks to exactly that length, written at `at`, which moves past them.
void PutText(std::span<const char16_t> units, uint8_t*& at);
// The characters that the bytes hold in code page 936 (a bad sequence reads as U+FFFD).
std::u16string GetText(std::span<const uint8_t> bytes);

template <class U>
void PutLittleEndian(U value, std::size_t bytes, uint8_t*& at) {
    for (std::size_t i = 0; i < bytes; ++i) *at++ = static_cast<uint8_t>(value >> (8 * i));
}

template <class U>
U GetLittleEndian(const uint8_t* bytes, std::size_t count) {
    U value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return value;
}

// Writes the stored form at `at` (the caller has made room for StoredSize<T>() bytes) and moves
// `at` past it.
template <class T>
void Encode(const T& value, uint8_t*& at) {
    if constexpr (std::is_same_v<T, uint8_t>) {
        *at++ = value;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        PutLittleEndian(static_cast<uint16_t>(value), 2, at);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        PutLittleEndian(static_cast<uint32_t>(value), 4, at);
    } else if constexpr (std::is_same_v<T, double>) {
        PutLittleEndian(std::bit_cast<uint64_t>(value), 8, at);
    } else if constexpr (IsFixedText<T>::value) {
        PutText(value.units(), at);
    } else if constexpr (IsStdArray<T>::value) {
        for (const auto& element : value) Encode(element, at);
    } else {
        static_assert(Record<T>, "not a stored field type");
        T::ForEachField(value, [&at]<class F>(const char*, F& field) { Encode(field, at); });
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

// The characters code page 936 bytes hold, as a text field reads them.
inline std::u16string Cp936TextUnits(std::span<const uint8_t> bytes) { return record_bytes_detail::GetText(bytes); }

// Appends the stored form of the value (StoredSize<T>() bytes) to `out`.
template <class T>
void EncodeRecord(const T& value, std::vector<uint8_t>& out) {
    // Growing by at least the capacity keeps appending many records linear; an exact reserve would
    // copy everything written so far for every record.
    static const std::size_t size = StoredSize<T>();
    const std::size_t start = out.size();
    if (out.capacity() - start < size) out.reserve(std::max(start + size, 2 * out.capacity()));
    // The room is made once and filled field by field, rather than growing a byte at a time.
    out.resize(start + size);
    uint8_t* at = out.data() + start;
    record_bytes_detail::Encode(value, at);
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
