#pragma once

// The radio's own IDs (250 records of 32 bytes) and its zones (16, each a name record and a member
// record) in the radio image, each list with an in-use bitmap.

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kPersonImageErrorText = "SetCommDataByPersonError";
inline constexpr std::string_view kZoneImageErrorText = "SetCommDataByZoneError";

// Packs every present radio ID into the image and marks what it filled. A value that does not fit
// its field fails the build: ImageReady is cleared, the error text shown and the IDs after it are
// not packed.
void SetCommDataByPerson(const Codeplug& cp);
// Fills the radio IDs of `staging` from the image. An ID whose bit is clear keeps its fields but its
// flag. False when a used record's ID is not eight decimal digits: the read then fails as a whole.
bool GetPersonFromCommData(Codeplug& staging);

// Packs every present zone: its name record and its sixteen member words. A member that is no
// channel position fails the build as the radio-ID builder does, with its own text.
void SetCommDataByZone(const Codeplug& cp);
// Fills the zones of `staging` from the image. A zone whose bit is clear keeps its fields but its
// flag; a used zone without members becomes not present, one without a name gets a default.
bool GetZoneFromCommData(Codeplug& staging);
