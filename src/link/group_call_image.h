#pragma once

// Group-call lists in the radio image: 250 slots with an in-use bitmap; each slot keeps up to 64
// member contacts and the name.

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kGCallImageErrorText = "SetCommDataByGCallError";

// Packs the group-call lists into the image and marks them. Any error fails the build: ImageReady
// is cleared and the error text shown.
void SetCommDataByGCall(const Codeplug& cp);
// Fills the group-call lists of `staging` from the image. A list whose bit is clear keeps its
// fields but its flag; a present list stays present without members and without a name.
bool GetGCallFromCommData(Codeplug& staging);
