#pragma once

// Checks and clean-up of whole lists: the empty-list tests of a radio write, the packing of
// zone, scan-list, roaming-zone and group-list members, and the channel editor's scan-list
// membership test.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/codeplug.h"

// The scan lists of the channel being edited: distinct 0-based scan-list indexes packed from the
// front; only the first ChScanListCount entries count, the rest are left over (255 none).
extern std::array<int16_t, 8> ChScanListSlots;
extern int16_t ChScanListCount;
// True only when the membership dialog was last closed with OK; cleared as it opens.
extern bool ChScanListEditOK;

// The number of members a count read from a record stands for: never below 0, never beyond the
// member array.
inline int UsedMembers(long long count, std::size_t capacity) {
    return static_cast<int>(std::clamp<long long>(count, 0, static_cast<long long>(capacity)));
}

bool IsRadioIdListEmpty(const Codeplug& cp);
bool IsContactListEmpty(const Codeplug& cp);
bool IsZoneListEmpty(const Codeplug& cp);

// Removes repeated and negative entries among the first count members: a repeat becomes -1,
// then the entries that are not negative move to the front in their order and count becomes
// their number; the removed entries stand after them. A count outside 0 to the array size is
// taken as the nearest of the two.
void PackMemberList(int16_t& count, std::span<int16_t> members);
void PackMemberList(int16_t& count, std::span<int32_t> members);
// The same, repeats found among the members only; each parallel entry follows its member and
// becomes -1 with it.
void PackMemberPairList(int16_t& count, std::span<int16_t> members, std::span<int16_t> parallel);

// Whether a member list is one the radio can hold as it stands: a count of 0 to the array size and
// every counted member naming a record of a list of targetSize (what ClampMemberLists leaves alone).
bool MembersNameRecords(long long count, std::span<const int16_t> members, std::size_t targetSize);
// The same for a scan list: every counted member names a channel and a zone of the lists.
bool ScanMembersNameRecords(const ScanMembers& members);

// The count brought into 0 to the array size and every counted member that names no record of a list
// of targetSize removed, as ClampMemberLists does it; ClampScanMembers the same for a scan list.
void ClampMemberList(int16_t& count, std::span<int16_t> members, std::size_t targetSize);
void ClampScanMembers(const Codeplug& cp, ScanMembers& members);

// Makes member lists read from a file, the radio or an import safe to use: every member count is
// brought into 0 to its capacity, a member that names no record of its target list is removed (a
// scan member whose zone lies outside the zone list takes the first present zone that holds its
// channel, and goes when there is none), and a scan list's priority channel or a geofence's zone
// that lies outside its list reads as none.
void ClampMemberLists(Codeplug& cp);

// A geofence's zone as a reader may keep it: a position outside the zone list reads as none (255).
inline uint8_t GeofenceZoneOrNone(long long zone) {
    return zone >= 0 && zone < static_cast<long long>(kZoneCapacity) ? static_cast<uint8_t>(zone) : uint8_t{255};
}

// ClampMemberLists, then packs the members of every present zone, scan list and roaming zone.
void CheckListLinks(Codeplug& cp);

// Whether the scan list is one of the channel editor's ChScanListSlots.
bool IsInChannelScanLists(int scanListIndex);

// The channel's eight scan-list slots (0-based scan-list indexes, 255 none).
using ChannelScanSlots = std::array<uint8_t, 8>;

// ChScanListSlots and ChScanListCount := the slots that name a present scan list, in slot order,
// repeats dropped; then the slots receive them packed (StoreChannelScanLists). A present list whose
// name is empty stays: the membership dialog offers it, so a choice of it survives the next load.
void PackChannelScanLists(const Codeplug& cp, ChannelScanSlots& slots);
// Slot i := ChScanListSlots[i] below ChScanListCount, 255 after.
void StoreChannelScanLists(ChannelScanSlots& slots);
// The names of the counted ChScanListSlots in order ("" for one that names no present list).
std::vector<std::string> FillChannelScanListBox(const Codeplug& cp);
