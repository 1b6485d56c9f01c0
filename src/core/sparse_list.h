#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <bit>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

// The record of a slot never written, the same at every position.
template <class T>
struct DefaultBlank {
    static const T& At(std::size_t) {
        static const T blank{};
        return blank;
    }
};

// A list of fixed capacity for lists that are large and mostly unused (the 50,000 recordings, the
// contacts, the messages):
// only the slots up to the last one written are stored; every slot past them reads as
// Blank::At(position). A codeplug without recordings then costs nothing for them, and copying it
// (working copies, undo, load staging) is cheap. Writing a slot stores it and every slot before it;
// references to stored slots stay valid as the list grows. The value of the list does not depend
// on how much of it is stored: comparing and reading see every slot alike. A blank is an unused
// slot: its valid flag is 0.
//
// Reading a const list gives a copy of the slot when the blank depends on its position, a
// reference otherwise. There is no iteration that writes: it would store every slot.
template <class T, std::size_t N, class Blank = DefaultBlank<T>>
class SparseList {
    static constexpr bool kBlankByValue = !std::is_reference_v<decltype(Blank::At(0))>;

    // The slots are kept in chunks of a fixed count (8 to 16 KiB each, or the whole list when it is
    // smaller), indexed by shift and mask. A chunk's room is made whole when it is started, so it
    // never moves: references to its slots stay valid as the list grows. A full list of recordings
    // is a few hundred chunks rather than thousands of 1 KiB ones, which a load allocated and the
    // freed codeplug gave back one by one. Chunks this large rely on the program's heap setting
    // (platform/heap_reuse.h): without it the C library hands the freed room back to the system
    // after each load, and the next load faults it in again page by page.
    static constexpr std::size_t kChunkShift =
        std::bit_width(std::max<std::size_t>(std::min<std::size_t>(16384 / sizeof(T), std::bit_ceil(N)), 1)) - 1;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkShift;
    static constexpr std::size_t kChunkMask = kChunkSize - 1;
    using Chunk = std::vector<T>;

    // Converts to the blank of a position. A chunk made with it builds the blank where it is stored:
    // built in a temporary and copied, the blank's narrow stores were read back by wide loads that
    // had to wait for them, which was most of the time a load took to store a full list of recordings.
    struct BlankAt {
        std::size_t position;
        operator T() const { return Blank::At(position); }  // NOLINT: converts where a chunk stores it
    };
    // The same for a value a caller makes.
    template <class Make>
    struct MadeAt {
        Make& make;
        std::size_t position;
        operator T() const { return make(position); }  // NOLINT: converts where a chunk stores it
    };

public:
    static constexpr std::size_t kCapacity = N;
    // The slots of one storage chunk; the first slot of each chunk is a multiple of it.
    static constexpr std::size_t kChunkSlots = kChunkSize;
    using ConstRef = std::conditional_t<kBlankByValue, T, const T&>;

