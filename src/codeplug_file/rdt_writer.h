#pragma once

// Builds the bytes of a ".rdt" codeplug file from a snapshot.

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "codeplug_file/contact_stream.h"
#include "core/codeplug.h"

// An allocator whose room is not filled with zeros when a vector grows into it: the writer writes
// every byte of a file once, and zeroing the 4 MB of a full file first was a pass of its own.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    using value_type = T;
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}  // NOLINT: as std::allocator converts

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

using RdtFileBytes = std::vector<uint8_t, UnfilledAllocator<uint8_t>>;

// The whole file: version mark, language tag, settings record, entry counts and lists. The tag
// ("English" or "GBK") also chooses the packing of the contacts. nullopt when the contacts cannot
// be packed (a number out of range, or more text than the stream holds): nothing is to be written.
// With `withProgress` the file progress counts one item per record.
std::optional<RdtFileBytes> BuildRdtFile(const Codeplug& snapshot, std::string_view tag, bool withProgress);

// Everything after the language tag, for comparing two codeplugs as a file would hold them.
std::vector<uint8_t> BuildComparableRdtBody(const Codeplug& cp);

// The packing a language tag selects.
ContactPacking PackingForTag(std::string_view tag);
