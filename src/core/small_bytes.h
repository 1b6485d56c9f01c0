#pragma once

// A byte array that keeps a short array in itself and only a longer one on the heap. A full
// recording list holds 50,000 of them: a heap block each would make every load, copy and free of a
// codeplug tens of thousands of allocations. The interface is the part of std::vector the program
// uses, with the same meaning (resize fills with zeros, clear keeps the room).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

class SmallBytes {
public:
    using value_type = uint8_t;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = uint8_t&;
    using const_reference = const uint8_t&;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;

    // As many bytes as a std::vector's own fields take: the array costs no more room than one.
    static constexpr std::size_t kInline = 16;

    SmallBytes() noexcept = default;
    SmallBytes(std::initializer_list<uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }
    SmallBytes(const std::vector<uint8_t>& bytes) { assign(bytes.begin(), bytes.end()); }  // NOLINT: as a vector converts
    SmallBytes(const SmallBytes& other) {
        if (other.OnHeap()) {
            assign(other.begin(), other.end());
        } else {
            size_ = other.size_;
            std::memcpy(inline_, other.inline_, kInline);
        }
    }
    SmallBytes(SmallBytes&& other) noexcept { TakeFrom(other); }
    ~SmallBytes() { Release(); }

    SmallBytes& operator=(const SmallBytes& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    SmallBytes& operator=(SmallBytes&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    SmallBytes& operator=(std::initializer_list<uint8_t> bytes) {
        assign(bytes.begin(), bytes.end());
        return *this;
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::size_t capacity() const noexcept { return capacity_; }
    static constexpr std::size_t max_size() noexcept { return std::numeric_limits<uint32_t>::max(); }

    uint8_t* data() noexcept { return OnHeap() ? heap_ : inline_; }
    const uint8_t* data() const noexcept { return OnHeap() ? heap_ : inline_; }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    uint8_t& operator[](std::size_t at) noexcept { return data()[at]; }
    const uint8_t& operator[](std::size_t at) const noexcept { return data()[at]; }

    void clear() noexcept { size_ = 0; }

    void reserve(std::size_t count) {
        if (count > capacity_) Regrow(count);
    }

    void assign(std::size_t count, uint8_t value) {
        size_ = 0;
        reserve(count);
        std::memset(data(), value, count);
        size_ = static_cast<uint32_t>(count);
    }

    template <std::forward_iterator Iterator>
    void assign(Iterator first, Iterator last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        size_ = 0;
        reserve(count);
        std::copy(first, last, data());
        size_ = static_cast<uint32_t>(count);
    }

    // assign(first, first + count) for bytes that run on for at least kInline bytes from `first`: a
    // short array is taken as one block of fixed size rather than through a copy of its own length,
    // which a reader of 50,000 short arrays (a full list of recordings) called for each.
    void assignFromLonger(const uint8_t* first, std::size_t count) {
        if (count > kInline) {
            assign(first, first + count);
            return;
        }
        std::memcpy(data(), first, kInline);  // the room always holds kInline bytes
        size_ = static_cast<uint32_t>(count);
    }

    // Copies the bytes to `at` and returns the place after them, for a writer whose room runs on
    // for kInline bytes past them: bytes no more than kInline are copied as one block of kInline
    // (the room it reads always holds that many), rather than through a copy of their own length,
    // which a writer of 50,000 short arrays called for each. The bytes past them are left to be
    // overwritten.
    uint8_t* copyToRoomWithSlack(uint8_t* at) const noexcept {
        if (size_ <= kInline) {
            std::memcpy(at, data(), kInline);
        } else {
            std::memcpy(at, heap_, size_);
        }
        return at + size_;
    }

    void resize(std::size_t count) {
        if (count > size_) {
            reserve(count);
            std::memset(data() + size_, 0, count - size_);
        }
        size_ = static_cast<uint32_t>(count);
    }

    void push_back(uint8_t value) {
        if (size_ == capacity_) Regrow(std::max<std::size_t>(std::size_t{2} * capacity_, size_ + std::size_t{1}));
        data()[size_++] = value;
    }

    friend bool operator==(const SmallBytes& left, const SmallBytes& right) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }
    friend bool operator==(const SmallBytes& left, const std::vector<uint8_t>& right) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }

private:
    bool OnHeap() const noexcept { return capacity_ > kInline; }

    // Moves the bytes held to a heap block of `count` bytes.
    void Regrow(std::size_t count) {
        if (count > max_size()) throw std::length_error("SmallBytes");
        auto* grown = new uint8_t[count];
        std::memcpy(grown, data(), size_);
        Release();
        heap_ = grown;
        capacity_ = static_cast<uint32_t>(count);
    }

    void Release() noexcept {
        if (OnHeap()) delete[] heap_;
        capacity_ = kInline;
    }

    // Takes the other's bytes (its heap block when it has one) and leaves it empty.
    void TakeFrom(SmallBytes& other) noexcept {
        size_ = other.size_;
        capacity_ = other.capacity_;
        if (other.OnHeap()) {
            heap_ = other.heap_;
        } else {
            std::memcpy(inline_, other.inline_, other.size_);
        }
        other.size_ = 0;
        other.capacity_ = kInline;
    }

    uint32_t size_ = 0;
    uint32_t capacity_ = kInline;
    union {
        uint8_t inline_[kInline]{};
        uint8_t* heap_;
    };
};
