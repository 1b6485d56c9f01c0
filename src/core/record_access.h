#pragma once

#include <cstddef>

// The number and valid fields of a list record, and the one presence rule built on the valid flag.
// Most records spell the fields "ID" and "Valid"; the scan list spells them in lower case.

template <class R>
auto& ValidOf(R& record) {
    if constexpr (requires { record.valid; }) {
        return record.valid;
    } else {
        return record.Valid;
    }
}

template <class R>
auto& NumberOf(R& record) {
    if constexpr (requires { record.id; }) {
        return record.id;
    } else {
        return record.ID;
    }
}

// A record is present (in use) when its valid flag is greater than 0.
template <class R>
bool IsPresent(const R& record) {
    return ValidOf(record) > 0;
}

// The record at a position read from a record field, or nullptr when the position lies outside the
// list or the record there is not present. A sparse list's blanks are never present, so only its
// stored slots are looked at (and none is stored by the look-up).
template <class List>
auto FindPresentRecord(List& list, long long position) {
    if constexpr (requires { list.FindStored(position); }) {
        const auto record = list.FindStored(position);
        return record != nullptr && IsPresent(*record) ? record : nullptr;
    } else {
        const auto record = list.Find(position);
        return record != nullptr && IsPresent(*record) ? record : nullptr;
    }
}

// Visits every slot that may hold a present record, for writers that leave an unused slot of a
// sparse list as its blank reads: the slots a sparse list does not store are not visited (visiting
// would store them). Every slot of a fixed list is visited.
template <class List, class Visit>
void ForEachStoredSlot(List& list, Visit&& visit) {
    for (std::size_t k = 0; k < list.StoredSize(); ++k) visit(list[k]);
}
