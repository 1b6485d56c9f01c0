#include "core/list_checks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/record_access.h"
#include "core/reference_maintenance.h"

std::array<int16_t, 8> ChScanListSlots = {255, 255, 255, 255, 255, 255, 255, 255};
int16_t ChScanListCount = 0;
bool ChScanListEditOK = false;

namespace {

// A dynamic view of a member array, for the templates below.
template <class T, std::size_t N>
std::span<T> AsSpan(std::array<T, N>& members) {
    return members;
}

template <class List>
bool NonePresent(const List& list) {
    return std::none_of(list.begin(), list.end(), [](const auto& record) { return IsPresent(record); });
}

// Marks every member that repeats an earlier one among the first count with -1; the first
// occurrence of a value stays. Returns the positions marked.
template <class T>
std::vector<int> MarkRepeats(int count, std::span<T> members) {
    std::vector<int> marked;
    for (int p = count - 1; p >= 1; --p) {
        if (members[p] < 0) continue;
        if (std::find(members.begin(), members.begin() + p, members[p]) != members.begin() + p) {
            members[p] = -1;
            marked.push_back(p);
        }
    }
    return marked;
}

// Moves the members that are not negative to the front, the others after them, both in their
// order; the parallel entries go with their members. Returns the number kept.
template <class T, class U>
int DropNegatives(int count, std::span<T> members, std::span<U> parallel) {
    // Most lists hold no negative member: nothing moves.
    const auto end = members.begin() + static_cast<std::ptrdiff_t>(count);
    if (std::none_of(members.begin(), end, [](T member) { return member < 0; })) return count;
    std::vector<T> kept;
    std::vector<T> removed;
    std::vector<U> keptParallel;
    std::vector<U> removedParallel;
    for (int p = 0; p < count; ++p) {
        const bool keep = members[p] >= 0;
        (keep ? kept : removed).push_back(members[p]);
        if (!parallel.empty()) (keep ? keptParallel : removedParallel).push_back(parallel[p]);
    }
    std::copy(kept.begin(), kept.end(), members.begin());
    std::copy(removed.begin(), removed.end(), members.begin() + static_cast<std::ptrdiff_t>(kept.size()));
    if (!parallel.empty()) {
        std::copy(keptParallel.begin(), keptParallel.end(), parallel.begin());
        std::copy(removedParallel.begin(), removedParallel.end(),
                  parallel.begin() + static_cast<std::ptrdiff_t>(keptParallel.size()));
    }
    return static_cast<int>(kept.size());
}

template <class T>
void PackSingle(int16_t& count, std::span<T> members) {
    const int used = UsedMembers(count, members.size());
    MarkRepeats(used, members);
    count = static_cast<int16_t>(DropNegatives(used, members, std::span<T>()));
}

bool NamesRecord(long long member, std::size_t targetSize) {
    return member >= 0 && member < static_cast<long long>(targetSize);
}

// Clamps the count and removes every member that names no record of a list of targetSize.
template <class T>
void ClampSingle(int16_t& count, std::span<T> members, std::size_t targetSize) {
    const int used = UsedMembers(count, members.size());
    for (int p = 0; p < used; ++p) {
        if (!NamesRecord(members[p], targetSize)) members[p] = -1;
    }
    count = static_cast<int16_t>(DropNegatives(used, members, std::span<T>()));
}

}  // namespace

bool MembersNameRecords(long long count, std::span<const int16_t> members, std::size_t targetSize) {
    if (count < 0 || count > static_cast<long long>(members.size())) return false;
    return std::all_of(members.begin(), members.begin() + count,
                       [targetSize](int16_t member) { return NamesRecord(member, targetSize); });
}

bool ScanMembersNameRecords(const ScanMembers& m) {
    return MembersNameRecords(m.cH_Count, m.CH_Index, kChannelCapacity) &&
           MembersNameRecords(m.cH_Count, m.Zone_Index, kZoneCapacity);
}

void ClampMemberList(int16_t& count, std::span<int16_t> members, std::size_t targetSize) {
    ClampSingle(count, members, targetSize);
}

void ClampScanMembers(const Codeplug& cp, ScanMembers& m) {
    const int used = UsedMembers(m.cH_Count, m.CH_Index.size());
    for (int p = 0; p < used; ++p) {
        if (!cp.ChannelList.Contains(m.CH_Index[p])) {
            m.CH_Index[p] = -1;
            m.Zone_Index[p] = -1;
        } else if (!cp.ZoneList.Contains(m.Zone_Index[p])) {
            // A member's zone is the first zone that holds its channel; without one the member goes.
            m.Zone_Index[p] = static_cast<int16_t>(FindChannelZone(cp, m.CH_Index[p]));
            if (m.Zone_Index[p] < 0) m.CH_Index[p] = -1;
        }
    }
    m.cH_Count = static_cast<int16_t>(DropNegatives(used, AsSpan(m.CH_Index), AsSpan(m.Zone_Index)));
}

