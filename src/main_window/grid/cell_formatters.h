#pragma once

// The texts shown for single stored values: frequencies, tones, signalling codes, colour codes, slots,
// dates, durations, messages, repeater offsets and hex dumps. The grids, editors, list files and exports
// all use these, so a value reads the same everywhere. None of them changes any data.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/channel_plan_records.h"
#include "core/freq_codec.h"  // FormatFreq, GetTxFreqText

// As GetTxFreqText for a channel, but a duplex direction other than 0, 1 and 2 gives "0.00000".
std::string GetTxFreqVar(const ChannelData& channel);

// Tone type 0 off (text 10050), 1 CTCSS (tone table entry, or the user tone in 0.1 Hz for the "Define"
// entry and beyond), 2 DCS ("D", three octal digits, "I" inverted or "N" normal); "" for any other type
// and for a negative CTCSS index.
std::string GetToneText(int16_t type, int16_t ctcssIndex, int16_t dcsWord, int16_t userTone);

// Signalling type 1 DTMF, 2 2-Tone, 3 5-Tone: its text, a blank and the 1-based code number from the
// 0-based index of that type; "" for any other type.
std::string GetSignalCodeText(int16_t type, int16_t dtmfIndex, int16_t twoToneIndex, int16_t fiveToneIndex);

// "2024-03-07 09:05:00".
std::string FormatDateTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second);
// "hh:mm:ss"; the hours take as many digits as they need.
std::string FormatSeconds(int32_t seconds);

// The message cut as a stored text is, each CR LF pair shown as "|", so it fits one grid line.
std::string GetSmsShowText(std::string_view message);

// 0-15 as decimal, anything above as text 11912.
std::string GetCCText(int colourCode);
// Texts 11910-11912; values above 2 count as 2 (and below 0 as 0).
std::string GetSlotText(int slot);

// "" below 0.001 MHz, "600.00 KHz" below 1 MHz, else "5.00000 MHz".
std::string FormatOffsetFreq(double mhz);

// Up to 16 x blocks bytes as upper-case hex digit pairs, 16 bytes to a line, lines ended by CR LF
// except a last partial one.
std::string GetHexDumpText(std::span<const uint8_t> bytes, double blocks);
