#pragma once

// 2-Tone signalling in the radio image: the settings block, the 24 encode entries and the 16
// decode entries, each list with its in-use bitmap.

#include <cstdint>

#include "core/codeplug.h"

// Packs the 2-Tone settings and decode list into the image; a tone or name that does not fit its
// bytes shows "SetCommDataBy2ToneError" and clears ImageReady.
void SetCommDataBy2Tone(const Codeplug& cp);
// Fills them from the image. The settings start from zero (the own decode pair is not in the
// image); decode entries whose bit is clear keep their fields.
bool Get2ToneFromCommData(Codeplug& staging);

// A tone in Hz as the 16-bit word of 0.1 Hz (halves to even); throws when it does not fit.
uint16_t Tone2Word(double hz);
