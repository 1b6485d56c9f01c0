#pragma once

// The block reads a codeplug read of an empty radio makes, worked out from the radio's addresses
// and sizes as its documents give them, kept apart from the program's tables so that a wrong entry
// there shows in the tests.

#include <cstdint>
#include <set>
#include <vector>

struct Area {
    uint32_t address;
    uint32_t bytes;
};

// The fixed areas every codeplug read fetches in pass 2.
inline constexpr Area kFixedAreas[] = {
    {0x1042000, 32},  {0x1042080, 8},     {0x24C0C80, 16},  {0x24C0D00, 512}, {0x24C1000, 128}, {0x24C1080, 16},
    {0x24C1090, 64},  {0x24C1280, 16},    {0x24C1290, 16},  {0x24C2600, 16},  {0x24C1300, 2},   {0x24C1320, 32},
    {0x24C1340, 2},   {0x24C1400, 32},    {0x24C1440, 48},  {0x24C1D00, 160}, {0x24C1700, 64},  {0x24C1800, 1280},
    {0x24C1500, 32},  {0x24C4000, 16384}, {0x2500000, 256}, {0x2501000, 96},  {0x2501080, 64},  {0x2500500, 256},
    {0x2504000, 512}, {0x25C0000, 1568},  {0x25C0B00, 4},   {0x25C0B10, 32},
};

inline constexpr uint32_t kPasswordBlockAt = 0x2FA0020;
inline constexpr uint32_t kContactBitmapAt = 0x2640000;
inline constexpr uint32_t kContactBitmapBytes = 1250;

// The 16-byte blocks that hold any of the `bytes` bytes from `address`.
inline void AddBlocks(std::set<uint32_t>& blocks, uint32_t address, uint32_t bytes) {
    for (uint32_t block = address / 16; block <= (address + bytes - 1) / 16; ++block) blocks.insert(block * 16);
}

// What every read of an empty radio fetches: in pass 3 the contact bitmap and the password block, in
// pass 2 every block of the fixed areas, each pass in ascending order; no record is used, so pass 1
// reads nothing.
inline std::vector<uint32_t> EmptyRadioReads() {
    std::set<uint32_t> pass3;
    AddBlocks(pass3, kContactBitmapAt, kContactBitmapBytes);
    AddBlocks(pass3, kPasswordBlockAt, 16);
    std::set<uint32_t> pass2;
    for (const Area& area : kFixedAreas) AddBlocks(pass2, area.address, area.bytes);
    std::vector<uint32_t> all(pass3.begin(), pass3.end());
    all.insert(all.end(), pass2.begin(), pass2.end());
    return all;
}
