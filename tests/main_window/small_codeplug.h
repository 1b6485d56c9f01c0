#pragma once

#include "core/codeplug.h"

// A codeplug as a user might keep it: five channels (one with a Chinese name), three zones, a scan
// list, two radio IDs, four contacts, a group list and a position-based zone on zone 2.
void FillSmallCodeplug(Codeplug& cp);
