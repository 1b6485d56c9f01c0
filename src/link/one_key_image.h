#pragma once

// One-touch settings in the radio image: the four quick calls, the 32 status messages with their
// in-use bitmap and the first six one-touch operations (the other twelve stay in the codeplug).

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kOneKeyImageErrorText = "SetCommDataByOneKeyError";

// Packs the one-touch settings into the image and marks them; a reference to a preset or status
// message that is not present is written as none (the codeplug itself keeps it). A kind or menu
// type outside 0..255 fails the build: ImageReady is cleared and the error text shown.
void SetCommDataByOneKey(const Codeplug& cp);
// Fills the one-touch settings of `staging` from the image; they change only when all was read.
bool GetOneKeyFromCommData(Codeplug& staging);
