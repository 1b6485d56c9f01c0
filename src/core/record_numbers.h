#pragma once

// Record numbers as editor captions, default names and grid rows show them, and the titles of
// the grid columns. The grid only displays these texts.

#include <cstdint>
#include <string>
#include <vector>

#include "core/list_kinds.h"

// Channels: "001" to "256", then "VFO A" and "VFO B" for 257 and 258; kind 13: ""; any other
// kind: subIndex * 20000 + number in decimal.
std::string GetRecordNumText(ListKind kind, int32_t number, int16_t subIndex);

// The language keys (section "OTHER") of the titles of columns 0 to columnCount - 2; the last
// column is the filler and has no title. Kind 17 shows the titles of the contacts.
std::vector<int32_t> GetGridColTitleKeys(ListKind kind, int columnCount);
// The texts of those keys.
std::vector<std::string> GetGridColTitles(ListKind kind, int columnCount);

// Column 0 of grid row `row` (1-based): channels the row number up to 256, then "VFO A" and
// "VFO B"; kind 13: ""; kind 17: row + CurSubList * 20000; any other kind: the row number.
std::string GetGridRowNumText(ListKind kind, int row);
// The same for the sub-list given in place of CurSubList.
std::string GetGridRowNumText(ListKind kind, int row, int16_t subList);
