#pragma once

// The digital contacts in the radio image: an index of 1000 32-bit record numbers, the free-slot
// bitmap (0 = used) and the 100-byte contact records. Both converters act only while the codeplug
// is a transfer object.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/codeplug.h"
#include "link/memory_map.h"

// What the contact builder shows when it fails.
inline constexpr std::string_view kContactBuildErrorText = "SetCommDataByContactError";

// The contact record as the radio keeps it. Throws std::out_of_range when a number does not fit
// its byte or the call ID its eight digits.
std::array<uint8_t, kContactRecordSize> PackContactRecord(const DigiContactData& contact);
// Fills the fields the record carries; false when the call ID digits are not decimal.
[[nodiscard]] bool UnpackContactRecord(std::span<const uint8_t> record, DigiContactData& contact);

// Writes the index, the bitmap and a record for every present contact (the list is compacted
// before). A failure shows its text and clears ImageReady.
void SetCommDataByContact(const Codeplug& cp);
// Fills the contact list of `staging` from the image and re-links the channels' pending contact
// links. A record that cannot be decoded fails the read before the list is changed.
bool GetContactFromCommData(Codeplug& staging);
