#pragma once

// 5-Tone signalling in the radio image: the settings block with the own ID, the user-defined tone
// standard, the PTT-ID codes, the 16 information codes and the 100 codes with their in-use bitmap.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/codeplug.h"

// Packs the 5-Tone settings of the codeplug into the image; a value that does not fit its bytes
// shows "SetCommDataBy5ToneError" and clears ImageReady.
void SetCommDataBy5Tone(const Codeplug& cp);
// Fills the 5-Tone settings of `staging` from the image; codes whose bit is clear keep their fields.
bool Get5ToneFromCommData(Codeplug& staging);

// One code entry of 32 bytes (the codes and the PTT-ID codes; only the codes carry a name), and
// one information-code entry. The writers throw when a value does not fit its bytes.
void Put5ToneCode(const Tone5Infomation& code, uint32_t address, bool withName);
void Get5ToneCode(Tone5Infomation& code, uint32_t address, bool withName);
void Put5ToneInfoCode(const Tone5Infomation2& info, uint32_t address);
void Get5ToneInfoCode(Tone5Infomation2& info, uint32_t address);

// Names of signalling entries are one byte per character, the character's code in the system's
// code page. The code of one character; throws when the character takes more than one byte.
uint8_t SingleByteCode(char16_t character);
// The characters of the bytes up to the first 0x00 or 0xFF, at most the span; a NUL character
// follows when such a byte ends them.
std::string SingleByteName(std::span<const uint8_t> bytes);
// The name cut by CutNullStr into the field, one byte per character; throws when it has more
// characters than the field. Positions after the name get `fill`.
void PutSingleByteName(std::span<uint8_t> field, std::string_view name, uint8_t fill);
