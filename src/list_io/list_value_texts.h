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
