#pragma once

// The radio's model and band: band codes and their texts, and the frequency limits parsed from the
// band text of the current codeplug.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Band family × 32 + variant; families 0 UHF, 1 VHF, 2 LHF, 3 MHF. Known codes: 0-11, 32-36, 64, 96-100.
extern int16_t BandCode;
// The band text of BandCode ("UHF{400 - 480 MHz}"), from which the limits are parsed.
extern std::string BandText;
extern std::string ModelName;
extern std::string RadioVersion;
extern std::string RadioHwVersion;

// Limits in MHz per band slot: slot 0 the UHF part of the band text, slot 1 the VHF, LHF or MHF part;
// a text naming one family only gives both slots the same limits.
extern std::array<double, 2> RxLowLimit;
extern std::array<double, 2> RxHighLimit;
extern std::array<double, 2> TxLowLimit;
extern std::array<double, 2> TxHighLimit;
// The range texts the limits were parsed from ("400 - 480 MHz").
extern std::array<std::string, 2> RxRangeText;
extern std::array<std::string, 2> TxRangeText;

// What a load or transfer reports when a band code or band text is not one of ours.
inline constexpr std::string_view kBandErrorText = "Band Error!";

bool IsKnownBandCode(int bandCode);
// The text shown for the code (the split receive/transmit VHF bands on two lines); "" for an unknown code.
std::string GetBandShowText(int bandCode);
// The band text of the code, as files store it and the radio link compares it; "" for an unknown code.
std::string GetBandText(int bandCode);
// "VR70M" (cut at its first NUL, trailing blanks removed) becomes "VR70M" plus the family of the band
// code ("VR70MUHF"), or "" for a code of no family; any other model name is returned as it is.
std::string GetModelKey(std::string_view model, int bandCode);

// Parses BandText into the limit arrays. False, with every limit and range text left as it was, when
// the text names no family or a block of it cannot be read; the caller then refuses the codeplug
// with kBandErrorText.
[[nodiscard]] bool SetBandLimits();
// Makes the code and its text the current band (BandCode, BandText) and sets the limits from them.
// False, with the band and its limits left as they were, when the limits cannot be set.
[[nodiscard]] bool AdoptBand(int16_t code, std::string text);
// Parses the inside of one family block ("400 - 480 MHz", "Rx(136 - 174 MHz) Tx(144 - 148 MHz)")
// into slot 0 or 1. False, with the slot unchanged, for another slot or a text it cannot read.
[[nodiscard]] bool ParseBandRange(std::string_view text, int slot);
