#include "list_io/merge/list_merge_kept.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/list_checks.h"
#include "core/record_access.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"
#include "main_window/grid/lookups.h"

namespace {

using K = PortListKind;

bool MatchedByIdentity(const MergeContext& m, PortListKind kind);

std::string NameOfRecord(const SelfCodeData& r) { return r.Name.text(); }
std::string NameOfRecord(const ZoneData& r) { return r.ZoneName.text(); }
std::string NameOfRecord(const Scan& r) { return r.name.text(); }
std::string NameOfRecord(const GCall& r) { return r.G_Name.text(); }

auto& NameFieldOf(ZoneData& r) { return r.ZoneName; }
auto& NameFieldOf(Scan& r) { return r.name; }
auto& NameFieldOf(GCall& r) { return r.G_Name; }

void Note(MergeContext& m, const NotePlace& place, const std::string& problem, const std::string& outcome) {
    if (!place.where.empty()) {
        m.report.Fallback(place.where, problem, outcome);
    } else {
        m.report.Fallback(m.staged, place.kind, place.index, place.code, problem, outcome);
    }
}

// Follows index `o` of `before`'s list: `nameOfO()` names record o, `carrying(lookups, name, out)`
// lists the records that carry what record o carried, `accepted(i)` says whether final record i may be
// used, `nameNow(i)` names it (nothing when it is not present). A reference that named no present
// record stays as it is. The name is made only where the record is looked up by it.
// `sameKey(i)` says whether final record i carries what record o carried besides its name (a
// channel's frequencies, a contact's ID and call type): a record renamed in place is still the same
// record, and its references stay on it, while its list's file gave it its number.
template <class NameOfO, class Carrying, class Accepted, class NameNow, class SameKey>
MergePick Follow(MergeContext& m, int o, bool oWasPresent, K targetKind, int32_t what, NameOfO nameOfO,
                 Carrying carrying, Accepted accepted, NameNow nameNow, SameKey sameKey, int fallback,
                 const NotePlace* place) {
    if (!oWasPresent) return {o, false};
    // The record o is now, wherever it moved: a reference follows it while it carries its key.
    const int known = m.NowOf(targetKind, o);
    if (known >= 0 && accepted(known) && sameKey(known)) return {known, false};
    // Where the records were not matched by name and key, the record of o's number may still be it.
    const int self = known >= 0 || MatchedByIdentity(m, targetKind) ? known : o;
    const std::string name = nameOfO();
    carrying(m.was, name, m.carriedBefore);
    carrying(m.now, name, m.carriedNow);
    const bool selfCarries = self >= 0 && std::binary_search(m.carriedNow.begin(), m.carriedNow.end(), self);
    // A record that carried it already before, other than o, is the target of its own references, so
    // a record renamed in place does not hand its references to another of its old name.
    std::erase_if(m.carriedNow, [&](int i) {
        if (!accepted(i)) return true;
        const int was = m.BeforeOf(targetKind, static_cast<std::size_t>(i));
        return i != self && was >= 0 && std::binary_search(m.carriedBefore.begin(), m.carriedBefore.end(), was);
    });
    // A member whose record is no longer the same and whose name matches nothing is left out: only a
    // single reference keeps its previous target then.
    const bool member = place != nullptr && place->where.empty() && place->kind != K::Channel &&
                        place->code == kMembersColumn;
    const bool selfAccepted = self >= 0 && accepted(self) && !member;
    const MergePick pick = PickCapturedRef(o, self, m.carriedBefore, m.carriedNow, selfAccepted, selfCarries, fallback);
    if (!pick.fellBack || place == nullptr) return pick;
    if (!m.carriedNow.empty()) {
        Note(m, *place, ReportText(report_key::kNoLongerNumberKey, {ListText(what), name, std::to_string(o + 1)}),
             ReportText(report_key::kNumberOfThatNameKey, {std::to_string(pick.index + 1)}));
    } else if (pick.index == self && self >= 0 && nameNow(self).has_value()) {
        Note(m, *place, NoneNamed(what, name),
             ReportText(report_key::kNumberNowNamedKey, {std::to_string(self + 1), nameNow(self).value_or("")}));
    } else if (pick.index < 0) {
        Note(m, *place, NoneNamed(what, name), place->code == kMembersColumn ? LeftOut() : NoneUsed());
    } else {
        // A fallback that names no present record holds none.
        const std::optional<std::string> used = nameNow(pick.index);
        Note(m, *place, NoneNamed(what, name), UsedInstead(what, used.value_or(""), used.has_value()));
    }
    return pick;
}

template <class List>
int FirstPresent(const List& list) {
    for (std::size_t i = 0; i < list.StoredSize(); ++i) {
        if (FindPresentRecord(list, static_cast<long long>(i)) != nullptr) return static_cast<int>(i);
    }
    return -1;
}

template <class List>
bool Present(const List& list, long long i) {
    return FindPresentRecord(list, i) != nullptr;
}

// The name `name()` gives record i of the list, nothing when the record is not present.
template <class List, class Name>
std::optional<std::string> PresentName(const List& list, long long i, Name name) {
    if (!Present(list, i)) return std::nullopt;
    return name();
}

// Whether final channel i has the frequencies channel o of `before` had: the same receive frequency,
// and transmit frequencies whose texts read back the same. Most channels keep their shift and offset,
// and then the texts are the same without making them (barring a shift that makes no number).
bool SameFreqs(const MergeContext& m, int i, int o) {
    const ChannelData* now = FindPresentRecord(m.cp.ChannelList, i);
    const ChannelData* was = FindPresentRecord(m.before.ChannelList, o);
    if (now != nullptr && was != nullptr && now->RX_Fre == was->RX_Fre && now->Dup == was->Dup &&
        now->Offset_Fre == was->Offset_Fre && std::isfinite(GetTxFreq(was->RX_Fre, was->Dup, was->Offset_Fre))) {
        return true;
    }
    return GetChannelRxFreq(m.cp, i) == GetChannelRxFreq(m.before, o) &&
           GetChannelTxFreq(m.cp, i) == GetChannelTxFreq(m.before, o);
}

MergePick Follow(MergeContext& m, int o, ChannelNeed need, int fallback, const NotePlace* place) {
    const ChannelData* old = FindPresentRecord(m.before.ChannelList, o);
    // Made at the first look-up by name.
    std::optional<std::optional<ChannelFreqs>> freqs;
    const auto carrying = [&](MergeLookups& in, std::string_view name, std::vector<int>& out) {
        if (!freqs) {
            freqs.emplace();
            if (m.sameName) *freqs = ChannelFreqs{GetChannelRxFreq(m.before, o), GetChannelTxFreq(m.before, o)};
        }
        in.ChannelsCarrying(name, *freqs, out);
    };
    const auto accepted = [&](int i) {
        const ChannelData* channel = FindPresentRecord(m.cp.ChannelList, i);
        if (channel == nullptr) return false;
        switch (need) {
            case ChannelNeed::Analogue:
                return (channel->Type & 1) == 0;
            case ChannelNeed::Digital:
                return (channel->Type & 1) == 1;
            case ChannelNeed::InSomeZone:
                return m.now.ZoneOfChannel(i) >= 0;
            case ChannelNeed::Any:
                break;
        }
        return true;
    };
    const auto sameKey = [&](int i) { return SameFreqs(m, i, o); };
    return Follow(
        m, o, old != nullptr, K::Channel, report_key::kChannelWord, [&] { return old->Name.text(); }, carrying, accepted,
        [&](int i) { return PresentName(m.cp.ChannelList, i, [&] { return GetChannelName(m.cp, i, ""); }); }, sameKey,
        fallback, place);
}

MergePick FollowContactAt(MergeContext& m, int o, bool groupCallOnly, int fallback, const NotePlace* place) {
    const DigiContactData* old = FindPresentRecord(m.before.ContactList, o);
    const std::optional<int32_t> number = m.sameName && old != nullptr ? std::optional<int32_t>(old->Code) : std::nullopt;
    const auto sameKey = [&](int i) {
        const DigiContactData* now = FindPresentRecord(m.cp.ContactList, i);
        return now != nullptr && old != nullptr && now->Code == old->Code && now->Call_Type == old->Call_Type;
    };
    // A reference stays on its own record, a private call in a group list as well: only a reference
    // that is looked up again takes group calls alone.
    const int known = old != nullptr ? m.NowOf(K::Contact, o) : -1;
    if (known >= 0 && sameKey(known)) return {known, false};
    return Follow(
        m, o, old != nullptr, K::Contact, report_key::kContactWord, [&] { return old->Name.text(); },
        [&](MergeLookups& in, std::string_view name, std::vector<int>& out) { in.ContactsCarrying(name, number, out); },
        [&](int i) {
            const DigiContactData* contact = FindPresentRecord(m.cp.ContactList, i);
            return contact != nullptr && (!groupCallOnly || contact->Call_Type == kGroupCallType);
        },
        [&](int i) { return PresentName(m.cp.ContactList, i, [&] { return GetContactName(m.cp, i); }); }, sameKey,
        fallback, place);
}

// Follows an index of a list found by name alone.
// A list found by name alone has no key: a record that holds all it held but its name is the same.
template <class Record>
bool SameButName(const Record& a, const Record& b);

template <>
bool SameButName(const SelfCodeData& a, const SelfCodeData& b) {
    return a.Code == b.Code;
}

template <class Record>
bool SameButName(const Record& a, const Record& b) {
    // Equal whole, they are equal but for the name as well: most records are, and need no copies.
    if (a == b) return true;
    Record left = a;
    Record right = b;
    NameFieldOf(left) = NameFieldOf(right);
    return left == right;
}

template <class List, class Carrying>
MergePick FollowNamed(MergeContext& m, K targetKind, const List& before, const List& now, int o, int32_t what,
                      Carrying carrying, int fallback, const NotePlace* place) {
    const auto* old = FindPresentRecord(before, o);
    return Follow(
        m, o, old != nullptr, targetKind, what, [&] { return NameOfRecord(*old); }, carrying,
        [&](int i) { return Present(now, i); },
        [&](int i) -> std::optional<std::string> {
            const auto* record = FindPresentRecord(now, i);
            if (record == nullptr) return std::nullopt;
            return NameOfRecord(*record);
        },
        [&](int i) {
            const auto* record = FindPresentRecord(now, i);
            return record != nullptr && old != nullptr && SameButName(*old, *record);
        },
        fallback, place);
}

// What a record of each list found by name alone carries: its name.
constexpr auto kRadioIds = [](MergeLookups& in, std::string_view name, std::vector<int>& out) {
    in.RadioIdsCarrying(name, out);
};
constexpr auto kZones = [](MergeLookups& in, std::string_view name, std::vector<int>& out) {
    in.ZonesCarrying(name, out);
};
constexpr auto kScanLists = [](MergeLookups& in, std::string_view name, std::vector<int>& out) {
    in.ScanListsCarrying(name, out);
};
constexpr auto kGroupLists = [](MergeLookups& in, std::string_view name, std::vector<int>& out) {
    in.GroupListsCarrying(name, out);
};

template <class List, class Carrying>
int PreviousNamed(MergeContext& m, K targetKind, const List& before, const List& now, int o, Carrying carrying) {
    const int index = FollowNamed(m, targetKind, before, now, o, 0, carrying, -1, nullptr).index;
    return Present(now, index) ? index : -1;
}

}  // namespace

