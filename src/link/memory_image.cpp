#include "link/memory_image.h"

#include <sys/mman.h>

#include <new>

std::span<uint8_t, kCommDataSize> CommData() {
    // Anonymous pages read as zero until written, so a run that moves a few thousand blocks touches
    // only those.
    static uint8_t* const image = [] {
        void* pages =
            ::mmap(nullptr, kCommDataSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        return static_cast<uint8_t*>(pages);
    }();
    return std::span<uint8_t, kCommDataSize>(image, kCommDataSize);
}
