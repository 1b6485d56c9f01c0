#pragma once

// The radio's embedded production information (addresses 0x2FA0010 to 0x2FA00FF of the memory
// image, fetched by a radio-information read) parsed into RadioInfo.

#include <cstdint>

#include "link/memory_map.h"

// The area the radio-information read fetches, under this module's names.
inline constexpr uint32_t kRadioInfoArea = kEmbeddedInfoArea;
inline constexpr uint32_t kRadioInfoAreaSize = kEmbeddedInfoSize;

// Overwrites every field of RadioInfo but RadioFre (which the identity reply sets) from the image.
// Erased bytes (FF) end the model text and the area code; the other texts end only at 00. A user
// code byte that is not two decimal digits reads as 00, as an erased one does.
void GetEMGFromCommData();
