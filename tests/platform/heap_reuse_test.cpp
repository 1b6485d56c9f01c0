#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/heap_reuse.h"

// The test reads the C library's own heap, so it runs only where that heap serves malloc: not under
// the address sanitizer's allocator (gcc and clang announce it differently), nor with another C
// library, which has no such setting.
#if defined(__SANITIZE_ADDRESS__)
#define VR70M_TEST_HEAP_IS_GLIBC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VR70M_TEST_HEAP_IS_GLIBC 0
#endif
#endif
#if !defined(VR70M_TEST_HEAP_IS_GLIBC)
#if defined(__GLIBC__)
#define VR70M_TEST_HEAP_IS_GLIBC 1
#else
#define VR70M_TEST_HEAP_IS_GLIBC 0
#endif
#endif

#if VR70M_TEST_HEAP_IS_GLIBC
#include <malloc.h>
#endif

namespace {

#if VR70M_TEST_HEAP_IS_GLIBC
// Keeps a block in use where the compiler cannot see that it is only freed again.
void Touch(void* block, std::size_t size) {
    std::memset(block, 0x5A, size);
    volatile unsigned char sink = static_cast<unsigned char*>(block)[size - 1];
    (void)sink;
}
#endif

// The two things a reload counts on: the bytes of a large codeplug file come from the heap rather
// than a mapping of their own, and the room of a freed codeplug (many blocks of a list's chunk size,
// freed together at the heap's top) stays with the process. Under the library's defaults both fail:
// the file's block is mapped, and the freed top is handed back.
TEST(HeapReuse, KeepsAFreedCodeplugsRoomAndServesAFileFromTheHeap) {
#if !VR70M_TEST_HEAP_IS_GLIBC
    GTEST_SKIP() << "malloc is not served by the C library's heap here";
#else
    ASSERT_TRUE(KeepFreedHeapForReuse());

    constexpr std::size_t kFileSize = std::size_t{4} << 20;
    const std::size_t mappedBefore = mallinfo2().hblks;
    void* file = std::malloc(kFileSize);
    ASSERT_NE(file, nullptr);
    Touch(file, kFileSize);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
    std::free(file);

    constexpr std::size_t kChunkSize = 16384;
    constexpr std::size_t kChunks = 1024;  // 16 MiB: more than the defaults ever keep, less than kept now
    std::vector<void*> chunks;
    chunks.reserve(kChunks);
    for (std::size_t i = 0; i < kChunks; ++i) {
        chunks.push_back(std::malloc(kChunkSize));
        ASSERT_NE(chunks.back(), nullptr);
        Touch(chunks.back(), kChunkSize);
    }
    const std::size_t heapInUse = mallinfo2().arena;
    for (void* chunk : chunks) std::free(chunk);
    EXPECT_EQ(mallinfo2().arena, heapInUse);
#endif
}

}  // namespace
