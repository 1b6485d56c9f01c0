#pragma once

// The items of the editors' choice lists, built from the present records of a list in list order. A
// window clears its combo and adds these items; the Add... functions append to items a window has
// already put first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"

// firstText (when not empty) with value 0, then every present channel whose Type bit 0 equals typeBit
// (0 or 1; any other value lists no channel), valued with its 1-based number.
std::vector<ComboItem> ShowChannelCombo(const Codeplug& cp, int typeBit, std::string_view firstText);
// The names of the present zones.
std::vector<ComboItem> ShowZoneCombo(const Codeplug& cp);
// The names of the present radio IDs.
std::vector<ComboItem> ShowPersonCombo(const Codeplug& cp);
// Text 20089, then the names of the present scan lists.
std::vector<ComboItem> ShowScanListCombo(const Codeplug& cp);
// Text 20089, then the names of the present group-call lists that have members.
std::vector<ComboItem> ShowGCallCombo(const Codeplug& cp);
// firstText (when not empty), then the names of the present roaming zones whose name is not empty.
std::vector<ComboItem> ShowRoamZoneCombo(const Codeplug& cp, std::string_view firstText);

// The 1-based numbers, as texts, of the DTMF encode codes that hold digits (1-16), the present 2-Tone
// encode entries (1-24) and the present 5-Tone codes (1-100).
std::vector<ComboItem> ShowDTMFCodeCombo(const Codeplug& cp);
std::vector<ComboItem> Show2ToneCodeCombo(const Codeplug& cp);
std::vector<ComboItem> Show5ToneCodeCombo(const Codeplug& cp);
void AddDTMFCodeItems(const Codeplug& cp, std::vector<ComboItem>& items);
void Add2ToneCodeItems(const Codeplug& cp, std::vector<ComboItem>& items);
void Add5ToneCodeItems(const Codeplug& cp, std::vector<ComboItem>& items);
