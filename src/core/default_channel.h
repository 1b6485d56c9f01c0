#pragma once

// The default channel: the template every new channel is copied from, kept in "Default.ini" as one
// channel record in its stored form. Also the data-version test of list files.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/channel_plan_records.h"

struct Codeplug;

inline constexpr std::string_view kDefaultChannelFile = "Default.ini";

// The template for new channels.
extern ChannelData DefaultChannel;
// True while the channel editor edits DefaultChannel instead of a list entry.
extern bool DefaultChMode;

// (receive low limit + receive high limit) / 2 of band slot 0 or 1 of the current band.
double BandSlotMiddle(int slot);

// The built-in template: sets the template's fields (frequency at the middle of band slot 0); the
// fields it does not name keep their values.
void SetDefaultChannelTemplate(ChannelData& channel);
// Makes a template read from "Default.ini" valid for the current band: receive and transmit
// frequencies inside it (anything else, NaN included, becomes the band middle or the receive
// frequency), the offset direction recomputed from them, no group list, the name "CH001".
void NormaliseDefaultChannel(ChannelData& channel);
// DefaultChannel := the record of "Default.ini", normalised; the built-in template when the file is
// missing, shorter than one record or unreadable.
void LoadDefaultChannel();
// Writes DefaultChannel as the record at the start of "Default.ini" (the user's copy), replacing
// the file atomically; a longer file keeps the bytes after the record. False when it could not be
// written, with `failure` the message that names the file and the reason.
bool SaveDefaultIni(std::string& failure);

// A copy of the template numbered `number` (1-based), not present, named after the template and made
// unique among the other channels of the codeplug, followed by a NUL.
ChannelData GetDefaultChannelRec(const Codeplug& cp, int32_t number);
// GetDefaultChannelRec for every channel of the list, written over `channels` by position (as many
// as both hold), in time linear in the list.
void SetDefaultChannelRecs(const Codeplug& cp, std::span<ChannelData> channels);
// Channel `number` (1-based) := the template at the given frequencies, present, named "CH" and the
// three-digit number. False, with nothing changed, for a number outside the channel list.
bool CreateDefaultChannel(Codeplug& cp, int32_t number, double rxMhz, int16_t dup, double offsetMhz);

// True when language text 11515 (section "OTHER") occurs in the text, or when that text is empty.
bool IsKnownDataVersion(std::string_view text);
