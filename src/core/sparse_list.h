#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <deque>
#include <iterator>
#include <type_traits>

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

public:
    static constexpr std::size_t kCapacity = N;
    using ConstRef = std::conditional_t<kBlankByValue, T, const T&>;

    static constexpr std::size_t size() { return N; }
    static constexpr bool Contains(long long position) { return position >= 0 && position < static_cast<long long>(N); }

    // How many slots from the first are stored; every slot from here on reads as its blank.
    std::size_t StoredSize() const { return items_.size(); }

    T& operator[](std::size_t position) {
        assert(position < N);
        while (items_.size() <= position) items_.push_back(Blank::At(items_.size()));
        return items_[position];
    }
    ConstRef operator[](std::size_t position) const {
        assert(position < N);
        if (position < items_.size()) return items_[position];
        return Blank::At(position);
    }

    // nullptr when the position lies outside the list.
    T* Find(long long position) { return Contains(position) ? &(*this)[static_cast<std::size_t>(position)] : nullptr; }

    // The stored slot at a position; nullptr when it is not stored (it then reads as its blank).
    T* FindStored(long long position) {
        return position >= 0 && static_cast<std::size_t>(position) < items_.size()
                   ? &items_[static_cast<std::size_t>(position)]
                   : nullptr;
    }
    const T* FindStored(long long position) const { return const_cast<SparseList*>(this)->FindStored(position); }

    // Stops storing the last slots while they read as their blanks; the value does not change.
    void DropBlankTail() {
        while (!items_.empty() && items_.back() == Blank::At(items_.size() - 1)) items_.pop_back();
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
        const std::size_t common = std::min(items_.size(), other.items_.size());
        if (!std::equal(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(common), other.items_.begin())) {
            return false;
        }
        const SparseList& longer = items_.size() > common ? *this : other;
        for (std::size_t k = common; k < longer.items_.size(); ++k) {
            if (!(longer.items_[k] == Blank::At(k))) return false;
        }
        return true;
    }

private:
    std::deque<T> items_;
};
