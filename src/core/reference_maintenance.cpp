#include "core/reference_maintenance.h"

#include "core/repeated_names.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/list_checks.h"
#include "core/record_access.h"
#include "core/ui_host.h"

namespace {

// A dynamic view of a member array, for the templates below.
template <class T, std::size_t N>
std::span<T> AsSpan(std::array<T, N>& members) {
    return members;
}
template <class T, std::size_t N>
std::span<const T> AsSpan(const std::array<T, N>& members) {
    return members;
}

constexpr uint8_t kNoZone = 255;
constexpr uint8_t kNoScanList = 255;
constexpr int16_t kGroupCall = 1;

template <class T>
std::span<T> UsedPart(std::span<T> members, long long count) {
    return members.first(static_cast<std::size_t>(UsedMembers(count, members.size())));
}

bool Holds(std::span<const int16_t> members, long long value) {
    return std::find(members.begin(), members.end(), value) != members.end();
}

std::span<const int16_t> ZoneChannels(const ZoneData& zone) {
    return UsedPart(AsSpan(zone.Members.Chs), zone.Members.CH_Count);
}

std::span<const int16_t> ScanChannels(const Scan& scan) {
    return UsedPart(AsSpan(scan.Members.CH_Index), scan.Members.cH_Count);
}

int SwapIfMatch(int value, int a, int b) {
    if (value == a) return b;
    if (value == b) return a;
    return value;
}

// Removes the members for which drop holds from the first count; the later members move forward
// and the freed places read -1. True when a member went.
template <class T, class Pred>
bool RemoveMembersIf(int16_t& count, std::span<T> members, Pred drop) {
    const auto used = UsedPart(members, count);
    const auto end = std::remove_if(used.begin(), used.end(), drop);
    if (end == used.end()) return false;
    std::fill(end, used.end(), T{-1});
    count = static_cast<int16_t>(end - used.begin());
    return true;
}

// Removes every member equal to value.
template <class T>
bool RemoveMember(int16_t& count, std::span<T> members, long long value) {
    const auto target = static_cast<T>(value);
    return RemoveMembersIf(count, members, [target](T member) { return member == target; });
}

// A working channel that gone() says left the zone moves to its first member; the sub working
// channel to the first other member, else to the working channel.
template <class Pred>
void MoveWorkChannels(ZoneData& zone, Pred gone) {
    const auto members = ZoneChannels(zone);
    if (gone(zone.CurWorkCH) && !members.empty()) zone.CurWorkCH = members[0];
    if (gone(zone.CurWorkCH_Sub)) {
        const auto other =
            std::find_if(members.begin(), members.end(), [&](int16_t member) { return member != zone.CurWorkCH; });
        zone.CurWorkCH_Sub = other != members.end() ? *other : zone.CurWorkCH;
    }
}

// Removes the channel from a zone; a zone left with no member is no longer present.
bool RemoveZoneMember(ZoneData& zone, int channel) {
    if (!RemoveMember(zone.Members.CH_Count, AsSpan(zone.Members.Chs), channel)) return false;
    if (zone.Members.CH_Count <= 0) zone.Valid = 0;
    return true;
}

// Removes from a present scan list the members for which drop(channel, zone) holds; the later
// pairs move forward. A list left with no member is no longer present. True when a member went.
template <class Pred>
bool RemoveScanMember(Scan& scan, Pred drop) {
    if (!IsPresent(scan)) return false;
    auto& m = scan.Members;
    const int used = UsedMembers(m.cH_Count, m.CH_Index.size());
    int kept = 0;
    for (int j = 0; j < used; ++j) {
        if (drop(m.CH_Index[j], m.Zone_Index[j])) continue;
        m.CH_Index[kept] = m.CH_Index[j];
        m.Zone_Index[kept] = m.Zone_Index[j];
        ++kept;
    }
    if (kept == used) return false;
    std::fill(m.CH_Index.begin() + kept, m.CH_Index.begin() + used, int16_t{-1});
    std::fill(m.Zone_Index.begin() + kept, m.Zone_Index.begin() + used, int16_t{-1});
    m.cH_Count = static_cast<int16_t>(kept);
    if (kept == 0) scan.valid = 0;
    return true;
}

// Removes the contact from a present group-call list, every time it occurs; a list left with no
// member is no longer present. True when the contact was a member.
bool RemoveContactFromGCall(GCall& list, int32_t contact) {
    if (!IsPresent(list)) return false;
    const bool removed = RemoveMember(list.G_Count, AsSpan(list.G_List), contact);
    if (list.G_Count <= 0) list.Valid = 0;
    return removed;
}

bool RemoveContactFromGCalls(Codeplug& cp, int32_t contact) {
    bool removed = false;
    ForEachStoredSlot(cp.GroupCallList,
                      [&](GCall& list) { removed = RemoveContactFromGCall(list, contact) || removed; });
    return removed;
}

template <class List>
int CountValid(const List& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return IsPresent(r); }));
}

