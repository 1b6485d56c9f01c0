#pragma once

// Number texts, and the stored and shown forms of DTMF and 5-Tone codes. Texts are UTF-8; the
// code rules count characters, not bytes, and compare exactly (case-sensitive).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Upper-case hexadecimal digits of the value (negative values as their 32-bit pattern),
// left-filled with "0" to `digits`, or only the last `digits` when longer.
std::string HexText(int32_t value, int digits);
// The same in octal (DCS codes are shown this way).
std::string OctText(int32_t value, int digits);
// Two upper-case hexadecimal digits ("0A", "FF").
std::string HexByteText(uint8_t value);
// Each byte in upper-case hexadecimal without leading zero, separated by one blank ("A 1F 0 6").
std::string BytesToHexText(std::span<const uint8_t> bytes);

// "" for a negative value, else its decimal text.
std::string LongToText(int32_t value);
// The numeric value of the text rounded to an integer, halves to even; the fallback when the text
// is empty, not numeric, or its value does not fit a signed 32-bit integer.
int32_t GetLongFromText(std::string_view text, int32_t fallback);

// Stored DTMF digits have "E" and "F" where the shown form has "*" and "#".
std::string DtmfFromStore(std::string_view stored);
std::string DtmfToStore(std::string_view shown);

// The stored form of a 5-Tone code: a tone equal to the last one written becomes the repeat
// tone "E" (so a run alternates: 11111 gives 1E1E1). In a code that begins with "E1" the tones
// past the eighth are kept as they are.
std::string Get5ToneWithE(std::string_view code);
// As Get5ToneWithE for a code naming the own ID: no "E1" rule, and characters 6 and 7 are always
// kept as they are.
std::string Get5ToneSelfIDWithE(std::string_view code);
// Each repeat tone replaced by the tone it repeats; the last `count` characters of the result.
std::string Expand5ToneRepeat(std::string_view code, int count);
// Whether the code names the radio's own 5-Tone ID (the token "SelfID", or the own ID's tones).
bool IsSelfIDCode(std::string_view code, std::string_view ownId);
// Get5ToneSelfIDWithE for a code that names the own ID, else Get5ToneWithE.
std::string Get5ToneStoreCode(std::string_view code, std::string_view ownId);
