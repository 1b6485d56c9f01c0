#pragma once

// Names that no other present record of a list has. The kind is a UniqueNameKind value; every
// other value has no name test, so every name counts as free there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"

// The bytes a record name may hold in code page 936: every list's names, and the longer names of
// the group-call lists.
inline constexpr int kRecordNameBytes = 16;
inline constexpr int kGroupListNameBytes = 35;

// False when a present record of the kind's list other than the one at ownIndex has the name.
// Names are compared after CutNullStr, exactly and case-sensitively; leading blanks count.
bool IsNameFree(const Codeplug& cp, int kind, std::string_view name, int32_t ownIndex);

// The name made free in its list by a number at its end: "Zone 1" taken gives "Zone 2", "Contact"
// taken gives "Contact1"; when the number needs a further digit it replaces the character before
// it ("Zone 9" taken with the others gives "Zone10"). While a candidate is longer than maxBytes in
// code page 936 its first character is dropped. A name that is free already is returned as it
// stands, even when it is longer than maxBytes.
std::string MakeUniqueName(const Codeplug& cp, int kind, std::string_view name, int32_t ownIndex, int maxBytes);

// MakeUniqueName(cp, kind, name, i, maxBytes) for every position i of the kind's list, in time linear
// in the list; empty for a kind without a name test.
std::vector<std::string> MakeUniqueNames(const Codeplug& cp, int kind, std::string_view name, int maxBytes);
