#pragma once

// Keys (names or IDs) each mapped to the first record index that holds them, for the import's
// repeat checks. The keys lie in one vector and an open-addressed table of positions finds them: a
// node-based map allocated (and later freed) once for every record of a full list set.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class Key, class Lookup = Key>
class ImportKeyTable {
  public:
    // Room for `count` keys without growing.
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        if (count * 2 > slots_.size()) Rehash(count * 2);
    }

    // Records `index` for the key unless a lower index holds it already. A key given as a Key it may
    // take is moved in, not copied.
    template <class Given>
    void KeepFirst(Given&& given, int32_t index) {
        const std::size_t hash = Hash(Lookup(given));
        KeepFirst(std::forward<Given>(given), index, hash);
    }
    // As above with the key's HashOf already known; returns the index the key now holds.
    template <class Given>
    int32_t KeepFirst(Given&& given, int32_t index, std::size_t hash) {
        if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
        const Lookup key(given);
        std::size_t slot = hash & (slots_.size() - 1);
        while (slots_[slot] != 0) {
            auto& entry = entries_[slots_[slot] - 1];
            if (Lookup(entry.first) == key) {
                if (index < entry.second) entry.second = index;
                return entry.second;
            }
            slot = (slot + 1) & (slots_.size() - 1);
        }
        entries_.emplace_back(Key(std::forward<Given>(given)), index);
        slots_[slot] = static_cast<uint32_t>(entries_.size());
        return index;
    }

    // The hash a key is filed under, for a caller that keeps it to give the key again.
    static std::size_t HashOf(Lookup key) { return Hash(key); }

    // The first index recorded for the key, -1 when none.
    int32_t Find(Lookup key) const { return Find(key, Hash(key)); }
    // As above with the key's HashOf already known.
    int32_t Find(Lookup key, std::size_t hash) const {
        if (slots_.empty()) return -1;
        std::size_t slot = hash & (slots_.size() - 1);
        while (slots_[slot] != 0) {
            const auto& entry = entries_[slots_[slot] - 1];
            if (Lookup(entry.first) == key) return entry.second;
            slot = (slot + 1) & (slots_.size() - 1);
        }
        return -1;
    }

    std::size_t size() const { return entries_.size(); }

    // No keys; the room stays.
    void Clear() {
        entries_.clear();
        std::fill(slots_.begin(), slots_.end(), 0u);
    }

  private:
    static std::size_t Hash(Lookup key) {
        if constexpr (std::is_same_v<Lookup, std::string_view>) return HashText(key);
        const std::size_t hash = std::hash<Lookup>{}(key);
        // The standard hash of a number is the number: IDs a step of a power of two apart would
        // share a slot. Their product with an odd constant spreads them.
        if constexpr (std::is_integral_v<Lookup>) {
            return static_cast<std::size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
        }
        return hash;
    }

    // A text eight bytes at a time, each step mixed by a multiplication and the whole folded at the end:
    // the standard hash takes a longer general route, and a name is looked up at every line. The last
    // bytes are read as two words that may overlap, so every byte counts.
    static std::size_t HashText(std::string_view text) {
        constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
        const char* at = text.data();
        std::size_t left = text.size();
        uint64_t hash = static_cast<uint64_t>(left) * kMultiplier;
        for (; left >= 8; at += 8, left -= 8) {
            uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 29;
        }
        uint64_t tail = 0;
        if (left >= 4) {
            uint32_t first = 0;
            uint32_t last = 0;
            std::memcpy(&first, at, sizeof first);
            std::memcpy(&last, at + left - 4, sizeof last);
            tail = static_cast<uint64_t>(first) << 32 | last;
        } else if (left > 0) {
            const auto byte = [at](std::size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(at[i])); };
            tail = byte(0) << 16 | byte(left / 2) << 8 | byte(left - 1);
        }
        hash = (hash ^ tail) * kMultiplier;
        hash ^= hash >> 32;
        hash *= 0xD6E8FEB86659FD93ull;
        hash ^= hash >> 32;
        return static_cast<std::size_t>(hash);
    }

    // At least `wanted` slots, a power of two; every key placed again.
    void Rehash(std::size_t wanted) {
        std::size_t size = 16;
        while (size < wanted) size *= 2;
        slots_.assign(size, 0u);
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            std::size_t slot = Hash(Lookup(entries_[e].first)) & (size - 1);
            while (slots_[slot] != 0) slot = (slot + 1) & (size - 1);
            slots_[slot] = static_cast<uint32_t>(e + 1);
        }
    }

    std::vector<std::pair<Key, int32_t>> entries_;  // in the order first given
    std::vector<uint32_t> slots_;                   // 1 + position in entries_, 0 empty
};