namespace {

// A priority channel: 0 none, 1 the selected channel, n >= 2 the channel at position n - 2.
int16_t ClampPriorityChannel(int16_t value) {
    return value >= 0 && value < static_cast<int>(kChannelCapacity) + 2 ? value : 0;
}

}  // namespace

bool IsRadioIdListEmpty(const Codeplug& cp) { return NonePresent(cp.RadioIdList); }

bool IsContactListEmpty(const Codeplug& cp) { return NonePresent(cp.ContactList); }

bool IsZoneListEmpty(const Codeplug& cp) { return NonePresent(cp.ZoneList); }

void PackMemberList(int16_t& count, std::span<int16_t> members) { PackSingle(count, members); }

void PackMemberList(int16_t& count, std::span<int32_t> members) { PackSingle(count, members); }

void PackMemberPairList(int16_t& count, std::span<int16_t> members, std::span<int16_t> parallel) {
    const std::size_t size = std::min(members.size(), parallel.size());
    members = members.first(size);
    parallel = parallel.first(size);
    const int used = UsedMembers(count, size);
    for (const int p : MarkRepeats(used, members)) parallel[p] = -1;
    count = static_cast<int16_t>(DropNegatives(used, members, parallel));
}

void ClampMemberLists(Codeplug& cp) {
    for (auto& zone : cp.ZoneList) ClampSingle(zone.Members.CH_Count, AsSpan(zone.Members.Chs), kChannelCapacity);
    for (auto& scan : cp.ScanLists) {
        ClampScanMembers(cp, scan.Members);
        scan.Timing.Scn_PriorityCH1 = ClampPriorityChannel(scan.Timing.Scn_PriorityCH1);
        scan.Timing.Scn_PriorityCH2 = ClampPriorityChannel(scan.Timing.Scn_PriorityCH2);
    }
    // An unused group-call slot has no members: it has nothing to clamp.
    ForEachStoredSlot(cp.GroupCallList,
                      [](GCall& list) { ClampSingle(list.G_Count, AsSpan(list.G_List), kContactCapacity); });
    for (auto& zone : cp.RoamingZoneList) {
        ClampSingle(zone.RomaCH_Count, AsSpan(zone.RomaCH_Index), kRoamingChannelCapacity);
    }
    for (auto& fence : cp.GpsZoneList) fence.Zone = GeofenceZoneOrNone(fence.Zone);
}

void CheckListLinks(Codeplug& cp) {
    ClampMemberLists(cp);
    for (auto& zone : cp.ZoneList) {
        if (IsPresent(zone)) PackMemberList(zone.Members.CH_Count, AsSpan(zone.Members.Chs));
    }
    for (auto& scan : cp.ScanLists) {
        if (IsPresent(scan)) {
            PackMemberPairList(scan.Members.cH_Count, AsSpan(scan.Members.CH_Index), AsSpan(scan.Members.Zone_Index));
        }
    }
    for (auto& zone : cp.RoamingZoneList) {
        if (IsPresent(zone)) PackMemberList(zone.RomaCH_Count, AsSpan(zone.RomaCH_Index));
    }
}

bool IsInChannelScanLists(int scanListIndex) {
    const int used = UsedMembers(ChScanListCount, ChScanListSlots.size());
    return std::find(ChScanListSlots.begin(), ChScanListSlots.begin() + used, scanListIndex) !=
           ChScanListSlots.begin() + used;
}

void PackChannelScanLists(const Codeplug& cp, ChannelScanSlots& slots) {
    ChScanListCount = 0;
    for (const uint8_t slot : slots) {
        if (FindPresentRecord(cp.ScanLists, slot) == nullptr || IsInChannelScanLists(slot)) continue;
        ChScanListSlots[static_cast<std::size_t>(ChScanListCount)] = slot;
        ++ChScanListCount;
    }
    StoreChannelScanLists(slots);
}

void StoreChannelScanLists(ChannelScanSlots& slots) {
    const int used = UsedMembers(ChScanListCount, ChScanListSlots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int16_t entry = ChScanListSlots[i];
        // An entry outside a byte could only come from a stray global; it stores as none.
        slots[i] = static_cast<int>(i) < used && entry >= 0 && entry < 255 ? static_cast<uint8_t>(entry) : 255;
    }
}

std::vector<std::string> FillChannelScanListBox(const Codeplug& cp) {
    std::vector<std::string> names;
    const int used = UsedMembers(ChScanListCount, ChScanListSlots.size());
    for (int i = 0; i < used; ++i) {
        const Scan* scan = FindPresentRecord(cp.ScanLists, ChScanListSlots[static_cast<std::size_t>(i)]);
        names.push_back(scan != nullptr ? scan->name.text() : std::string());
    }
    return names;
}
