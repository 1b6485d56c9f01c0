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
#include <cstring>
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
// The first units of GetText(bytes), as many as `units` holds, written into it and padded with
// blanks: what a text field takes from its bytes, without building the text.
void GetTextInto(std::span<const uint8_t> bytes, std::span<char16_t> units);

// The integer with its bytes in the other order; only a big-endian host needs it.
template <class U>
constexpr U ReversedBytes(U value) {
    U reversed = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) reversed = static_cast<U>((reversed << 8) | ((value >> (8 * i)) & 0xFF));
    return reversed;
}

// The value's sizeof(U) bytes, least significant first, written at `at`, which moves past them. One
// copy of the whole value: the byte-by-byte form was not merged by the compiler, and the recordings
// of a full file are 50,000 records of such fields.
template <class U>
void PutLittleEndian(U value, uint8_t*& at) {
    static_assert(std::is_unsigned_v<U>);
    if constexpr (std::endian::native == std::endian::big) value = ReversedBytes(value);
    std::memcpy(at, &value, sizeof(U));
    at += sizeof(U);
}

template <class U>
U GetLittleEndian(const uint8_t* bytes) {
    static_assert(std::is_unsigned_v<U>);
    U value;
    std::memcpy(&value, bytes, sizeof(U));
    if constexpr (std::endian::native == std::endian::big) value = ReversedBytes(value);
    return value;
}

// Writes the stored form at `at` (the caller has made room for StoredSize<T>() bytes) and moves
// `at` past it.
template <class T>
void Encode(const T& value, uint8_t*& at) {
    if constexpr (std::is_same_v<T, uint8_t>) {
        *at++ = value;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        PutLittleEndian(static_cast<uint16_t>(value), at);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        PutLittleEndian(static_cast<uint32_t>(value), at);
    } else if constexpr (std::is_same_v<T, double>) {
        PutLittleEndian(std::bit_cast<uint64_t>(value), at);
    } else if constexpr (IsFixedText<T>::value) {
        PutText(value.units(), at);
    } else if constexpr (IsStdArray<T>::value) {
        for (const auto& element : value) Encode(element, at);
    } else {
        static_assert(Record<T>, "not a stored field type");
        T::ForEachField(value, [&at]<class F>(const char*, F& field) { Encode(field, at); });
    }
}

// Reads the stored form at `at` (the caller has made sure StoredSize<T>() bytes lie there) and moves
// `at` past it: one check for a whole record, or for a run of them, rather than one per field.
template <class T>
void Decode(const uint8_t*& at, T& value) {
    if constexpr (std::is_same_v<T, uint8_t>) {
        value = *at++;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        value = static_cast<int16_t>(GetLittleEndian<uint16_t>(at));
        at += 2;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        value = static_cast<int32_t>(GetLittleEndian<uint32_t>(at));
        at += 4;
    } else if constexpr (std::is_same_v<T, double>) {
        value = std::bit_cast<double>(GetLittleEndian<uint64_t>(at));
        at += 8;
    } else if constexpr (IsFixedText<T>::value) {
        GetTextInto(std::span<const uint8_t>(at, T::kLength), value.units());
        at += T::kLength;
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& element : value) Decode(at, element);
    } else {
        static_assert(Record<T>, "not a stored field type");
        T::ForEachField(value, [&at]<class F>(const char*, F& field) { Decode(at, field); });
    }
}

}  // namespace record_bytes_detail

// The characters code page 936 bytes hold, as a text field reads them.
inline std::u16string Cp936TextUnits(std::span<const uint8_t> bytes) { return record_bytes_detail::GetText(bytes); }

// Appends the stored form of the value (StoredSize<T>() bytes) to `out`.
template <class T, class Allocator>
void EncodeRecord(const T& value, std::vector<uint8_t, Allocator>& out) {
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
    const uint8_t* at = bytes.data();
    record_bytes_detail::Decode(at, value);
    return true;
}
