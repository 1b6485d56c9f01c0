#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

// A list of fixed capacity whose records live on the heap, so a whole codeplug can be
// held, copied and swapped by value. Positions are 0-based; callers check any position
// that comes from outside with Contains() before they use it.
template <class T, std::size_t N>
class FixedList {
public:
    static constexpr std::size_t kCapacity = N;

    FixedList() : items_(N) {}

    static constexpr std::size_t size() { return N; }
    static constexpr bool Contains(long long position) { return position >= 0 && position < static_cast<long long>(N); }
    // Every slot is stored (see SparseList for a list that stores only what was written).
    static constexpr std::size_t StoredSize() { return N; }
    template <class F>
    void ForEachStored(F&& f) const {
        for (std::size_t position = 0; position < N; ++position) f(position, items_[position]);
    }
    template <class F>
    void ForEachStored(F&& f) {
        for (std::size_t position = 0; position < N; ++position) f(position, items_[position]);
    }
    // The same from the slot at `first` on.
    template <class F>
    void ForEachStoredFrom(std::size_t first, F&& f) {
        for (std::size_t position = first; position < N; ++position) f(position, items_[position]);
    }

    // As SparseList::FillFirst: f(position, slot) for the slots 0 .. count - 1 until it returns false.
    template <class F>
    bool FillFirst(std::size_t count, F&& f) {
        assert(count <= N);
        for (std::size_t position = 0; position < count; ++position) {
            if (!f(position, items_[position])) return false;
        }
        return true;
    }

    T& operator[](std::size_t position) {
        assert(position < N);
        return items_[position];
    }
    const T& operator[](std::size_t position) const {
        assert(position < N);
        return items_[position];
    }

    // nullptr when the position lies outside the list.
    T* Find(long long position) { return Contains(position) ? &items_[static_cast<std::size_t>(position)] : nullptr; }
    const T* Find(long long position) const {
        return Contains(position) ? &items_[static_cast<std::size_t>(position)] : nullptr;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const FixedList&) const = default;

private:
    std::vector<T> items_;
};

// A fixed array indexed from First to Last, for the tables whose numbering starts at 1.
template <class T, int First, int Last>
struct IndexedArray {
    static_assert(First <= Last);
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;

    std::array<T, Last - First + 1> items{};

    static constexpr bool Contains(long long index) { return index >= First && index <= Last; }
    T& operator[](int index) {
        assert(Contains(index));
        return items[static_cast<std::size_t>(index - First)];
    }
    const T& operator[](int index) const {
        assert(Contains(index));
        return items[static_cast<std::size_t>(index - First)];
    }
    bool operator==(const IndexedArray&) const = default;
};
