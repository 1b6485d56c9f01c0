#pragma once

// The lines of every list file, by kind: the header line and the line of one record, without line
// ends. Defined for the kinds that have a list file; any other kind gives "".

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/list_columns.h"

std::string GetListHeaderLine(PortListKind kind);

// The line of record `number` (1-based), or "" when that record is not present or the number lies
// outside the list. `notes` learns what the line had to change.
std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number, ListRowNotes& notes);
std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number);
