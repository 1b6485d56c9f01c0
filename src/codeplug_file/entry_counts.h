#pragma once

// The entry counts of a codeplug file and the placing of the records a reader has read into the
// first slots of each partly stored list back into the slots their own numbers name.

#include <array>
#include <cstdint>

#include "core/codeplug.h"

// Index of each partly stored list in the counts block.
enum EntryCountIndex : int {
    kCountChannels = 0,
    kCountRadioIds = 1,
    kCountZones = 2,
    kCountScanLists = 3,
    kCountAddressBook = 4,
    kCountContacts = 5,
    kCountCallLog1 = 7,
    kCountCallLog2 = 8,
    kCountCallLog3 = 9,
    kCountSms1 = 10,
    kCountSms2 = 11,
    kCountSms3 = 12,
    kCountPrefabSms = 13,
    kCountRecordings = 15,
    kCountGroupCalls = 16,
};

using EntryCountArray = std::array<int32_t, 100>;

// The used records (valid flag above 0) of every partly stored list; every other index is 0.
EntryCountArray CountUsedEntries(const Codeplug& cp);

// The capacity of the list a count belongs to; -1 for an index that belongs to no list.
int32_t EntryCountCapacity(int index);

// For each count, whether its list's first records already name their own slots: a reader that
// found each of them numbered for its slot (or not numbered) as it read it, and numbered it so,
// spares normalisation a pass over them (a full list of recordings has 50,000).
using PlacedArray = std::array<bool, std::tuple_size_v<EntryCountArray>>;

// Moves the records in slots 0 .. count - 1 of each partly stored list to the slots their numbers
// name, whatever their order, marks every other slot unused and renumbers every slot. False when a
// number names a slot beyond its list or two records claim one slot: the file is broken and must be
// refused (the lists before the broken one are already placed; the caller discards the copy).
[[nodiscard]] bool NormaliseListsAfterLoad(Codeplug& cp, const EntryCountArray& counts,
                                           const PlacedArray& placed = PlacedArray{});
