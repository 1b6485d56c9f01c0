#pragma once

// The one presence rule of the grids, lookups, fillers and checks: a record is present when its valid
// flag is greater than 0.

#include "core/codeplug.h"

inline bool IsRecordPresent(const Scan& record) { return record.valid > 0; }
template <class Record>
bool IsRecordPresent(const Record& record) {
    return record.Valid > 0;
}

// The record at a position read from a record field, or nullptr when the position lies outside the
// list or the record there is not present.
template <class List>
auto FindPresentRecord(const List& list, long long position) -> decltype(list.Find(position)) {
    const auto* record = list.Find(position);
    return record != nullptr && IsRecordPresent(*record) ? record : nullptr;
}
