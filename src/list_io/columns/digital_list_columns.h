#pragma once

// The radio-ID, contact and group-call list files. The contact file's optional columns follow the
// contact columns switched on in the option block; group-call members are written by name and, with
// AllowSameName > 0, by call ID.

#include <cstdint>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteRadioIdHeader(ListFieldWriter& out);
bool WriteRadioIdRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeRadioIdRowCells();
void WriteContactHeader(ListFieldWriter& out);
bool WriteContactRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeContactRowCells();
void WriteGroupCallHeader(ListFieldWriter& out);
bool WriteGroupCallRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeGroupCallRowCells();
