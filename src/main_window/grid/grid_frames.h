#pragma once

// The frame of each of the main window's twenty grids: rows (title row included), columns (the last one
// an untitled filler the layout stretches), the column widths in twips and the title keys. Row r shows
// record r - 1 of the kind's list.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/list_kinds.h"
#include "core/program_records.h"

// Whether the tree offers the grid.
enum class GridInTree { No, Yes, WithGps };

struct GridFrame {
    int rows = 0;
    int cols = 0;
    // Columns 0 to cols - 2 (column 0 holds the row numbers); a width of 0 hides the column. The filler's
    // width is the layout's.
    std::vector<int> widths;
    // Language keys (section "OTHER") of the titles of columns 0 to cols - 2.
    std::vector<int32_t> titleKeys;
    GridInTree inTree = GridInTree::No;
};

inline constexpr int kRowNumberColumnWidth = 800;
inline constexpr int kTitleRowHeight = 500;

// The frame of a kind, the optional contact columns (city, callsign, state, country, remarks) shown or
// hidden by the option block. A value outside the twenty kinds gives an empty frame.
GridFrame GetGridFrame(ListKind kind, const OptionBlockData& options = OptionBlock);

// The row count of a kind's grid, title row included (0 for a value outside the twenty kinds).
int GetGridRowCount(ListKind kind);

// The contact grid's optional columns and the width each gets from the option block: its width when
// the column's byte is above 0, else 0. Applied again whenever the extended-function options change.
std::vector<std::pair<int, int>> GetContactColumnWidths(const OptionBlockData& options);
