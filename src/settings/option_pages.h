#pragma once

// The two option pages of the installation's option block: the extended-function page (the optional
// contact columns, bytes 0-4) and the accessory page (the fitted accessories, bytes 5-10). Each page
// shows one check box per byte and, on OK, writes the boxes back and saves "Init.EXT" at once.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/codeplug.h"
#include "core/program_records.h"

// What a page edits: its caption texts and the block bytes from firstByte on, one per box.
template <std::size_t N>
struct OptionPageLayout {
    int32_t title = 0;
    int32_t heading = 0;  // a label above the boxes; 0 for none
    std::size_t firstByte = 0;
    std::array<int32_t, N> boxTexts{};
};

inline constexpr OptionPageLayout<5> kExtendedPage{
    29300, 12005, OptionBlockData::kCityColumn, {10504, 10506, 10507, 10508, 10509}};
inline constexpr OptionPageLayout<6> kAccessoryPage{
    29310, 0, OptionBlockData::kGps, {40000, 40001, 40002, 40003, 40004, 40005}};

static_assert(kExtendedPage.firstByte + kExtendedPage.boxTexts.size() <= OptionBlockData::kSize);
static_assert(kAccessoryPage.firstByte + kAccessoryPage.boxTexts.size() <= OptionBlockData::kSize);

// The boxes' values, as the block holds them: a byte other than 0 or 1 from a damaged file stays what
// it was unless its box is toggled.
using ExtendedFlags = std::array<uint8_t, 5>;
using AccessoryFlags = std::array<uint8_t, 6>;

// The message shown when "Init.EXT" could not be written.
inline constexpr int32_t kOptionsNotSavedText = 29311;

ExtendedFlags LoadExtendedPage();
AccessoryFlags LoadAccessoryPage();

inline bool IsBoxTicked(uint8_t value) { return value != 0; }
// What a box gives back on OK: the loaded value while the box still shows it, else 1 ticked, 0 clear.
uint8_t BoxValue(uint8_t loaded, bool ticked);

// Bytes 0-4 := flags; "Init.EXT" saved. False, after a message, when the file could not be written:
// the block keeps the new values for this run.
bool ApplyExtendedPage(const ExtendedFlags& flags);

// Bytes 5-10 := flags (byte 11 on untouched); "Init.EXT" saved (a failure as above); the windows are
// told the accessories changed; without the man-down accessory the codeplug's man-down alarm is
// cleared (ticking it again later restores nothing).
bool ApplyAccessoryPage(const AccessoryFlags& flags, Codeplug& codeplug);
