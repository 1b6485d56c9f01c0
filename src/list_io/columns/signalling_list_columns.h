#pragma once

// The list files of the 5-Tone codes, the 2-Tone encode entries and the DTMF encode codes of the
// settings record.

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"

void WriteTone5CodeHeader(ListFieldWriter& out);
bool WriteTone5CodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
void WriteTone2CodeHeader(ListFieldWriter& out);
bool WriteTone2CodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
void WriteDtmfCodeHeader(ListFieldWriter& out);
bool WriteDtmfCodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
