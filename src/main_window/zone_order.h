#pragma once

// The toolbar's Up and Down on the zone grid: two zones exchange places, and everything that points
// at either of them follows.

#include <optional>

#include "core/codeplug.h"

// Zone records a and b (0-based) exchange places whole, except that each slot keeps its own number
// field; then every reference to the two is swapped (SwapZoneRefs). Nothing for a position outside
// the list.
void SwapZones(Codeplug& cp, int a, int b);

// The zone on grid row `row` (1-based) moves one row up or down. The row it has afterwards, or
// nullopt when it cannot move (first or last row, or no row).
std::optional<int> MoveZoneUp(Codeplug& cp, int row);
std::optional<int> MoveZoneDown(Codeplug& cp, int row);
