#pragma once

// Scan lists in the radio image: 16 slots with an in-use bitmap; each slot keeps the scan
// parameters, the name and up to 32 member channels with the zone each was chosen from.

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kScanImageErrorText = "SetCommDataByScanError";

// Packs the scan lists into the image and marks them. A value that does not fit its field fails the
// build: ImageReady is cleared and the error text shown; the lists after it are not packed.
void SetCommDataByScan(const Codeplug& cp);
// Fills the scan lists of `staging` from the image. A list whose bit is clear keeps its fields but
// its flag; a present list without members becomes not present, one without a name gets a default.
bool GetScanFromCommData(Codeplug& staging);
