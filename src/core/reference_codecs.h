#pragma once

// Conversions between a list reference as the lists hold it (a 1-based record number, 0 or less
// for none) and the 0-based index the radio image stores. None is 0xFF in a byte, 0xFFFF (or 256
// in some settings fields) in a 16-bit field and FF FF FF FF in a 32-bit field.
//
// Bounds differ in kind: a "count" is the number of records the reference may name (the index
// must be below it), a "maxIndex" the highest 0-based index accepted.

#include <cstdint>
#include <span>

// ref - 1 when 1 <= ref <= count and the index fits a byte below the none code; else 255.
uint8_t ToRefByte(int ref, int count);

// stored + 1 when stored <= maxIndex; else 0.
int FromRefByte(uint8_t stored, int maxIndex);

// ref - 1 when 1 <= ref <= noneCode; else noneCode (65535, or 256 for some settings fields).
uint16_t ToRefWord(int ref, uint16_t noneCode);

// stored + 1 when stored <= maxIndex; else 0.
int FromRefWord(uint32_t stored, int maxIndex);

// The little-endian index high * 256 + low, plus one, when it is below count; else 0.
int32_t GetRefWord(uint8_t low, uint8_t high, int32_t count);

// Writes ref - 1 little-endian with the top byte masked to 0x7F when 1 <= ref <= count, else
// FF FF FF FF, into the 4 bytes of dest. A span of any other size is a caller's mistake and
// throws std::length_error before anything is written.
void PutRefLong(std::span<uint8_t> dest, int32_t ref, int32_t count);

// stored + 1 when 0 <= stored <= maxIndex; else 0.
int32_t FromRefLong(int32_t stored, int32_t maxIndex);

// fallback when the high byte has its top bit set (the field is erased or marks none); else
// high * 256 + low.
int GetWordOrNone(uint8_t low, uint8_t high, int fallback);
