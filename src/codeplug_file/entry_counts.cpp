#include "codeplug_file/entry_counts.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/record_access.h"

namespace {

using RecordingDataListType = decltype(Codeplug::RecordingDataList);

// Every list of the counts block with its count index, in the order of the block.
template <class Cp, class V>
void ForEachCountedList(Cp& cp, V&& v) {
    v(kCountChannels, cp.ChannelList);
    v(kCountRadioIds, cp.RadioIdList);
    v(kCountZones, cp.ZoneList);
    v(kCountScanLists, cp.ScanLists);
    v(kCountAddressBook, cp.AddressBook);
    v(kCountContacts, cp.ContactList);
    v(kCountCallLog1, cp.CallLogList1);
    v(kCountCallLog2, cp.CallLogList2);
    v(kCountCallLog3, cp.CallLogList3);
    v(kCountSms1, cp.SmsList1);
    v(kCountSms2, cp.SmsList2);
    v(kCountSms3, cp.SmsList3);
    v(kCountPrefabSms, cp.PrefabSmsList);
    v(kCountRecordings, cp.RecordingList);
    v(kCountGroupCalls, cp.GroupCallList);
}

// Moves the entry of each of the first target.size() slots whose target is another slot there, and
// has `leave` mark the slot it left. Only the moving entries are set aside, and all of them before any
// is placed: targets may come in any order (2 then 1). A file written by this program moves none.
template <class Slots, class Leave>
void MoveToTargets(Slots& slots, const std::vector<std::size_t>& target, Leave leave) {
    std::vector<std::remove_cvref_t<decltype(slots[0])>> moving;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == i) continue;
        moving.push_back(slots[i]);
        leave(slots[i]);
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] != i) slots[target[i]] = std::move(moving[next++]);
    }
}

// Marks every stored slot from `used` on unused and renumbers every stored slot, while each of the
// first `used` records names its own slot (or none), as every record of a file this program wrote
// does: one pass over the list. False, when a record names another slot, at that record: the records
// before it then name their own slots, which is where their numbers had put them anyway.
template <class List>
bool RenumberInPlace(List& list, std::size_t used) {
    bool inPlace = true;
    list.ForEachStored([&inPlace, used](std::size_t k, auto& record) {
        if (!inPlace) return;
        if (k < used) {
            if (NumberOf(record) > 0 && static_cast<std::size_t>(NumberOf(record)) != k + 1) {
                inPlace = false;
                return;
            }
        } else {
            ValidOf(record) = 0;
        }
        NumberOf(record) = static_cast<std::remove_cvref_t<decltype(NumberOf(record))>>(k + 1);
    });
    return inPlace;
}

// Puts the first n records of a list into the slots their numbers name (a number of 0 or below
// keeps its slot), marks the slots they left and every slot from n on unused, and renumbers every
// slot. The recordings' data entries move with their records. False when a number names no slot of
// the list or two records claim one slot: the list is then to be thrown away. Slots a sparse list
// does not store already read as unused and numbered by their position, so only the stored ones are
// visited.
// `placed`: the first n records are stored and name their own slots already.
template <class List>
bool PlaceRecords(List& list, int32_t n, RecordingDataListType* data, bool placed) {
    const std::size_t used = static_cast<std::size_t>(std::clamp<long long>(n, 0, List::size()));
    if (placed && list.StoredSize() >= used) {
        list.ForEachStoredFrom(used, [](std::size_t k, auto& record) {
            ValidOf(record) = 0;
            NumberOf(record) = static_cast<std::remove_cvref_t<decltype(NumberOf(record))>>(k + 1);
        });
        return true;
    }
    // The reader has just stored the records it read; nothing moves when they all keep their slots.
    if (list.StoredSize() >= used && RenumberInPlace(list, used)) return true;
    std::vector<std::size_t> target(used);
    std::vector<bool> claimed(List::size(), false);
    for (std::size_t i = 0; i < used; ++i) {
        const long long number = NumberOf(list[i]);
        const long long slot = number <= 0 ? static_cast<long long>(i) : number - 1;
        if (!List::Contains(slot) || claimed[static_cast<std::size_t>(slot)]) return false;
        claimed[static_cast<std::size_t>(slot)] = true;
        target[i] = static_cast<std::size_t>(slot);
    }

    list.ForEachStored([used](std::size_t k, auto& record) {
        if (k >= used) ValidOf(record) = 0;
    });
    MoveToTargets(list, target, [](auto& left) { ValidOf(left) = 0; });
    list.ForEachStored([](std::size_t k, auto& record) {
        NumberOf(record) = static_cast<std::remove_cvref_t<decltype(NumberOf(record))>>(k + 1);
    });
    if (data != nullptr) MoveToTargets(*data, target, [](RecordingBytes& left) { left = RecordingBytes{}; });
    return true;
}

}  // namespace

EntryCountArray CountUsedEntries(const Codeplug& cp) {
    EntryCountArray counts{};
    ForEachCountedList(cp, [&counts](int index, const auto& list) {
        // The blanks past the stored slots are never in use.
        int32_t used = 0;
        list.ForEachStored([&used](std::size_t, const auto& record) { used += IsPresent(record) ? 1 : 0; });
        counts[static_cast<std::size_t>(index)] = used;
    });
    return counts;
}

int32_t EntryCountCapacity(int index) {
    switch (index) {
        case kCountChannels: return kChannelCapacity;
        case kCountRadioIds: return kRadioIdCapacity;
        case kCountZones: return kZoneCapacity;
        case kCountScanLists: return kScanListCapacity;
        case kCountAddressBook: return kAddressBookCapacity;
        case kCountContacts: return kContactCapacity;
        case kCountCallLog1:
        case kCountCallLog2:
        case kCountCallLog3: return kCallLogCapacity;
        case kCountSms1:
        case kCountSms2:
        case kCountSms3:
        case kCountPrefabSms: return kSmsCapacity;
        case kCountRecordings: return kRecordingCapacity;
        case kCountGroupCalls: return kGroupCallCapacity;
        default: return -1;
    }
}

bool NormaliseListsAfterLoad(Codeplug& cp, const EntryCountArray& counts, const PlacedArray& placed) {
    bool ok = true;
    ForEachCountedList(cp, [&](int index, auto& list) {
        if (!ok) return;
        using List = std::remove_cvref_t<decltype(list)>;
        auto* data = std::is_same_v<List, decltype(cp.RecordingList)> ? &cp.RecordingDataList : nullptr;
        const auto at = static_cast<std::size_t>(index);
        ok = PlaceRecords(list, counts[at], data, placed[at]);
    });
    return ok;
}
