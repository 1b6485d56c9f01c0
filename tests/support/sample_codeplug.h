#pragma once

#include "core/codeplug.h"

// Fills every list of the codeplug to capacity with distinct values (forty recordings with data);
// some names are Chinese. Every record carries its slot number.
void FillCodeplug(Codeplug& cp);
