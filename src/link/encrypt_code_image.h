#pragma once

// Encryption codes in the radio image: all 32 pairs always travel, the first code of each pair in
// one table, the second inside 40-byte entries of another, both high byte first.

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kEmgCodeImageErrorText = "SetCommDataByEMG_CodeError";

// Packs the 32 pairs into the image and marks both tables. A code outside 0..65535 fails the build
// (ImageReady cleared, the error text shown) rather than losing its high bits.
void SetCommDataByEMG_Code(const Codeplug& cp);
// Sets all 32 pairs of `staging` from the image.
bool GetEMG_CodeFromCommData(Codeplug& staging);
