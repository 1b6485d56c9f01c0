#pragma once

// The zone, scan-list, roaming-channel and roaming-zone list files. Members are written by name; with
// AllowSameName > 0 zones and scan lists also give their channels' frequencies.

#include <cstdint>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteZoneHeader(ListFieldWriter& out);
bool WriteZoneRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeZoneRowCells();
void WriteScanListHeader(ListFieldWriter& out);
bool WriteScanListRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeScanListRowCells();
void WriteRoamingChannelHeader(ListFieldWriter& out);
bool WriteRoamingChannelRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeRoamingChannelRowCells();
void WriteRoamingZoneHeader(ListFieldWriter& out);
bool WriteRoamingZoneRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeRoamingZoneRowCells();