MergePick FollowContact(MergeContext& m, int o, bool groupCallOnly, int fallback, const NotePlace& place) {
    return FollowContactAt(m, o, groupCallOnly, fallback, &place);
}

MergePick FollowChannel(MergeContext& m, int o, ChannelNeed need, int fallback, const NotePlace& place) {
    return Follow(m, o, need, fallback, &place);
}

MergePick FollowRadioId(MergeContext& m, int o, int fallback, const NotePlace& place) {
    return FollowNamed(m, K::RadioId, m.before.RadioIdList, m.cp.RadioIdList, o, report_key::kRadioIdWord, kRadioIds, fallback,
                       &place);
}

MergePick FollowZone(MergeContext& m, int o, int fallback, const NotePlace& place) {
    return FollowNamed(m, K::Zone, m.before.ZoneList, m.cp.ZoneList, o, report_key::kZoneWord, kZones, fallback, &place);
}

MergePick FollowScanList(MergeContext& m, int o, int fallback, const NotePlace& place) {
    return FollowNamed(m, K::ScanList, m.before.ScanLists, m.cp.ScanLists, o, report_key::kScanListWord, kScanLists, fallback,
                       &place);
}

MergePick FollowGroupList(MergeContext& m, int o, int fallback, const NotePlace& place) {
    return FollowNamed(m, K::GroupCall, m.before.GroupCallList, m.cp.GroupCallList, o, report_key::kGroupListWord, kGroupLists,
                       fallback, &place);
}

