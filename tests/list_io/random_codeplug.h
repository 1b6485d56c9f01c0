#pragma once

// Random codeplugs for the list import's property tests: the round-trip fixture (FillForRoundTrip)
// with some records of every list absent, names drawn from a pool of two or three per list (Latin and
// Chinese, so they repeat heavily, as radio reads bring them), and every reference filled at random
// among the present records. Absent records are as the import's reset leaves them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"

// Every record the export writes no line for made as `reset` (the import's reset) holds it.
void ResetAbsentRecords(Codeplug& cp, const Codeplug& reset);

// The codeplug of a seed (the same seed, the same codeplug).
void FillRandomCodeplug(Codeplug& cp, uint32_t seed);

// The names each list's records draw from.
const std::vector<std::string>& ChannelNamePool();
const std::vector<std::string>& ContactNamePool();
const std::vector<std::string>& ZoneNamePool();
const std::vector<std::string>& ScanListNamePool();
