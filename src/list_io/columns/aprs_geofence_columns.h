#pragma once

// The APRS and geofence list files. Neither has a record-number column: the APRS file holds the one
// APRS record on one line, the geofence file the 16 entries in order, whatever they hold.

#include <cstdint>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteAprsHeader(ListFieldWriter& out);
// Only number 1 has a line.
bool WriteAprsRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeAprsRowCells();
void WriteGpsZoneHeader(ListFieldWriter& out);
bool WriteGpsZoneRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeGpsZoneRowCells();
