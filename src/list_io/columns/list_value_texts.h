#pragma once

// The texts of the enumerated columns of the list files, by kind and column code.

#include <cstdint>
#include <string>

#include "core/list_kinds.h"

// The text of an enumerated field. The column code is the column's number within the kind's line as
// the column tables give it; the second value is a further field some codes consult (else 0). A kind
// or code without texts gives "".
std::string GetListValueText(PortListKind kind, int16_t code, int16_t value, int16_t second = 0);

// The name of a 5-Tone standard 0-15 (15 the user-defined one, language text 3102); "" otherwise.
std::string GetTone5StandardName(int16_t standard);

// The texts of the cells that name no record or value: a channel without a tone, a channel without a
// group list, a scan list's priority channel "none" and "selected". The export writes them in the
// language the file is written in, as every other cell.
inline constexpr int32_t kToneOffTextKey = 10050;
inline constexpr int32_t kNoGroupListKey = 20089;
inline constexpr int32_t kNoPriorityChannelKey = 2430;
inline constexpr int32_t kSelectedChannelKey = 10320;

