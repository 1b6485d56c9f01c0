#pragma once

// The packed form in which a codeplug file stores its contacts: per used contact six header
// bytes and its six texts, as 7-bit codes in a bit stream ("English" files) or as code page 936
// bytes each ended by a zero byte ("GBK" files); one zero byte ends the stream.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/codeplug.h"

inline constexpr std::size_t kContactStreamCapacity = 89001;

enum class ContactPacking { SevenBit, Cp936 };

// Packs every used contact, in slot order. nullopt when a contact cannot be packed (a number
// outside its bits) or the stream would exceed its capacity: nothing partial is ever returned.
std::optional<std::vector<uint8_t>> PackContacts(const ContactSlots& contacts,
                                                 ContactPacking packing);

enum class UnpackStatus {
    Complete,
    EndedEarly,  // the stream ran out before `count` entries: the rest are left unused
    Overrun,     // a text ran past the end of the stream: the file is broken
};

// Reads `count` entries into slots 0 .. count - 1; each record keeps its own number in ID, and
// later normalisation moves it to its slot. `count` must not exceed the list.
UnpackStatus UnpackContacts(std::span<const uint8_t> stream, int32_t count, ContactPacking packing,
                            ContactSlots& contacts);
