#pragma once

// The lines of every list file, by kind: the header line and the line of one record. Defined for the
// kinds that have a list file; any other kind writes nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteListHeaderLine(PortListKind kind, ListFieldWriter& out);
// Writes the line of record `number` (1-based); false, and nothing written, when that record is not
// present or the number lies outside the list. `notes` learns what the line had to change.
bool WriteListRowLine(const Codeplug& cp, PortListKind kind, int32_t number, ListRowNotes& notes,
                      ListFieldWriter& out);

// The cells of the kind's record lines, one record at a time, as the options stand now; nothing for a
// kind without a list file.
std::unique_ptr<ListRowCells> MakeListRowCells(PortListKind kind);

// The same lines as UTF-8 text without their line ends; "" where nothing is written.
std::string GetListHeaderLine(PortListKind kind);

std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number, ListRowNotes& notes);
std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number);