// The lowest position of a present record, -1 when there is none.
template <class List>
int FirstValid(const List& list) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (IsPresent(list[k])) return static_cast<int>(k);
    }
    return -1;
}

int CheckGCallRef(const Codeplug& cp, int number) {
    return FindPresentRecord(cp.GroupCallList, number - 1) != nullptr ? number : 0;
}

int CheckScanListRef(const Codeplug& cp, int index) {
    return FindPresentRecord(cp.ScanLists, index) != nullptr ? index : kNoScanList;
}

int CheckZoneRef(const Codeplug& cp, int index) {
    if (FindPresentRecord(cp.ZoneList, index) != nullptr) return index;
    return std::max(FirstValid(cp.ZoneList), 0);
}

// Among the present channels whose Type bit 0 equals type (all of them when type < 0): the
// reference when it is one of them, else the lowest of them, else 0.
int CheckAlarmChannelRef(const Codeplug& cp, int ref, int type) {
    auto fits = [&](long long index) {
        const ChannelData* channel = FindPresentRecord(cp.ChannelList, index);
        return channel != nullptr && (type < 0 || (channel->Type & 1) == type);
    };
    if (fits(ref)) return ref;
    for (std::size_t c = 0; c < cp.ChannelList.size(); ++c) {
        if (fits(static_cast<long long>(c))) return static_cast<int>(c);
    }
    return 0;
}

// A priority channel n >= 2 names channel n - 2 and must be a member; an absent list has none.
void CheckScanPriorityRefs(Scan& scan) {
    auto& timing = scan.Timing;
    for (int16_t* priority : {&timing.Scn_PriorityCH1, &timing.Scn_PriorityCH2}) {
        if (!IsPresent(scan) || (*priority >= 2 && !Holds(ScanChannels(scan), *priority - 2))) *priority = 0;
    }
}

void UpdateScanPriorityRefs(Codeplug& cp) {
    for (auto& scan : cp.ScanLists) CheckScanPriorityRefs(scan);
}

// Walks a code list in order; position + base stands for each present entry.
template <class Entries, class IsUsed>
int CheckCodeRef(const Entries& entries, int ref, int base, bool useFirst, IsUsed isUsed) {
    int first = -1;
    int position = 0;
    for (const auto& entry : entries) {
        if (isUsed(entry)) {
            const int candidate = position + base;
            if (candidate == ref) return ref;
            if (first < 0) first = candidate;
        }
        ++position;
    }
    return useFirst && first >= 0 ? first : 0;
}

}  // namespace