int PreviousChannel(MergeContext& m, int o) {
    const int index = Follow(m, o, ChannelNeed::Any, -1, nullptr).index;
    return Present(m.cp.ChannelList, index) ? index : -1;
}

int PreviousContact(MergeContext& m, int o, bool groupCallOnly) {
    const int index = FollowContactAt(m, o, groupCallOnly, -1, nullptr).index;
    return Present(m.cp.ContactList, index) ? index : -1;
}

int PreviousRadioId(MergeContext& m, int o) {
    return PreviousNamed(m, K::RadioId, m.before.RadioIdList, m.cp.RadioIdList, o, kRadioIds);
}

int PreviousGroupList(MergeContext& m, int o) {
    return PreviousNamed(m, K::GroupCall, m.before.GroupCallList, m.cp.GroupCallList, o, kGroupLists);
}

int PreviousZone(MergeContext& m, int o) {
    return PreviousNamed(m, K::Zone, m.before.ZoneList, m.cp.ZoneList, o, kZones);
}

int PreviousScanList(MergeContext& m, int o) {
    return PreviousNamed(m, K::ScanList, m.before.ScanLists, m.cp.ScanLists, o, kScanLists);
}

int FirstPresentContact(const Codeplug& cp) { return FirstPresent(cp.ContactList); }

