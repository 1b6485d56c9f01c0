#pragma once

// A numbered line of a record that was present before the import starts from that record, not from
// the reset: the fields no column carries, and the cells that read as the export wrote them, keep the
// record's own values.

#include <cstdint>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/shared/list_import_staging.h"

// Copies record `from` (1-based, as the kind's file numbers it) of `live` into record `number` of the
// staging copy: a record that moved keeps its own fields. Kinds without numbered records, and numbers
// outside the list, do nothing.
void KeepPreviousRecord(StagedLists& staged, PortListKind kind, int32_t number, int32_t from, const Codeplug& live);
// The record of the same number.
inline void KeepPreviousRecord(StagedLists& staged, PortListKind kind, int32_t number, const Codeplug& live) {
    KeepPreviousRecord(staged, kind, number, number, live);
}
