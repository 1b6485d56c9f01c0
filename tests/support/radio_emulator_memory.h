#pragma once

// The radio's memory for the emulator: sparse 4 KiB pages over the 32-bit address space. A byte
// never written reads as the fill, whenever the fill was set.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

class SparseRadioMemory {
  public:
    void SetFill(uint8_t fill) { fill_ = fill; }
    // Addresses past 0xFFFFFFFF wrap to 0, as the 32-bit address of a frame does.
    void Write(uint32_t address, std::span<const uint8_t> bytes);
    void Read(uint32_t address, std::span<uint8_t> out) const;

  private:
    static constexpr std::size_t kPageSize = 4096;
    struct Page {
        std::array<uint8_t, kPageSize> bytes{};
        std::bitset<kPageSize> written;
    };
    std::map<uint32_t, Page> pages_;  // by address / kPageSize
    uint8_t fill_ = 0;
};