// Staged lists whose records were not matched by name and key stand on their numbers: a record is the
// one of before of its number, and the same record while its line gave that number.
namespace {

bool MatchedByIdentity(const MergeContext& m, PortListKind kind) {
    return m.Imported(kind) && m.staged.Origins[static_cast<std::size_t>(kind)].IdentitiesKnown();
}

}  // namespace

int MergeContext::BeforeOf(PortListKind kind, std::size_t i) const {
    if (!MatchedByIdentity(*this, kind)) return static_cast<int>(i);
    return staged.Origins[static_cast<std::size_t>(kind)].Previous(i);
}

int MergeContext::NowOf(PortListKind kind, int o) const {
    if (!Imported(kind)) return o;
    if (!MatchedByIdentity(*this, kind)) {
        return o >= 0 && staged.Origins[static_cast<std::size_t>(kind)].NumberGiven(static_cast<std::size_t>(o)) ? o : -1;
    }
    const auto& map = nowOf[static_cast<std::size_t>(kind)];
    if (o < 0 || static_cast<std::size_t>(o) >= map.size()) return -1;
    return map[static_cast<std::size_t>(o)];
}

void MapRecordIdentities(MergeContext& m) {
    for (int k = 0; k < kPortListKindCount; ++k) {
        const auto kind = static_cast<K>(k);
        auto& map = m.nowOf[static_cast<std::size_t>(k)];
        map.clear();
        if (!MatchedByIdentity(m, kind)) continue;
        const int32_t capacity = GetListCapacity(kind);
        if (capacity <= 0) continue;
        map.assign(static_cast<std::size_t>(capacity), -1);
        for (std::size_t i = 0; i < map.size(); ++i) {
            const int was = m.BeforeOf(kind, i);
            if (was >= 0 && static_cast<std::size_t>(was) < map.size()) map[static_cast<std::size_t>(was)] = static_cast<int>(i);
        }
    }
}

int FirstPresentRadioId(const Codeplug& cp) { return FirstPresent(cp.RadioIdList); }

int FirstPresentChannel(const Codeplug& cp, ChannelNeed need) {
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        const ChannelData& channel = cp.ChannelList[i];
        if (!IsPresent(channel)) continue;
        if (need == ChannelNeed::Digital && (channel.Type & 1) != 1) continue;
        if (need == ChannelNeed::Analogue && (channel.Type & 1) != 0) continue;
        return static_cast<int>(i);
    }
    return -1;
}

void FollowScanSlots(MergeContext& m, std::size_t i, ChannelData& channel) {
    const ChannelData* old = FindPresentRecord(m.before.ChannelList, m.BeforeOf(PortListKind::Channel, i));
    if (old == nullptr) return;
    channel.ScanListSlot = old->ScanListSlot;
    if (!m.Imported(K::ScanList)) return;
    bool leftOut = false;
    auto& slots = channel.ScanListSlot;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        if (slots[j] == kNoScanList) continue;
        const NotePlace place{K::Channel, i, kChScanListColumn, {}};
        const MergePick pick = FollowScanList(m, slots[j], -1, place);
        const bool taken = pick.index >= 0 && std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(j),
                                                        pick.index) != slots.begin() + static_cast<std::ptrdiff_t>(j);
        if (pick.index < 0 || pick.index >= kNoScanList || taken) {
            slots[j] = kNoScanList;
            leftOut = true;
        } else {
            slots[j] = static_cast<uint8_t>(pick.index);
        }
    }
    if (leftOut) std::stable_partition(slots.begin(), slots.end(), [](uint8_t s) { return s != kNoScanList; });
}

