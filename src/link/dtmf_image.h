#pragma once

// DTMF signalling in the radio image: the settings block, the four special codes (PTT-ID begin and
// end, remote kill and stun) and the 16 encode codes. No bitmap: every code is always written.

#include "core/codeplug.h"

// Packs the DTMF settings into the image; a value that does not fit its byte, an own ID that is
// not decimal or a code that is not hexadecimal shows "SetCommDataByDTMFError" and clears ImageReady.
void SetCommDataByDTMF(const Codeplug& cp);
// Fills the DTMF settings of `staging` from the image.
bool GetDTMFFromCommData(Codeplug& staging);
