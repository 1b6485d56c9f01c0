#pragma once

// The list files of the 5-Tone codes, the 2-Tone encode entries and the DTMF encode codes of the
// settings record.

#include <cstdint>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteTone5CodeHeader(ListFieldWriter& out);
bool WriteTone5CodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeTone5CodeRowCells();
void WriteTone2CodeHeader(ListFieldWriter& out);
bool WriteTone2CodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeTone2CodeRowCells();
void WriteDtmfCodeHeader(ListFieldWriter& out);
bool WriteDtmfCodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeDtmfCodeRowCells();