    SparseList() = default;
    SparseList(const SparseList& other) { CopyChunksFrom(other); }
    SparseList(SparseList&& other) noexcept : chunks_(std::move(other.chunks_)), stored_(std::exchange(other.stored_, 0)) {}
    SparseList& operator=(const SparseList& other) {
        if (this != &other) {
            SparseList copy(other);
            swap(copy);
        }
        return *this;
    }
    SparseList& operator=(SparseList&& other) noexcept {
        SparseList taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~SparseList() = default;

    static constexpr std::size_t size() { return N; }
    static constexpr bool Contains(long long position) { return position >= 0 && position < static_cast<long long>(N); }

    // How many slots from the first are stored; every slot from here on reads as its blank.
    std::size_t StoredSize() const { return stored_; }
    // Calls f(position, record) for each stored slot in order, without the copy a const read of a
    // position-dependent blank makes.
    template <class F>
    void ForEachStored(F&& f) const {
        VisitStored(*this, 0, f);
    }
    // The same with the slots writable; no slot is stored that was not.
    template <class F>
    void ForEachStored(F&& f) {
        VisitStored(*this, 0, f);
    }
    // The same from the slot at `first` on.
    template <class F>
    void ForEachStoredFrom(std::size_t first, F&& f) const {
        VisitStored(*this, first, f);
    }
    template <class F>
    void ForEachStoredFrom(std::size_t first, F&& f) {
        VisitStored(*this, first, f);
    }

    // Calls f(position, slot) for the slots 0 .. count - 1 in order, writably, until f returns false
    // (false then). Slots not stored yet are stored as their blanks, a chunk's at a time just before
    // f sees them: a reader filling the first slots stores no more than the chunks it reaches.
    template <class F>
    bool FillFirst(std::size_t count, F&& f) {
        assert(count <= N);
        for (std::size_t position = 0; position < count;) {
            const std::size_t c = position >> kChunkShift;
            if (c == chunks_.size()) chunks_.emplace_back().reserve(kChunkSize);
            Chunk& chunk = chunks_[c];
            const std::size_t end = std::min(count, (c + 1) << kChunkShift);
            for (std::size_t k = (c << kChunkShift) + chunk.size(); k < end; ++k) chunk.emplace_back(BlankAt{k});
            stored_ = std::max(stored_, end);
            for (; position < end; ++position) {
                if (!f(position, chunk[position & kChunkMask])) return false;
            }
        }
        return true;
    }

    // Stores the slots from StoredSize() up to `count`, each made where it is stored from the value
    // make(position) returns: a reader that makes whole records stores them so, without the blanks
    // it would otherwise store first and overwrite.
    template <class Make>
    void StoreMade(std::size_t count, Make&& make) {
        assert(count <= N);
        while (stored_ < count) {
            if ((stored_ >> kChunkShift) == chunks_.size()) chunks_.emplace_back().reserve(kChunkSize);
            Chunk& chunk = chunks_.back();
            const std::size_t end = std::min(count, chunks_.size() << kChunkShift);
            for (; stored_ < end; ++stored_) chunk.emplace_back(MadeAt<Make>{make, stored_});
        }
    }

    T& operator[](std::size_t position) {
        assert(position < N);
        if (position >= stored_) StoreUpTo(position);
        return chunks_[position >> kChunkShift][position & kChunkMask];
    }
    ConstRef operator[](std::size_t position) const {
        assert(position < N);
        if (position < stored_) return chunks_[position >> kChunkShift][position & kChunkMask];
        return Blank::At(position);
    }

    // nullptr when the position lies outside the list.
    T* Find(long long position) { return Contains(position) ? &(*this)[static_cast<std::size_t>(position)] : nullptr; }

    // The stored slot at a position; nullptr when it is not stored (it then reads as its blank).
    T* FindStored(long long position) {
        return position >= 0 && static_cast<std::size_t>(position) < stored_ ? &Slot(static_cast<std::size_t>(position))
                                                                             : nullptr;
    }
    const T* FindStored(long long position) const { return const_cast<SparseList*>(this)->FindStored(position); }

    // Stops storing the last slots while they read as their blanks; the value does not change.
    void DropBlankTail() {
        while (stored_ > 0 && Slot(stored_ - 1) == Blank::At(stored_ - 1)) {
            chunks_.back().pop_back();
            if (chunks_.back().empty()) chunks_.pop_back();
            --stored_;
        }
    }

    void swap(SparseList& other) noexcept {
        chunks_.swap(other.chunks_);
        std::swap(stored_, other.stored_);
    }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        const_iterator(const SparseList* list, std::size_t position) : list_(list), position_(position) {}
        ConstRef operator*() const { return (*list_)[position_]; }
        const_iterator& operator++() {
            ++position_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++position_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return position_ == other.position_; }

    private:
        const SparseList* list_ = nullptr;
        std::size_t position_ = 0;
    };

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, N}; }

    bool operator==(const SparseList& other) const {
        const std::size_t stored = StoredSize();
        const std::size_t otherStored = other.StoredSize();
        const std::size_t commonChunks = std::min(stored, otherStored) >> kChunkShift;
        for (std::size_t c = 0; c < commonChunks; ++c) {
            if (chunks_[c] != other.chunks_[c]) return false;
        }
        // The rest slot by slot: a partly stored chunk, and whatever only one list stores.
        for (std::size_t k = commonChunks * kChunkSize; k < std::max(stored, otherStored); ++k) {
            if (!((*this)[k] == other[k])) return false;
        }
        return true;
    }

private:
    T& Slot(std::size_t position) { return chunks_[position >> kChunkShift][position & kChunkMask]; }

    template <class Self, class F>
    static void VisitStored(Self& self, std::size_t first, F& f) {
        for (std::size_t c = first >> kChunkShift; c < self.chunks_.size(); ++c) {
            auto& chunk = self.chunks_[c];
            const std::size_t start = c == (first >> kChunkShift) ? first & kChunkMask : 0;
            for (std::size_t k = start; k < chunk.size(); ++k) f((c << kChunkShift) + k, chunk[k]);
        }
    }

    // Stores every slot up to `position`, each as its blank.
    void StoreUpTo(std::size_t position) {
        for (; stored_ <= position; ++stored_) {
            if (chunks_.size() <= (stored_ >> kChunkShift)) {
                Chunk chunk;
                chunk.reserve(kChunkSize);
                chunks_.push_back(std::move(chunk));
            }
            chunks_.back().emplace_back(BlankAt{stored_});
        }
    }

    void CopyChunksFrom(const SparseList& other) {
        chunks_.reserve(other.chunks_.size());
        for (const Chunk& chunk : other.chunks_) {
            Chunk& copy = chunks_.emplace_back();
            copy.reserve(kChunkSize);
            copy.assign(chunk.begin(), chunk.end());
        }
        stored_ = other.stored_;
    }

    std::vector<Chunk> chunks_;
    std::size_t stored_ = 0;  // slots stored, in chunks_ from the first
};
