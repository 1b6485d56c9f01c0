#pragma once

// The radio memory image: one byte for every radio address 0 to 0x7FFFFFF, indexed by the address.
// A read fills it block by block and then converts it into a codeplug; a write converts the
// codeplug into it and sends the blocks that were filled. The converters of each area plug into
// the two sequences through link/image_converters.h; the map of the areas is link/memory_map.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/codeplug.h"
#include "link/image_fault.h"

inline constexpr uint32_t kCommDataSize = 0x8000000;  // 134,217,728 bytes

// The image, allocated zeroed on first use for the rest of the run. Pages nobody wrote cost no
// memory. Throws std::bad_alloc when the address space cannot be had.
std::span<uint8_t, kCommDataSize> CommData();

// Whether the `count` bytes from `address` lie inside the image.
constexpr bool IsInImage(int64_t address, int64_t count) {
    return address >= 0 && count >= 0 && address <= int64_t{kCommDataSize} - count;
}

// The `count` bytes from `address`; a range outside the image throws std::out_of_range.
std::span<uint8_t> ImageBytes(uint32_t address, std::size_t count);

// Set at the start of an image build; a builder that fails clears it, and a write then refuses
// to send the image.
extern bool ImageReady;
// True: the image builders mark their blocks in PassMap; false (while the production export is
// open): in EpmBlockMap. True at start.
extern bool MarkPassBlocks;
// True while the production export is open; only then do the category flags count.
extern bool EpmMode;

// Every byte of the image 0 again, by handing its pages back. With EpmMode on also EpmBlockMap and
// the production export's block counter (through the hook below).
void ClearCommData();
// What ClearCommData runs with EpmMode on to reset the production export's own counter; the
// production export installs it. Empty: nothing.
void SetEpmClearHook(std::function<void()> hook);

// Whether the codeplug is among the transfer objects (CommObjects[1] above 0); the codeplug
// builders and readers run only then.
bool IsCodeplugTransferred();

// Whether a builder fills and marks its area: always while the marks go to PassMap; otherwise
// only in the production export and when the category's flag (an entry of EpmWriteFlags) is on.
bool IsPackCategoryOn(int16_t flag);

// Runs one builder's packing: anything it throws clears ImageReady and shows `errorText`, the
// builder's own message, so the build goes on with the next builder. A refused value that names no
// list yet is taken as one of list `listKey`'s settings, and the first refused value of a build is
// kept (LastImageFault).
void RunImageBuild(std::string_view errorText, int32_t listKey, const std::function<void()>& build);

// Builds the whole image from the codeplug: sets ImageReady, compacts the contacts of the codeplug
// when it is a transfer object (which moves contacts and re-links their references in `cp`), then
// runs every builder in its order, the contact builder last. A builder that throws fails the build
// (ImageReady cleared) and the builders after it still run.
void SetCommDataAll(Codeplug& cp);

// Fills `staging` from the image, every reader in its order. `staging` should start as a copy of
// the current codeplug, so fields the image does not carry keep their values; the caller adopts it
// only when this returns true. False when a reader failed (returned false or threw); the readers
// after it do not run.
[[nodiscard]] bool GetAllFromCommData(Codeplug& staging);

// The band of the last identity reply becomes the codeplug's band (BandCode, BandText) and the
// limits are derived again. A band that is not one of ours changes nothing, shows "Band Error!" and
// gives false: the read then fails.
bool ApplyRadioBand();

// Present contacts move to the front of the contact list in their order (record numbers follow
// their positions) and every reference follows them, the grid clipboard's copies included. A list
// without present contacts is left as it is.
void CompactContacts(Codeplug& cp);
// The contact at 0-based position `oldPosition` now stands at `newPosition`: present channels,
// present group-call lists and one-touch calls that name it follow.
void RelinkContact(Codeplug& cp, int32_t newPosition, int32_t oldPosition);

// Bit `position` of the bitmap at `bitmap` in the image (2^(position mod 8) of byte position / 8).
bool IsBitmapBitSet(uint32_t bitmap, int position);
// Sets that bit, leaving the others. A negative position or a byte outside the image throws
// std::out_of_range, which fails the builder.
void SetBitmapBit(uint32_t bitmap, int position);
// The record number in contact index entry `position` (0-999) when it names a record of the list:
// top bit clear and below 1000. Any other entry, or a position outside the list, names none, so no
// record outside the list is ever fetched or decoded.
std::optional<uint32_t> ContactRecordNumber(int position);

// The value 0-15 of a hexadecimal digit of either case; any other character throws
// std::invalid_argument.
int HexDigitValue(char32_t c);

// Packing helpers of the converters. Each touches only image bytes; an address range outside the
// image throws std::out_of_range, a character that is not a hexadecimal digit std::invalid_argument
// (the builders trap both as their own failure).
//
// 16 bytes: digit i + 1 of the code's trimmed text for i below its length, FF after.
void PutDigitCode(uint32_t address, const DTMFInfomation& code);
// The code's text becomes the upper-case hexadecimal digit of each byte up to the first byte above
// 0F (at most 16), its length their number.
void GetDigitCode(uint32_t address, DTMFInfomation& code);
// One byte per pair of hexadecimal digits (at most 32 pairs); an odd last digit gives the byte after
// the pairs alone ("ABC" stores AB 0C).
void PutHexText(uint32_t address, std::string_view text);
// Two upper-case digits for each of the first digitCount / 2 bytes; an odd count appends the next
// byte's digits without a leading zero (AB 0C with 3 gives "ABC").
std::string GetHexText(uint32_t address, int digitCount);

// The image cleared and the flags above as at start (test fixtures).
void ResetMemoryImage();