void FollowKeptChannels(MergeContext& m) {
    if (m.Imported(K::Channel)) return;
    const bool contacts = m.Imported(K::Contact);
    const bool ids = m.Imported(K::RadioId);
    const bool groups = m.Imported(K::GroupCall);
    if (!contacts && !ids && !groups && !m.Imported(K::ScanList)) return;
    const int firstContact = std::max(FirstPresentContact(m.cp), 0);
    const int firstId = std::max(FirstPresentRadioId(m.cp), 0);
    for (std::size_t i = 0; i < m.cp.ChannelList.size(); ++i) {
        ChannelData& channel = m.cp.ChannelList[i];
        if (!IsPresent(channel)) continue;
        if (contacts) {
            channel.Call_ID = FollowContact(m, channel.Call_ID, false, firstContact, {K::Channel, i, kChContactColumn, {}})
                                  .index;
        }
        if (ids) {
            channel.Own_ID = static_cast<int16_t>(
                FollowRadioId(m, channel.Own_ID, firstId, {K::Channel, i, kChRadioIdColumn, {}}).index);
        }
        if (groups && channel.GroupID > 0) {
            const MergePick pick = FollowGroupList(m, channel.GroupID - 1, -1, {K::Channel, i, kChGroupColumn, {}});
            channel.GroupID = static_cast<int16_t>(pick.index + 1);
        }
        FollowScanSlots(m, i, channel);
    }
}

bool FollowZoneMembers(MergeContext& m, std::size_t z, ZoneData& zone) {
    const int count = UsedMembers(zone.Members.CH_Count, zone.Members.Chs.size());
    int found = 0;
    for (int k = 0; k < count; ++k) {
        int16_t& member = zone.Members.Chs[static_cast<std::size_t>(k)];
        const MergePick pick = FollowChannel(m, member, ChannelNeed::Any, -1, {K::Zone, z, kMembersColumn, {}});
        member = static_cast<int16_t>(pick.index);
        if (Present(m.cp.ChannelList, member)) ++found;
    }
    return found > 0;
}

void FollowKeptZones(MergeContext& m) {
    if (m.Imported(K::Zone) || !m.Imported(K::Channel)) return;
    for (std::size_t z = 0; z < m.cp.ZoneList.size(); ++z) {
        ZoneData& zone = m.cp.ZoneList[z];
        if (!IsPresent(zone)) continue;
        if (!FollowZoneMembers(m, z, zone)) {
            zone.Valid = 0;
            continue;
        }
        int16_t* work[] = {&zone.CurWorkCH, &zone.CurWorkCH_Sub};
        for (std::size_t w = 0; w < 2; ++w) {
            const auto code = static_cast<int16_t>(kZoneWorkColumn + w);
            *work[w] = static_cast<int16_t>(FollowChannel(m, *work[w], ChannelNeed::Any, 0, {K::Zone, z, code, {}}).index);
        }
    }
}