std::vector<ComboItem> FillChannelCombo(const Codeplug& cp, int typeFilter, std::string_view firstText) {
    std::vector<ComboItem> items;
    if (!firstText.empty()) items.push_back({std::string(firstText), 0});
    const std::size_t first = items.size();
    // Walking the list in order gives the items sorted by channel number.
    for (std::size_t c = 0; c < cp.ChannelList.size(); ++c) {
        const ChannelData& channel = cp.ChannelList[c];
        if (!IsPresent(channel) || (typeFilter >= 0 && (channel.Type & 1) != typeFilter)) continue;
        items.push_back({channel.Name.text(), static_cast<int32_t>(c + 1)});
    }
    MarkRepeatedNames(items, first, [&](std::size_t i) { return ChannelKeyText(items[first + i].data); });
    return items;
}

int FindChannelZone(const Codeplug& cp, int channel) {
    if (FindPresentRecord(cp.ChannelList, channel) == nullptr) return -1;
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        const ZoneData& zone = cp.ZoneList[z];
        if (IsPresent(zone) && Holds(ZoneChannels(zone), channel)) return static_cast<int>(z);
    }
    return -1;
}

void RelinkContactIn(ChannelData& channel, int32_t newPosition, int32_t oldPosition) {
    if (channel.Call_ID == oldPosition) channel.Call_ID = newPosition;
}

void RelinkContactIn(GCall& list, int32_t newPosition, int32_t oldPosition) {
    const auto members = UsedPart(AsSpan(list.G_List), list.G_Count);
    std::replace(members.begin(), members.end(), oldPosition, newPosition);
}

void RelinkOneTouchContact(Codeplug& cp, int32_t newPosition, int32_t oldPosition) {
    for (auto& key : cp.RadioSet.OneKey.OneKeyList) {
        if (key.CallAttr == 2 && key.CallList == int64_t{oldPosition} + 1) key.CallList = newPosition + 1;
    }
}

void ChangeContactRef(Codeplug& cp, int32_t oldIndex, int32_t newIndex) {
    for (auto& channel : cp.ChannelList) {
        if (IsPresent(channel) && channel.Call_ID_Index == oldIndex) {
            channel.Call_ID = newIndex;
            channel.Call_ID_Index = -1;
        }
    }
    RelinkOneTouchContact(cp, newIndex, oldIndex);
    ForEachStoredSlot(cp.GroupCallList, [&](GCall& list) {
        if (!IsPresent(list)) return;
        for (auto& member : UsedPart(AsSpan(list.G_List), list.G_Count)) {
            if (member == oldIndex) member = newIndex;
        }
    });
}

namespace {

// The channel keeps only the scan-list slots that name present scan lists, packed to the front.
void PackChannelScanSlots(const Codeplug& cp, ChannelData& channel) {
    auto& slots = channel.ScanListSlot;
    const auto end = std::remove_if(slots.begin(), slots.end(),
                                    [&](uint8_t slot) { return CheckScanListRef(cp, slot) == kNoScanList; });
    std::fill(end, slots.end(), kNoScanList);
}

// The channel's DTMF, 2-Tone and 5-Tone codes and 2-Tone decode group name present entries.
void CheckChannelSignalCodes(const Codeplug& cp, ChannelData& channel) {
    channel.DTMFCode = static_cast<int16_t>(CheckDTMFCodeRef(cp, channel.DTMFCode, 0, true));
    channel.RPGRCODE_2T = static_cast<int16_t>(Check2ToneCodeRef(cp, channel.RPGRCODE_2T, 0, true));
    channel.RPGRCODE_5T = static_cast<int16_t>(Check5ToneCodeRef(cp, channel.RPGRCODE_5T, 0, true));
    if (channel.R2ToneDecGroup > 0 && FindPresentRecord(cp.Tone2DecodeList, channel.R2ToneDecGroup - 1) == nullptr) {
        channel.R2ToneDecGroup = 0;
    }
}

// Whether the present zone at the position holds the present channel.
bool ZoneHolds(const Codeplug& cp, long long zoneIndex, long long channel) {
    const ZoneData* zone = FindPresentRecord(cp.ZoneList, zoneIndex);
    return zone != nullptr && FindPresentRecord(cp.ChannelList, channel) != nullptr &&
           Holds(ZoneChannels(*zone), channel);
}

}  // namespace

