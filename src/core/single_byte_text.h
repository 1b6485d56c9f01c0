#pragma once

// Texts the radio keeps one byte per character (the APRS texts, the Bluetooth PIN, the names of the
// signalling codes, the programming password): each byte is the character's code in the system's ANSI
// code page.
//
// A byte 0x80-0xFE for which that code page has no character of its own (a lead byte of code page
// 936, a hole of code page 1252 or 1251) reads as a stand-in reserved for that byte: U+F700 + the
// byte, so U+F780-U+F7FE, in the Private Use Area, which none of these code pages maps. A stand-in
// writes back as its byte. So a text read from the radio writes back as exactly the bytes it came
// from, and a double-byte character the radio holds comes back as two stand-ins.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr char16_t kStandInBase = 0xF700;

// The byte of one UTF-16 unit: ASCII as itself, the code page's own single-byte characters, the
// stand-ins; nullopt for any other character (a double-byte one, one the code page lacks, half of a
// surrogate pair).
std::optional<uint8_t> SingleByteOf(char16_t unit);
// The character (UTF-8) the byte reads as: the code page's own or the byte's stand-in.
std::string SingleByteChar(uint8_t byte);
// The characters of the bytes up to the first 0x00 or 0xFF (which end a text).
std::string SingleByteText(std::span<const uint8_t> bytes);
// The characters of the text without a one-byte code, each once, in the order they first appear;
// empty when the radio can store the whole text.
std::string UnstorableCharacters(std::string_view utf8);
