#pragma once

// The two tables the main window keeps in hidden combos and other windows read: the tone texts
// (ComboCTCSS) and the zone texts (ComboZone).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"

// Entries of the tone table: the 51 standard tones in Hz, then the user-defined tone.
inline constexpr int kCTCSSComboCount = 52;
inline constexpr int kDefineToneEntry = 51;
const std::array<std::string_view, kCTCSSComboCount>& GetCTCSSComboTexts();

// Entries of the zone table: 0-15 the stored zone names (whole field, present or not), 16-254 empty,
// 255 "Off".
inline constexpr int kZoneComboCount = 256;
inline constexpr int kZoneComboOff = 255;
std::vector<std::string> GetZoneComboTexts(const Codeplug& cp);

// One entry of the zone table; an index outside the table reads as entry 0, as every list lookup does.
std::string GetZoneComboText(const Codeplug& cp, int index);