void UpdateScanListRefs(Codeplug& cp) {
    for (auto& channel : cp.ChannelList) {
        if (IsPresent(channel)) PackChannelScanSlots(cp, channel);
    }
}

int GetOneKeyCallType(int contactCallType) {
    switch (contactCallType) {
        case 1:
            return 0;
        case 2:
            return 2;
        default:
            return 1;
    }
}

void UpdateContactRefs(Codeplug& cp, int32_t number, int16_t oldValid, int16_t oldCallType) {
    const int32_t index = number - 1;
    const DigiContactData* contact = cp.ContactList.Find(index);
    if (contact == nullptr) return;
    const bool present = IsPresent(*contact);
    const int16_t newCallType = contact->Call_Type;

    if (oldValid > 0) {
        // A deleted contact leaves every group-call list whatever its type: the contacts are
        // renumbered on their way to the radio, and a list would then name another contact.
        const bool leftGroup = oldCallType == kGroupCall && (!present || newCallType != kGroupCall);
        const bool removed = (leftGroup || !present) && RemoveContactFromGCalls(cp, index);
        if (leftGroup || removed) {
            UpdateGCallRefs(cp, true);
            Ui().RefreshGrid(ListKind::GroupCall);
        }

        for (auto& key : cp.RadioSet.OneKey.OneKeyList) {
            if (key.CallAttr != 2 || key.CallList != number) continue;
            if (!present) {
                key.CallList = 0;
            } else if (newCallType != oldCallType) {
                const int oneKeyType = GetOneKeyCallType(newCallType);
                if ((key.CallKind >= 1 && key.CallKind <= 3) ||
                    (key.CallKind >= 7 && key.CallKind <= 9 && oneKeyType != 1)) {
                    key.CallKind = static_cast<int16_t>(oneKeyType + 1);
                }
            }
        }
    }

    if (contact->Valid == oldValid) return;
    if (!present) {
        const int replacement = FirstValid(cp.ContactList);
        if (replacement < 0) return;
        for (auto& channel : cp.ChannelList) {
            if (IsPresent(channel) && int64_t{channel.Call_ID} + 1 == number) channel.Call_ID = replacement;
        }
    } else {
        if (CountValid(cp.ContactList) > 1) return;
        for (auto& channel : cp.ChannelList) {
            if (IsPresent(channel)) channel.Call_ID = index;
        }
    }
    Ui().RefreshGrid(ListKind::Channel);
}

void UpdateGCallRefs(Codeplug& cp, bool redraw) {
    for (auto& channel : cp.ChannelList) {
        if (IsPresent(channel)) channel.GroupID = static_cast<int16_t>(CheckGCallRef(cp, channel.GroupID));
    }
    if (redraw) Ui().RefreshGrid(ListKind::Channel);
}

void UpdatePersonRefs(Codeplug& cp, int32_t number, int16_t oldValid) {
    const int32_t index = number - 1;
    const SelfCodeData* person = cp.RadioIdList.Find(index);
    if (person == nullptr || person->Valid == oldValid) return;
    if (!IsPresent(*person)) {
        const int replacement = FirstValid(cp.RadioIdList);
        if (replacement < 0) return;
        for (auto& channel : cp.ChannelList) {
            if (IsPresent(channel) && channel.Own_ID + 1 == number) channel.Own_ID = static_cast<int16_t>(replacement);
        }
    } else {
        if (CountValid(cp.RadioIdList) > 1) return;
        for (auto& channel : cp.ChannelList) {
            if (IsPresent(channel)) channel.Own_ID = static_cast<int16_t>(index);
        }
    }
    Ui().RefreshGrid(ListKind::Channel);
}

