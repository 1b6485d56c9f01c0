#pragma once

#include <memory>
#include <new>
#include <utility>

// An allocator whose room is not filled with zeros when a vector grows into it, for byte buffers
// that are written whole right after: zeroing the 4 MB of a full codeplug file first was a pass of
// its own, on both the save and the load.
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
