#include "support/radio_emulator_memory.h"

#include <algorithm>

void SparseRadioMemory::Write(uint32_t address, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const uint32_t at = address + static_cast<uint32_t>(done);
        const std::size_t inPage = at % kPageSize;
        const std::size_t n = std::min(bytes.size() - done, kPageSize - inPage);
        Page& page = pages_[at / kPageSize];
        for (std::size_t i = 0; i < n; ++i) {
            page.bytes[inPage + i] = bytes[done + i];
            page.written.set(inPage + i);
        }
        done += n;
    }
}

void SparseRadioMemory::Read(uint32_t address, std::span<uint8_t> out) const {
    std::size_t done = 0;
    while (done < out.size()) {
        const uint32_t at = address + static_cast<uint32_t>(done);
        const std::size_t inPage = at % kPageSize;
        const std::size_t n = std::min(out.size() - done, kPageSize - inPage);
        const auto page = pages_.find(at / kPageSize);
        for (std::size_t i = 0; i < n; ++i) {
            const bool written = page != pages_.end() && page->second.written.test(inPage + i);
            out[done + i] = written ? page->second.bytes[inPage + i] : fill_;
        }
        done += n;
    }
}