void UpdateChannelRefs(Codeplug& cp, int32_t number, int16_t oldValid) {
    auto& alert = cp.RadioSet.Alert;
    alert.AnaChan = static_cast<int16_t>(CheckAlarmChannelRef(cp, alert.AnaChan, 0));
    alert.DigiChan = static_cast<int16_t>(CheckAlarmChannelRef(cp, alert.DigiChan, 1));

    const int32_t c = number - 1;
    const ChannelData* channel = cp.ChannelList.Find(c);
    if (channel == nullptr || channel->Valid == oldValid) return;

    if (!IsPresent(*channel)) {
        bool zoneGone = false;
        for (auto& zone : cp.ZoneList) {
            if (!IsPresent(zone)) continue;
            zoneGone = (RemoveZoneMember(zone, c) && !IsPresent(zone)) || zoneGone;
            MoveWorkChannels(zone, [c](long long member) { return member == c; });
        }
        bool scanGone = false;
        for (auto& scan : cp.ScanLists) {
            const bool removed = RemoveScanMember(scan, [c](int member, int) { return member == c; });
            scanGone = (removed && !IsPresent(scan)) || scanGone;
        }
        // What pointed at a zone or scan list that went with its last channel must not reach the radio.
        if (zoneGone) UpdateZoneRefs(cp);
        if (scanGone) UpdateScanListRefs(cp);
    }
    UpdateScanPriorityRefs(cp);
    Ui().RefreshGrid(ListKind::Zone);
}

void UpdateSignalCodeRefs(Codeplug& cp) {
    for (auto& channel : cp.ChannelList) {
        if (IsPresent(channel)) CheckChannelSignalCodes(cp, channel);
    }

    auto& alert = cp.RadioSet.Alert;
    if (alert.ToneType == 1) alert.Tone_ID = static_cast<int16_t>(CheckDTMFCodeRef(cp, alert.Tone_ID, 0, true));
    if (alert.ToneType == 2) alert.Tone_ID = static_cast<int16_t>(Check5ToneCodeRef(cp, alert.Tone_ID, 0, true));

    for (auto& call : cp.RadioSet.OneKey.QuickCalls) {
        if (call.Kind >= 1 && call.Kind <= 3) call.Call_ID = static_cast<int16_t>(CheckQuickCallCodeRef(cp, call));
    }
    Ui().RefreshGrid(ListKind::Channel);
}

void UpdateZoneRefs(Codeplug& cp) {
    auto& option = cp.RadioSet.Option;
    option.Work_Zone1 = static_cast<int16_t>(CheckZoneRef(cp, option.Work_Zone1));

    for (auto& scan : cp.ScanLists) {
        auto& m = scan.Members;
        const int used = UsedMembers(m.cH_Count, m.CH_Index.size());
        for (int j = 0; j < used; ++j) m.Zone_Index[j] = static_cast<int16_t>(FindChannelZone(cp, m.CH_Index[j]));
    }
    bool scanGone = false;
    for (auto& scan : cp.ScanLists) {
        if (!RemoveScanMember(scan, [](int, int zone) { return zone < 0; })) continue;
        // A channel that left the list cannot stay its priority channel.
        CheckScanPriorityRefs(scan);
        scanGone = !IsPresent(scan) || scanGone;
    }

    for (auto& fence : cp.GpsZoneList) {
        if (fence.Zone != kNoZone && FindPresentRecord(cp.ZoneList, fence.Zone) == nullptr) fence.Zone = kNoZone;
    }
    if (scanGone) UpdateScanListRefs(cp);
}

void SwapZoneRefs(Codeplug& cp, int a, int b) {
    if (!cp.ZoneList.Contains(a) || !cp.ZoneList.Contains(b)) return;
    auto& option = cp.RadioSet.Option;
    option.Work_Zone1 = static_cast<int16_t>(SwapIfMatch(option.Work_Zone1, a, b));
    for (auto& scan : cp.ScanLists) {
        for (auto& zone : UsedPart(AsSpan(scan.Members.Zone_Index), scan.Members.cH_Count)) {
            zone = static_cast<int16_t>(SwapIfMatch(zone, a, b));
        }
    }
    // Both indexes lie within the zone list, so the result fits the byte.
    for (auto& fence : cp.GpsZoneList) fence.Zone = static_cast<uint8_t>(SwapIfMatch(fence.Zone, a, b));
}

