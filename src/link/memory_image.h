#pragma once

// The radio memory image: one byte for every radio address 0 to 0x7FFFFFF, indexed by the address.

#include <cstdint>
#include <span>

inline constexpr uint32_t kCommDataSize = 0x8000000;  // 134,217,728 bytes

// The image, allocated zeroed on first use for the rest of the run. Pages nobody wrote cost no
// memory. Throws std::bad_alloc when the address space cannot be had.
std::span<uint8_t, kCommDataSize> CommData();

// Whether the `count` bytes from `address` lie inside the image.
constexpr bool IsInImage(int64_t address, int64_t count) {
    return address >= 0 && count >= 0 && address <= int64_t{kCommDataSize} - count;
}
