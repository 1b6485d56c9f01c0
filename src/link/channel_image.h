#pragma once

// Channels in the radio image: 256 records of 64 bytes with an in-use bitmap. The builder packs
// every present channel before a write; the reader rebuilds the channel list after a read.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kChannelImageErrorText = "SetCommDataByChannelError";

// Packs every present channel of the list into the image and marks what it filled. A value that
// does not fit its field fails the build: ImageReady is cleared, the error text shown and the
// channels after it are not packed. The codeplug is not changed.
void SetCommDataByChannel(const Codeplug& cp);
// Writes one 64-byte channel record at the address (bytes 19, 27 and 60-63 are left as they are).
// Throws std::out_of_range when a value does not fit its field or the record lies outside the image.
void PackChannelRecord(const ChannelData& channel, uint32_t address);

// Rebuilds the channel list of `staging` from the image: every channel is cleared first, then each
// one whose bit is set and whose frequencies decode is filled; an empty name gets a default one.
bool GetChannelFromCommData(Codeplug& staging);
// Fills the channel from the record at the address; false, with the channel untouched, when a
// frequency does not decode (erased memory) or the record lies outside the image.
bool UnpackChannelRecord(ChannelData& channel, uint32_t address);

// The production export's summary of a packed channel. The builder calls it for every channel whose
// blocks it marks; it does nothing while the marks go to PassMap, and otherwise hands the channel to
// the hook the production export installs (none by default).
using ChannelSummaryHook = std::function<void(const ChannelData& channel, int16_t displayOffset, int16_t radioOffset)>;
void SetChannelSummaryHook(ChannelSummaryHook hook);
void AddChannelSummary(const ChannelData& channel, int16_t displayOffset, int16_t radioOffset);
