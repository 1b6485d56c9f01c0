#pragma once

// The 5-Tone tone standards: fifteen named standards with fixed tone tables, and the user-defined
// one (number 15) whose tones the settings record holds. Numbers 0 to 14 are also the positions of
// the names in every standard list of the 5-Tone editor; the lists hold the user-defined standard as
// a sixteenth entry.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kNamedToneStandards = 15;
inline constexpr int kUserToneStandard = 15;
inline constexpr int kToneStandardEntries = 16;
// The period shown for the user-defined standard and proposed for any name that is no named standard.
inline constexpr int kUserTonePeriod = 70;

// The names of standards 0 to 14.
extern const std::array<std::string_view, kNamedToneStandards> kToneStandardNames;

// The number of the named standard of exactly this name (case and blanks count); nullopt for any other.
std::optional<int> NamedToneStandard(std::string_view name);

// The standard's period in ms, which the editor also proposes when the standard is chosen: that of
// the named standard, 70 for any other name.
int DefaultTonePeriod(std::string_view name);

// The entries of a standard list: the fifteen names, then language text 3102 for the user-defined one.
std::array<std::string, kToneStandardEntries> ToneStandardEntries();

// A user tone (0.1 Hz units) as the editor shows it, "#.0": 24000 "2400.0", 0 ".0", -5 "-.5".
std::string UserToneText(int16_t tenths);

// The tone table of the standard of that name for the information box: 21 lines, each ending CR LF.
// A name that is no named standard shows the user tones. The four headings are read from the
// language file on every call.
std::string ShowToneStandard(std::string_view name, const std::array<int16_t, 16>& userTones);