int CheckQuickCallCodeRef(const Codeplug& cp, const QiuckCall& call) {
    switch (call.Kind) {
        case 1:
            return CheckDTMFCodeRef(cp, call.Call_ID, 1, false);
        case 2:
            return Check2ToneCodeRef(cp, call.Call_ID, 1, false);
        case 3:
            return Check5ToneCodeRef(cp, call.Call_ID, 1, false);
        default:
            return 0;
    }
}

int Check2ToneCodeRef(const Codeplug& cp, int ref, int base, bool useFirst) {
    return CheckCodeRef(cp.RadioSet.Tone2.EncodeList.items, ref, base, useFirst,
                        [](const Tone2Infomation& entry) { return IsPresent(entry); });
}

int Check5ToneCodeRef(const Codeplug& cp, int ref, int base, bool useFirst) {
    return CheckCodeRef(cp.RadioSet.Tone5.Codes.items, ref, base, useFirst,
                        [](const Tone5Infomation& code) { return IsPresent(code); });
}

int CheckDTMFCodeRef(const Codeplug& cp, int ref, int base, bool useFirst) {
    return CheckCodeRef(cp.RadioSet.DTMF.DTMFCodes, ref, base, useFirst,
                        [](const DTMFInfomation& code) { return code.Length > 0; });
}

void RepairPastedChannel(const Codeplug& cp, ChannelData& channel) {
    if (!IsPresent(channel)) return;
    // A contact or radio ID that went hands its channels to the lowest present one.
    if (FindPresentRecord(cp.ContactList, channel.Call_ID) == nullptr) {
        if (const int first = FirstValid(cp.ContactList); first >= 0) channel.Call_ID = first;
    }
    if (FindPresentRecord(cp.RadioIdList, channel.Own_ID) == nullptr) {
        if (const int first = FirstValid(cp.RadioIdList); first >= 0) channel.Own_ID = static_cast<int16_t>(first);
    }
    channel.GroupID = static_cast<int16_t>(CheckGCallRef(cp, channel.GroupID));
    PackChannelScanSlots(cp, channel);
    CheckChannelSignalCodes(cp, channel);
}

void RepairPastedZone(const Codeplug& cp, ZoneData& zone) {
    if (!IsPresent(zone)) return;
    const auto gone = [&](long long channel) { return FindPresentRecord(cp.ChannelList, channel) == nullptr; };
    RemoveMembersIf(zone.Members.CH_Count, AsSpan(zone.Members.Chs), gone);
    if (zone.Members.CH_Count <= 0) {
        zone.Valid = 0;
        return;
    }
    MoveWorkChannels(zone, gone);
}

void RepairPastedScanList(const Codeplug& cp, Scan& scan) {
    if (!IsPresent(scan)) return;
    auto& m = scan.Members;
    const int used = UsedMembers(m.cH_Count, m.CH_Index.size());
    for (int j = 0; j < used; ++j) {
        if (!ZoneHolds(cp, m.Zone_Index[j], m.CH_Index[j])) {
            m.Zone_Index[j] = static_cast<int16_t>(FindChannelZone(cp, m.CH_Index[j]));
        }
    }
    RemoveScanMember(scan, [](int, int zone) { return zone < 0; });
    if (m.cH_Count <= 0) scan.valid = 0;
    CheckScanPriorityRefs(scan);
}

void RepairPastedGroupList(const Codeplug& cp, GCall& list) {
    if (!IsPresent(list)) return;
    RemoveMembersIf(list.G_Count, AsSpan(list.G_List),
                    [&](int32_t contact) { return FindPresentRecord(cp.ContactList, contact) == nullptr; });
    if (list.G_Count <= 0) list.Valid = 0;
}
