#pragma once

// The basic information page: what the program knows of its radio, read-only, from the globals of
// start-up and of the last transfer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int32_t kBasicInformationTitle = 30000;
// Row i is captioned by text kBasicInformationFirstCaption + i.
inline constexpr int32_t kBasicInformationFirstCaption = 30010;
inline constexpr std::size_t kBasicInformationRows = 5;
// The band row, which may hold two lines (CR LF between them).
inline constexpr std::size_t kBasicInformationBandRow = 1;

// In row order: the model key of ModelName and BandCode, the band's display text, RadioVersion,
// InfoText3 and InfoText4.
std::array<std::string, kBasicInformationRows> BasicInformationTexts();
