#pragma once

// Roaming channels (250) and roaming zones (64) in the radio image, each list with its in-use
// bitmap; a zone keeps up to 64 member channels as one byte each.

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kRoamImageErrorText = "SetCommDataByRoamError";

// Packs both lists into the image and marks them. A frequency that cannot be stored or a zone
// member outside 0..255 fails the build: ImageReady is cleared and the error text shown.
void SetCommDataByRoam(const Codeplug& cp);
// Fills both lists of `staging` from the image. A record whose bit is clear keeps its fields but
// its flag (a zone also its number); a stored frequency that is not a number keeps the old one.
bool GetRoamFromCommData(Codeplug& staging);
