#pragma once

// The channel list file: one line per present channel, references written by name.

#include <cstdint>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteChannelHeader(ListFieldWriter& out);
// "" when the channel is absent or the number lies outside 1-256.
bool WriteChannelRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeChannelRowCells();
