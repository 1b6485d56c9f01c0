#pragma once

#include <cstdint>

#include "core/codeplug.h"

// A codeplug of values a radio holds, drawn from the seed over File > New's: records present or not
// at random, names from a small pool (so that they repeat), texts stored with their NUL or padded with
// blanks as a radio stores them, member lists in any order with their unused entries -1 or 0, codes,
// keys and frequencies anywhere within what the radio takes. The band is the UHF one.
void FillRandomCodeplug(Codeplug& cp, uint32_t seed);
