#pragma once

// Text fields of the radio memory image: N bytes in the image code page, the text first and the rest
// 0x00. The converters pass the field's bytes; the image itself belongs to the radio link.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/codepage_any.h"

// Start-up values the code page depends on: the system locale as hexadecimal text without leading
// zeros ("804" Simplified Chinese, "404" Traditional Chinese, "407" German, "419" Russian) and the
// operating system's major version (ours counts as a system newer than Vista).
extern std::string SysLcidText;
extern int16_t OsMajor;

// The system's ANSI code page for SysLcidText: Cyrillic for Russian, code page 936 for Chinese
// (whose single-byte part is ASCII, all that is ever asked of it there), Western for the rest.
CodePage SystemAnsiCodePage();
// Code page 936, except the system's ANSI code page on a German or Russian system, and on any system
// but a Chinese one before major version 6.
CodePage ImageCodePage();

// Writes the text in the image code page, the rest of the field 0x00. A text longer than the field
// is cut after the last whole character that fits; a full field has no terminator.
void PutStrAnsi(std::span<uint8_t> field, std::string_view text);
// The text up to the first 0x00 or 0xFF byte (erased memory), trailing blanks removed and cut at a NUL
// (CutNullStr), followed by one NUL character as the readers expect. A lead byte left standing alone
// at the end by a cut is dropped.
std::string GetStrAnsi(std::span<const uint8_t> field);
// One byte per character (SingleByteOf), 0x00 beyond the text (the programming password); throws
// std::invalid_argument for a character without a one-byte code.
void PutStrRaw(std::span<uint8_t> field, std::string_view text);
// The bytes up to the first 0x00 or 0xFF (erased memory), one character per byte (SingleByteText),
// untrimmed.
std::string GetStrRaw(std::span<const uint8_t> field);
