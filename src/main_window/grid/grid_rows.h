#pragma once

// The texts a grid row shows for its record: the one place where a record becomes grid text. The
// whole-grid refills, the clipboard commands and every editor's commit draw rows through it.

#include <optional>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"

// The texts of columns 0 to columnCount - 1 of grid row `row` (1-based: record row - 1) of the kind's
// grid. Column 0 (the row number) is left empty, as is every column when the record is not present;
// position-based zones, encryption codes, repeater offsets and AES keys are always written, kinds 13,
// 14 and 17 never. nullopt for a row outside the grid's data rows: the row is then left as it is.
std::optional<std::vector<std::string>> GetGridRowTexts(const Codeplug& cp, ListKind kind, int row, int columnCount);
// The same written into `texts` (false for a row outside the grid's data rows, `texts` then as it
// was): a caller drawing many rows reuses one vector, and a blank row allocates nothing.
bool GetGridRowTexts(const Codeplug& cp, ListKind kind, int row, int columnCount, std::vector<std::string>& texts);
