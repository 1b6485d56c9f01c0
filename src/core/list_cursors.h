#pragma once

// Which list the user is on and the current row and column of each grid.

#include <array>
#include <cstdint>

#include "core/list_kinds.h"

extern ListKind CurListKind;
extern int16_t CurSubList;                           // sub-list index chosen by a tree node
extern std::array<int32_t, kListKindCount> CurListRow;  // 1-based row per list kind
extern std::array<int32_t, kListKindCount> CurListCol;

// Sets every cursor to 0 (start-up, before the main window is shown).
void ResetGridState();