bool FollowScanMembers(MergeContext& m, std::size_t s, Scan& scan) {
    const bool channels = m.Imported(K::Channel);
    const bool zones = m.Imported(K::Zone);
    auto& members = scan.Members;
    const int count = UsedMembers(members.cH_Count, members.CH_Index.size());
    int found = 0;
    for (int k = 0; k < count; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const int o = members.CH_Index[slot];
        if (!Present(m.before.ChannelList, o)) continue;
        // Channels not imported keep their indexes: a member leaves only when no zone holds it.
        MergePick pick{o, false};
        if (channels) {
            pick = FollowChannel(m, o, ChannelNeed::InSomeZone, -1, {K::ScanList, s, kMembersColumn, {}});
        } else if (m.now.ZoneOfChannel(o) < 0) {
            m.report.Fallback(m.staged, K::ScanList, s, kMembersColumn,
                              ReportText(report_key::kInNoZoneKey, {GetChannelName(m.cp, o, "")}), LeftOut());
            pick.index = -1;
        }
        members.CH_Index[slot] = static_cast<int16_t>(pick.index);
        if (pick.index < 0) {
            members.Zone_Index[slot] = -1;
            continue;
        }
        ++found;
        // The member's zone stays where that zone (the same one, by name, when zones were imported)
        // still holds the channel; else the first zone holding it.
        const int oldZone = members.Zone_Index[slot];
        const ZoneData* zone = FindPresentRecord(m.cp.ZoneList, oldZone);
        const bool same = zone != nullptr && (!zones || PreviousZone(m, oldZone) == oldZone);
        const auto held = zone != nullptr ? std::span(zone->Members.Chs).first(static_cast<std::size_t>(
                                                UsedMembers(zone->Members.CH_Count, zone->Members.Chs.size())))
                                          : std::span<const int16_t>();
        if (!same || std::find(held.begin(), held.end(), pick.index) == held.end()) {
            members.Zone_Index[slot] = static_cast<int16_t>(m.now.ZoneOfChannel(pick.index));
        }
    }
    return found > 0 || count == 0;
}

void FollowKeptScanLists(MergeContext& m) {
    const bool channels = m.Imported(K::Channel);
    const bool zones = m.Imported(K::Zone);
    if (m.Imported(K::ScanList) || (!channels && !zones)) return;
    const int firstChannel = m.sameName ? -1 : FirstPresentChannel(m.cp, ChannelNeed::Any);
    for (std::size_t s = 0; s < m.cp.ScanLists.size(); ++s) {
        Scan& scan = m.cp.ScanLists[s];
        if (!IsPresent(scan)) continue;
        if (!FollowScanMembers(m, s, scan)) {
            scan.valid = 0;
            continue;
        }
        if (!channels) continue;
        int16_t* priority[] = {&scan.Timing.Scn_PriorityCH1, &scan.Timing.Scn_PriorityCH2};
        for (std::size_t p = 0; p < 2; ++p) {
            if (*priority[p] < 2) continue;
            const auto code = static_cast<int16_t>(kScanPriorityColumn + p);
            const MergePick pick = FollowChannel(m, *priority[p] - 2, ChannelNeed::Any, firstChannel, {K::ScanList, s, code, {}});
            *priority[p] = static_cast<int16_t>(pick.index >= 0 ? pick.index + 2 : 0);
        }
    }
}

bool FollowGroupMembers(MergeContext& m, std::size_t g, GCall& group) {
    const int count = UsedMembers(group.G_Count, group.G_List.size());
    bool leftOut = false;
    for (int k = 0; k < count; ++k) {
        int32_t& member = group.G_List[static_cast<std::size_t>(k)];
        const MergePick pick = FollowContact(m, member, true, -1, {K::GroupCall, g, kMembersColumn, {}});
        leftOut = leftOut || (pick.index < 0 && member >= 0);
        member = pick.index;
    }
    if (leftOut) PackMemberList(group.G_Count, std::span(group.G_List));
    return group.G_Count > 0;
}

void FollowKeptGroupLists(MergeContext& m) {
    if (m.Imported(K::GroupCall) || !m.Imported(K::Contact)) return;
    for (std::size_t g = 0; g < m.cp.GroupCallList.StoredSize(); ++g) {
        if (!Present(m.cp.GroupCallList, static_cast<long long>(g))) continue;
        FollowGroupMembers(m, g, m.cp.GroupCallList[g]);
    }
}

void FollowKeptOneTouch(MergeContext& m) {
    if (m.Imported(K::OneTouch) || !m.Imported(K::Contact)) return;
    constexpr int16_t kContactTarget = 2;
    const int firstContact = std::max(FirstPresentContact(m.cp), 0);
    auto& entries = m.cp.RadioSet.OneKey.OneKeyList;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        OneKey& entry = entries[e];
        if (entry.CallAttr != kContactTarget || entry.CallList <= 0) continue;
        const NotePlace place{K::OneTouch, e, kOneTouchTargetColumn, {}};
        entry.CallList = FollowContact(m, entry.CallList - 1, false, firstContact, place).index + 1;
    }
}

