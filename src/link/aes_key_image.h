#pragma once

// AES keys in the radio image: 255 records of 64 bytes, always all written and read.

#include "core/codeplug.h"

// Writes the 255 keys and marks the whole 16 KiB area; a key that is not hexadecimal shows
// "SetCommDataByEMG_CodeError" and clears ImageReady.
void SetCommDataByAesKey(const Codeplug& cp);
// Reads the 255 keys back; a digit count above 64 reads as 64.
bool GetAesKeyFromCommData(Codeplug& staging);
