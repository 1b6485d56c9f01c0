#pragma once

// The names given to records that have none: a base name ("Channel 1", "Zone 1", ...) made free
// among the present records of its list by MakeUniqueName. ownIndex is the 0-based position of the
// record being named; it does not count as a holder of the name.

#include <cstdint>
#include <string>

struct Codeplug;

std::string GetDefaultChannelName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultPersonName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultZoneName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultScanName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultContactName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultGCallName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultRoamZoneName(const Codeplug& cp, int32_t ownIndex);
std::string GetDefaultRoamChName(const Codeplug& cp, int32_t ownIndex);