namespace {

// A 1-based channel number (0 none) followed into the final channels; none when its channel is gone.
int16_t FollowChannelNumber(MergeContext& m, int16_t number, const NotePlace& place) {
    if (number <= 0) return number;
    const MergePick pick = FollowChannel(m, number - 1, ChannelNeed::Any, -1, place);
    return static_cast<int16_t>(pick.index >= 0 ? pick.index + 1 : 0);
}

// The channels the optional settings and the APRS settings send their reports on. An APRS cell the
// file changed gives the channel's number in the final list.
void FollowReportChannels(MergeContext& m) {
    auto& option = m.cp.RadioSet.Option;
    const std::string options = ListText(report_key::kOptionalSettingsKey);
    const NotePlace optionPlace{K::Channel, 0, 0, options};
    for (int16_t* channel : {&option.UserRecordUpDateCH, &option.MsgUpDateCH, &option.GpsUpDateChan}) {
        *channel = FollowChannelNumber(m, *channel, optionPlace);
    }
    constexpr int16_t kFirstAprsChannelColumn = 12;  // then each slot's, every other column
    const StagedFileOrigin& aprsFile = m.staged.Origins[static_cast<std::size_t>(K::Aprs)];
    auto& channels = m.cp.AprsInfo.DigiUpChan;
    for (std::size_t k = 0; k < channels.size(); ++k) {
        const auto code = static_cast<int16_t>(kFirstAprsChannelColumn + 2 * k);
        if (m.Imported(K::Aprs) && !aprsFile.KeepsPrevious(0, code)) continue;
        channels[k] = FollowChannelNumber(m, channels[k], {K::Aprs, 0, code, {}});
    }
}

// The zone each position-based zone switches to (0-based, 255 none). A cell the file changed gives the
// zone's number in the final list.
void FollowGeofenceZones(MergeContext& m) {
    constexpr int16_t kZoneColumn = 2;
    constexpr uint8_t kNoZone = 255;
    const StagedFileOrigin& file = m.staged.Origins[static_cast<std::size_t>(K::GpsZone)];
    for (std::size_t z = 0; z < m.cp.GpsZoneList.StoredSize(); ++z) {
        GpsZoneRec& entry = m.cp.GpsZoneList[z];
        if (entry.Zone == kNoZone) continue;
        if (m.Imported(K::GpsZone) && !file.KeepsPrevious(z, kZoneColumn)) continue;
        const MergePick pick = FollowZone(m, entry.Zone, -1, {K::GpsZone, z, kZoneColumn, {}});
        entry.Zone = pick.index >= 0 && pick.index < kNoZone ? static_cast<uint8_t>(pick.index) : kNoZone;
    }
}

}  // namespace

void FollowKeptSettings(MergeContext& m) {
    if (m.Imported(K::Channel)) {
        auto& alert = m.cp.RadioSet.Alert;
        const std::string alarm = ListText(report_key::kAlarmSettingsKey);
        const NotePlace place{K::Channel, 0, 0, alarm};
        // Each alarm channel stays of its type; one that was not of it (the defaults point both at
        // channel 1) is followed as any channel, so an unchanged import leaves it.
        const auto need = [&](int16_t chan, ChannelNeed type) {
            const ChannelData* was = FindPresentRecord(m.before.ChannelList, chan);
            const int digital = type == ChannelNeed::Digital ? 1 : 0;
            return was == nullptr || (was->Type & 1) == digital ? type : ChannelNeed::Any;
        };
        const int firstAnalogue = std::max(FirstPresentChannel(m.cp, ChannelNeed::Analogue), 0);
        const int firstDigital = std::max(FirstPresentChannel(m.cp, ChannelNeed::Digital), 0);
        alert.AnaChan = static_cast<int16_t>(
            FollowChannel(m, alert.AnaChan, need(alert.AnaChan, ChannelNeed::Analogue), firstAnalogue, place).index);
        alert.DigiChan = static_cast<int16_t>(
            FollowChannel(m, alert.DigiChan, need(alert.DigiChan, ChannelNeed::Digital), firstDigital, place).index);
    }
    if (m.Imported(K::Channel)) FollowReportChannels(m);
    if (m.Imported(K::Zone)) FollowGeofenceZones(m);
    if (m.Imported(K::Zone)) {
        auto& option = m.cp.RadioSet.Option;
        const std::string options = ListText(report_key::kOptionalSettingsKey);
        const NotePlace place{K::Zone, 0, 0, options};
        option.Work_Zone1 = static_cast<int16_t>(FollowZone(m, option.Work_Zone1, 0, place).index);
    }
}
