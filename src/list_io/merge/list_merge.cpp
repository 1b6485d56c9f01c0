#include "list_io/merge/list_merge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/fixed_text.h"
#include "core/list_checks.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/columns/one_touch_list_columns.h"
#include "list_io/merge/list_merge_code_refs.h"
#include "list_io/merge/list_merge_index.h"
#include "list_io/merge/list_merge_kept.h"
#include "list_io/merge/list_merge_lookups.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"
#include "main_window/grid/lookups.h"

namespace {

using K = PortListKind;

constexpr int32_t kNoneKey = 30350;
// What the channel file's group-list column holds for a channel without a group list.
constexpr int16_t kQuickCallTarget = 1;
constexpr int16_t kContactTarget = 2;

std::size_t At(K kind) { return static_cast<std::size_t>(kind); }

// A text the kind's file writes in place of a name ("none", the selected channel): in the language the
// file was read in, so that a record named as another language's text is still found by its name.
std::string FileText(const MergeContext& m, K kind, int32_t key) {
    return ListTextIn(m.staged.Origins[At(kind)].language, key);
}

// Whether imported record `index` keeps, for the column code, the reference its record of before held:
// the line is that record, and the cell, and the call IDs or frequencies beside a name, read as the
// export wrote them, or the header did not carry them. Where names may repeat, an edited key beside an
// unchanged name is a change of the reference, looked up by the name and that key; without the option
// the export writes no keys, and a file's key columns are passed over.
bool KeepsUncarried(const MergeContext& m, K kind, std::size_t index, int16_t code) {
    const StagedFileOrigin& origin = m.staged.Origins[At(kind)];
    if (!origin.KeepsPrevious(index, code)) return false;
    if (!m.sameName) return true;
    const ReferenceColumn* column = FindReferenceColumn(kind, code);
    if (column == nullptr) return true;
    for (int16_t key = column->keys.first; key <= column->keys.last; ++key) {
        if (!origin.KeepsPrevious(index, key)) return false;
    }
    return true;
}

// The merge's look-ups may take the names the conflict check learned of the staged contacts only when
// the file gave every contact its name: a numbered line of a file without the name column keeps the
// name of before.
bool ContactNamesKept(const StagedLists& staged) {
    const ColumnMap& columns = staged.Origins[At(K::Contact)].columns;
    const auto has = [&](int16_t c) { return std::find(columns.begin(), columns.end(), c) != columns.end(); };
    return staged.ListImported[At(K::Contact)] && has(kRecordNumberColumn) && !has(kContactNameColumn);
}

bool Holds(std::span<const int> records, int record) {
    return std::find(records.begin(), records.end(), record) != records.end();
}

// What the notes of a reference column name: the records of its target.
int32_t TargetWord(K kind, int16_t code) {
    const ReferenceColumn* column = FindReferenceColumn(kind, code);
    switch (column != nullptr ? column->target : RefTarget::Code) {
        case RefTarget::Channel:
            return report_key::kChannelWord;
        case RefTarget::MemberChannel:
            return report_key::kMemberChannelWord;
        case RefTarget::Contact:
            return report_key::kContactWord;
        case RefTarget::GroupCallContact:
            return report_key::kGroupCallContactWord;
        case RefTarget::RadioId:
            return report_key::kRadioIdWord;
        case RefTarget::Zone:
            return report_key::kZoneWord;
        case RefTarget::ScanList:
            return report_key::kScanListWord;
        case RefTarget::GroupList:
            return report_key::kGroupListWord;
        case RefTarget::RoamingChannel:
            return report_key::kRoamingChannelWord;
        case RefTarget::Code:
            break;
    }
    return 0;
}

// The note of a member name whose every record of that name another member took.
void NoteAllTaken(MergeReport& report, const StagedLists& staged, K kind, std::size_t index, int16_t code,
                  std::string_view name) {
    report.Fallback(staged, kind, index, code,
                    ReportText(report_key::kSeveralCarryKey, {ListText(TargetWord(kind, code)), name}), LeftOut());
}

// Notes, once for the list, that a name of the file matched several records.
void NoteSeveral(MergeReport& report, const StagedLists& staged, K kind, std::size_t index, int16_t code,
                 std::string_view name) {
    report.Fallback(staged, kind, index, code,
                    ReportText(report_key::kSeveralCarryKey, {ListText(TargetWord(kind, code)), name}),
                    ListText(report_key::kEachTakesItsOwnKey));
}

void NoteSeveral(MergeContext& m, K kind, std::size_t index, int16_t code, std::string_view name) {
    if (m.severalNoted[At(kind)]) return;
    m.severalNoted[At(kind)] = true;
    NoteSeveral(m.report, m.staged, kind, index, code, name);
}

// The outcome of a single reference of the file that matched nothing and kept the previous target.
std::string KeptPrevious(int32_t what, std::string_view name) {
    return ReportText(report_key::kKeptPreviousKey, {ListText(what), name});
}

// A number or the frequencies a file gives beside a name tell records of that name apart, whatever the
// duplicate-name option (a file carries them only with it on).
std::optional<int32_t> NumberWhen(bool /*sameName*/, int32_t number) {
    if (number <= 0) return std::nullopt;
    return number;
}

std::optional<ChannelFreqs> FreqsGiven(bool /*sameName*/, double rx, double tx) {
    if (rx <= 0 || tx <= 0) return std::nullopt;
    return ChannelFreqs{rx, tx};
}

// The scan-list slots from the names of a changed cell: each name takes a list of that name, first
// those the channel was in, packed from slot 0; the rest none.
void ResolveScanSlots(MergeContext& m, std::size_t i, const ChannelData* old) {
    std::vector<int> previous;
    if (old != nullptr) {
        for (const uint8_t slot : old->ScanListSlot) {
            if (slot != kNoScanList) previous.push_back(PreviousScanList(m, slot));
        }
    }
    std::array<uint8_t, kChannelScanSlots> slots{};
    slots.fill(kNoScanList);
    ReferencePicker picker(K::Channel, kChScanListColumn);
    for (const auto& name : m.staged.StagedChScanNames[i]) {
        const std::string_view text = CutNullView(name);
        if (text.empty()) continue;
        m.now.ScanListsCarrying(text, m.carriedNow);
        std::erase_if(m.carriedNow, [](int s) { return s >= kNoScanList; });
        if (m.carriedNow.empty()) {
            m.report.LeftOutNoneNamed(m.staged, K::Channel, i, kChScanListColumn,
                                      TargetWord(K::Channel, kChScanListColumn), text);
            continue;
        }
        const int picked = picker.Pick(m.carriedNow, previous);
        if (picked < 0) {
            NoteAllTaken(m.report, m.staged, K::Channel, i, kChScanListColumn, text);
            continue;
        }
        if (m.carriedNow.size() > 1 && !Holds(previous, picked)) {
            NoteSeveral(m, K::Channel, i, kChScanListColumn, text);
        }
        slots[picker.count() - 1] = static_cast<uint8_t>(picked);
    }
    m.cp.ChannelList[i].ScanListSlot = slots;
}

// A single reference the file gives for record `index`: `carriers` the records it matches, `previous`
// what the record held before (-1 none). Returns -1 when it matched nothing and there was nothing before.
int PickGiven(MergeContext& m, K kind, std::size_t index, int16_t code, std::string_view name,
              std::span<const int> carriers, int previous, const std::string& previousName) {
    if (!carriers.empty()) {
        const int one[] = {previous};
        const int picked = ReferencePicker(kind, code).Pick(carriers, one);
        if (carriers.size() > 1 && picked != previous) NoteSeveral(m, kind, index, code, name);
        return picked;
    }
    if (previous < 0) return -1;
    const int32_t what = TargetWord(kind, code);
    m.report.Fallback(m.staged, kind, index, code, NoneNamed(what, name), KeptPrevious(what, previousName));
    return previous;
}

// PickGiven, else `first` (the first present record, or 0 when none is present) with a note.
template <class NameOf>
int PickGivenOrFirst(MergeContext& m, K kind, std::size_t index, int16_t code, std::string_view name,
                     std::span<const int> carriers, int previous, int first, bool firstPresent, NameOf nameOf) {
    const int picked = PickGiven(m, kind, index, code, name, carriers, previous, nameOf(previous));
    if (picked >= 0) return picked;
    const int32_t what = TargetWord(kind, code);
    m.report.Fallback(m.staged, kind, index, code, NoneNamed(what, name), UsedInstead(what, nameOf(first), firstPresent));
    return first;
}

int32_t ResolveContact(MergeContext& m, std::size_t i, const ChannelData* old, int firstContact) {
    const K kind = K::Channel;
    if (old != nullptr && KeepsUncarried(m, kind, i, kChContactColumn)) {
        return FollowContact(m, old->Call_ID, false, firstContact, {kind, i, kChContactColumn, {}}).index;
    }
    const std::string_view name = CutNullView(m.staged.StagedChContactName[i]);
    if (name.empty()) return firstContact;
    m.now.ContactsCarrying(name, NumberWhen(m.sameName, m.staged.StagedChContactNo[i]), m.carriedNow);
    const std::vector<int> carriers = m.carriedNow;
    const int previous = old != nullptr ? PreviousContact(m, old->Call_ID, false) : -1;
    const bool present = FindPresentRecord(m.cp.ContactList, firstContact) != nullptr;
    return PickGivenOrFirst(m, kind, i, kChContactColumn, name, carriers, previous, firstContact, present,
                            [&](int c) { return GetContactName(m.cp, c); });
}

int ResolveRadioId(MergeContext& m, std::size_t i, const ChannelData* old, int firstId) {
    const K kind = K::Channel;
    if (old != nullptr && KeepsUncarried(m, kind, i, kChRadioIdColumn)) {
        return FollowRadioId(m, old->Own_ID, firstId, {kind, i, kChRadioIdColumn, {}}).index;
    }
    const std::string_view name = CutNullView(m.staged.StagedChRadioIdName[i]);
    if (name.empty()) return firstId;
    m.now.RadioIdsCarrying(name, m.carriedNow);
    const std::vector<int> carriers = m.carriedNow;
    const int previous = old != nullptr ? PreviousRadioId(m, old->Own_ID) : -1;
    const bool present = FindPresentRecord(m.cp.RadioIdList, firstId) != nullptr;
    return PickGivenOrFirst(m, kind, i, kChRadioIdColumn, name, carriers, previous, firstId, present,
                            [&](int r) { return GetPersonName(m.cp, r); });
}

// The 1-based group list, 0 none.
int ResolveGroupList(MergeContext& m, std::size_t i, const ChannelData* old) {
    const K kind = K::Channel;
    if (old != nullptr && KeepsUncarried(m, kind, i, kChGroupColumn)) {
        if (old->GroupID <= 0) return old->GroupID;
        return FollowGroupList(m, old->GroupID - 1, -1, {kind, i, kChGroupColumn, {}}).index + 1;
    }
    const std::string_view name = CutNullView(m.staged.StagedChGroupName[i]);
    // The export writes the none text for a channel without a group list: no list of that name is
    // what it says, so it is not noted (a list that is named so is still found).
    m.now.GroupListsCarrying(name, m.carriedNow);
    if (name.empty() || (m.carriedNow.empty() && name == CutNullStr(FileText(m, kind, kNoGroupListKey)))) return 0;
    const std::vector<int> carriers = m.carriedNow;
    const int previous = old != nullptr && old->GroupID > 0 ? PreviousGroupList(m, old->GroupID - 1) : -1;
    const int picked =
        PickGiven(m, kind, i, kChGroupColumn, name, carriers, previous, GetGCallName(m.cp, previous + 1));
    if (picked >= 0) return picked + 1;
    m.report.Fallback(m.staged, kind, i, kChGroupColumn, NoneNamed(TargetWord(kind, kChGroupColumn), name), NoneUsed());
    return 0;
}

void ResolveChannels(MergeContext& m) {
    Codeplug& cp = m.cp;
    const int firstContact = std::max(FirstPresentContact(cp), 0);
    const int firstId = std::max(FirstPresentRadioId(cp), 0);
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        if (!IsPresent(cp.ChannelList[i])) continue;
        const ChannelData* old = FindPresentRecord(m.before.ChannelList, m.BeforeOf(K::Channel, i));
        const int32_t contact = ResolveContact(m, i, old, firstContact);
        const int radioId = ResolveRadioId(m, i, old, firstId);
        const int group = ResolveGroupList(m, i, old);
        ChannelData& channel = cp.ChannelList[i];
        channel.Call_ID = contact;
        channel.Own_ID = static_cast<int16_t>(radioId);
        channel.GroupID = static_cast<int16_t>(group);
        if (KeepsUncarried(m, K::Channel, i, kChScanListColumn)) {
            FollowScanSlots(m, i, channel);
        } else if (m.staged.StagedChScanNamesGiven[i]) {
            ResolveScanSlots(m, i, old);
        }
    }
}

// The channels record `old` (of `before`) held, in their places, as they stand in the final lists
// (-1 where one is gone).
template <class Members>
std::vector<int> PreviousMembers(MergeContext& m, const Members& members, long long count) {
    std::vector<int> previous;
    const int used = UsedMembers(count, members.size());
    for (int k = 0; k < used; ++k) previous.push_back(PreviousChannel(m, members[static_cast<std::size_t>(k)]));
    return previous;
}

// A zone's work channel from the name the file gives: among the zone's members.
int ResolveWorkChannel(MergeContext& m, std::size_t z, std::size_t w, const ZoneData* old) {
    const ZoneChannelRefs& refs = m.staged.StagedZoneRefs[z];
    const auto code = static_cast<int16_t>(kZoneWorkColumn + w);
    const int16_t oldWork = old == nullptr ? int16_t{-1} : (w == 0 ? old->CurWorkCH : old->CurWorkCH_Sub);
    if (old != nullptr && KeepsUncarried(m, K::Zone, z, code)) {
        return FollowChannel(m, oldWork, ChannelNeed::Any, 0, {K::Zone, z, code, {}}).index;
    }
    const std::string name = CutNullStr(refs.singleNames[w]);
    if (name.empty()) return 0;
    const int previous = old != nullptr ? PreviousChannel(m, oldWork) : -1;
    const ZoneData& zone = m.cp.ZoneList[z];
    m.now.ChannelsCarrying(name, FreqsGiven(m.sameName, refs.singleRx[w], refs.singleTx[w]), m.carriedNow);
    std::vector<int> carriers;
    const auto members = std::span(zone.Members.Chs).first(
        static_cast<std::size_t>(UsedMembers(zone.Members.CH_Count, zone.Members.Chs.size())));
    for (const int c : m.carriedNow) {
        if (std::find(members.begin(), members.end(), c) != members.end()) carriers.push_back(c);
    }
    // A work channel outside the members that still carries the name stays as it was, unnoted.
    if (carriers.empty() && Holds(m.carriedNow, previous)) return previous;
    const int picked = PickGiven(m, K::Zone, z, code, name, carriers, previous, GetChannelName(m.cp, previous, ""));
    if (picked >= 0) return picked;
    m.report.Fallback(
        m.staged, K::Zone, z, code, NoneNamed(TargetWord(K::Zone, code), name),
        UsedInstead(report_key::kChannelWord, GetChannelName(m.cp, 0, ""), IsPresent(m.cp.ChannelList[0])));
    return 0;
}

void ResolveZones(MergeContext& m) {
    Codeplug& cp = m.cp;
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        if (!IsPresent(cp.ZoneList[z])) continue;
        const ZoneChannelRefs& refs = m.staged.StagedZoneRefs[z];
        const ZoneData* old = FindPresentRecord(m.before.ZoneList, m.BeforeOf(K::Zone, z));
        if (old != nullptr && KeepsUncarried(m, K::Zone, z, kMembersColumn)) {
            ZoneData& zone = cp.ZoneList[z];
            zone.Members = old->Members;
            if (!FollowZoneMembers(m, z, zone)) {
                zone.Valid = 0;
                continue;
            }
            zone.CurWorkCH = static_cast<int16_t>(ResolveWorkChannel(m, z, 0, old));
            zone.CurWorkCH_Sub = static_cast<int16_t>(ResolveWorkChannel(m, z, 1, old));
            continue;
        }
        const std::vector<int> previous =
            old != nullptr ? PreviousMembers(m, old->Members.Chs, old->Members.CH_Count) : std::vector<int>();
        std::array<int16_t, 16> members{};
        members.fill(-1);
        ReferencePicker picker(K::Zone, kMembersColumn);
        for (std::size_t k = 0; k < refs.memberNames.size(); ++k) {
            const std::string_view name = CutNullView(refs.memberNames[k]);
            if (name.empty()) continue;
            m.now.ChannelsCarrying(name, FreqsGiven(m.sameName, refs.memberRx[k], refs.memberTx[k]), m.carriedNow);
            if (m.carriedNow.empty()) {
                m.report.LeftOutNoneNamed(m.staged, K::Zone, z, kMembersColumn, TargetWord(K::Zone, kMembersColumn),
                                          name);
                continue;
            }
            const int channel = picker.Pick(m.carriedNow, previous);
            if (channel < 0) {
                NoteAllTaken(m.report, m.staged, K::Zone, z, kMembersColumn, name);
                continue;
            }
            if (m.carriedNow.size() > 1 && !Holds(previous, channel)) {
                NoteSeveral(m, K::Zone, z, kMembersColumn, name);
            }
            members[picker.count() - 1] = static_cast<int16_t>(channel);
        }
        ZoneData& zone = cp.ZoneList[z];
        if (picker.count() == 0) {
            zone.Valid = 0;
            continue;
        }
        zone.Members.Chs = members;
        zone.Members.CH_Count = static_cast<int16_t>(picker.count());
        zone.CurWorkCH = static_cast<int16_t>(ResolveWorkChannel(m, z, 0, old));
        zone.CurWorkCH_Sub = static_cast<int16_t>(ResolveWorkChannel(m, z, 1, old));
    }
}

// The texts of the two channel choices that are not channels ("none" and the selected channel), read
// once: each lookup otherwise reads the language file. The report names them in the user's language;
// the file's cells write them in the file's.
struct ChoiceTexts {
    explicit ChoiceTexts(const MergeContext& m)
        : none(GetChSelectText(m.cp, 0, "")),
          selected(GetChSelectText(m.cp, 1, "")),
          fileNone(FileText(m, K::ScanList, kNoPriorityChannelKey)),
          fileSelected(FileText(m, K::ScanList, kSelectedChannelKey)) {}

    std::string none;
    std::string selected;
    std::string fileNone;
    std::string fileSelected;

    std::string Of(const Codeplug& cp, int choice) const {
        if (choice == 0) return none;
        if (choice == 1) return selected;
        return GetChSelectText(cp, choice, "");
    }
};

// A priority channel of an imported scan list: from the file's cell, or the list's own of before when
// the header did not carry the column.
int16_t ResolvePriorityOf(MergeContext& m, const ChoiceTexts& choices, std::size_t s, std::size_t p,
                          const Scan* old) {
    const auto code = static_cast<int16_t>(kScanPriorityColumn + p);
    if (old != nullptr && KeepsUncarried(m, K::ScanList, s, code)) {
        const int16_t value = p == 0 ? old->Timing.Scn_PriorityCH1 : old->Timing.Scn_PriorityCH2;
        if (value < 2) return value;
        const int fallback = m.sameName ? -1 : FirstPresentChannel(m.cp, ChannelNeed::Any);
        const int channel = FollowChannel(m, value - 2, ChannelNeed::Any, fallback, {K::ScanList, s, code, {}}).index;
        return static_cast<int16_t>(channel >= 0 ? channel + 2 : 0);
    }
    const ScanChannelRefs& refs = m.staged.StagedScanRefs[s];
    const std::string text = CutNullStr(refs.singleNames[p]);
    if (text == choices.fileNone) return 0;
    if (text == choices.fileSelected) return 1;
    const int first = FirstPresentChannel(m.cp, ChannelNeed::Any);
    // Nothing of the name (and nothing before): the first channel, or none where names may repeat.
    const auto fallback = static_cast<int16_t>(!m.sameName ? std::max(first, 0) + 2 : 0);
    if (text.empty()) return fallback;
    m.now.ChannelsCarrying(text, FreqsGiven(m.sameName, refs.singleRx[p], refs.singleTx[p]), m.carriedNow);
    const std::vector<int> carriers = m.carriedNow;
    const int16_t oldValue = old == nullptr ? int16_t{0} : (p == 0 ? old->Timing.Scn_PriorityCH1 : old->Timing.Scn_PriorityCH2);
    const int previous = oldValue >= 2 ? PreviousChannel(m, oldValue - 2) : -1;
    const int picked = PickGiven(m, K::ScanList, s, code, text, carriers, previous, GetChannelName(m.cp, previous, ""));
    if (picked >= 0) return static_cast<int16_t>(picked + 2);
    const int32_t what = TargetWord(K::ScanList, code);
    m.report.Fallback(m.staged, K::ScanList, s, code, NoneNamed(what, text),
                      UsedInstead(what, choices.Of(m.cp, fallback), fallback >= 2 && first >= 0));
    return fallback;
}

void ResolveScanLists(MergeContext& m) {
    Codeplug& cp = m.cp;
    const ChoiceTexts choices(m);
    std::vector<int> inZones;
    for (std::size_t s = 0; s < cp.ScanLists.size(); ++s) {
        if (!IsPresent(cp.ScanLists[s])) continue;
        const ScanChannelRefs& refs = m.staged.StagedScanRefs[s];
        const Scan* old = FindPresentRecord(m.before.ScanLists, m.BeforeOf(K::ScanList, s));
        if (old != nullptr && KeepsUncarried(m, K::ScanList, s, kMembersColumn)) {
            Scan& scan = cp.ScanLists[s];
            scan.Members = old->Members;
            if (!FollowScanMembers(m, s, scan)) {
                scan.valid = 0;
                continue;
            }
            scan.Timing.Scn_PriorityCH1 = ResolvePriorityOf(m, choices, s, 0, old);
            scan.Timing.Scn_PriorityCH2 = ResolvePriorityOf(m, choices, s, 1, old);
            continue;
        }
        const std::vector<int> previous =
            old != nullptr ? PreviousMembers(m, old->Members.CH_Index, old->Members.cH_Count) : std::vector<int>();
        std::array<int16_t, 32> channels{};
        std::array<int16_t, 32> zones{};
        channels.fill(-1);
        zones.fill(-1);
        ReferencePicker picker(K::ScanList, kMembersColumn);
        for (std::size_t k = 0; k < refs.memberNames.size(); ++k) {
            const std::string_view name = TrimNullView(refs.memberNames[k]);
            if (name.empty()) continue;
            m.now.ChannelsCarrying(name, FreqsGiven(m.sameName, refs.memberRx[k], refs.memberTx[k]), m.carriedNow);
            inZones.clear();
            for (const int c : m.carriedNow) {
                if (m.now.ZoneOfChannel(c) >= 0) inZones.push_back(c);
            }
            if (m.carriedNow.empty()) {
                m.report.LeftOutNoneNamed(m.staged, K::ScanList, s, kMembersColumn,
                                          TargetWord(K::ScanList, kMembersColumn), name);
                continue;
            }
            if (inZones.empty()) {
                m.report.Fallback(m.staged, K::ScanList, s, kMembersColumn,
                                  ReportText(report_key::kInNoZoneKey, {name}), LeftOut());
                continue;
            }
            const int channel = picker.Pick(inZones, previous);
            if (channel < 0) {
                NoteAllTaken(m.report, m.staged, K::ScanList, s, kMembersColumn, name);
                continue;
            }
            if (inZones.size() > 1 && !Holds(previous, channel)) {
                NoteSeveral(m, K::ScanList, s, kMembersColumn, name);
            }
            channels[picker.count() - 1] = static_cast<int16_t>(channel);
            zones[picker.count() - 1] = static_cast<int16_t>(m.now.ZoneOfChannel(channel));
        }
        Scan& scan = cp.ScanLists[s];
        if (picker.count() == 0) {
            scan.valid = 0;
            continue;
        }
        scan.Members.CH_Index = channels;
        scan.Members.Zone_Index = zones;
        scan.Members.cH_Count = static_cast<int16_t>(picker.count());
        scan.Timing.Scn_PriorityCH1 = ResolvePriorityOf(m, choices, s, 0, old);
        scan.Timing.Scn_PriorityCH2 = ResolvePriorityOf(m, choices, s, 1, old);
    }
}

// The members of group-call list g from their names; returns how many were found. `preferred` holds the
// members the list had before, as they stand now: a name one of them carries keeps it (a private call
// too), and goes to it first where the name matches several contacts; an added name takes a group call.
int16_t RebuildMembers(const StagedLists& staged, std::size_t g, Codeplug& cp, MergeLookups& lookups, bool sameName,
                       MergeReport* report, std::span<const int> preferred, bool* severalNoted) {
    const GroupMemberRefs& refs = staged.StagedGroupMembers[g];
    const bool wide = staged.Origins[At(K::GroupCall)].groupListWideLayout;
    std::array<int32_t, kGroupMemberCapacity> members{};
    members.fill(-1);
    ReferencePicker picker(K::GroupCall, kMembersColumn);
    std::vector<int> carriers;
    // Rows past those stored name nothing; in the rest most slots are empty.
    const std::size_t slots = g < staged.StagedGroupMembers.stored() ? refs.names.size() : 0;
    for (std::size_t j = 0; j < slots; ++j) {
        if (refs.names[j].empty()) continue;
        const std::string_view name = CutNullView(refs.names[j]);
        if (name.empty()) continue;
        lookups.ContactsCarrying(name, NumberWhen(sameName, refs.numbers[j] >= 0 ? refs.numbers[j] : -1), carriers);
        // A name the list held before keeps its record, a private call as well; an added one takes a group call.
        std::erase_if(carriers, [&](int c) {
            return FindPresentRecord(cp.ContactList, c)->Call_Type != kGroupCallType && !Holds(preferred, c);
        });
        // In the one-column-per-member layout member j has a column of its own.
        const auto column = static_cast<int16_t>(wide ? kMembersColumn + j : kMembersColumn);
        if (carriers.empty()) {
            if (report != nullptr) {
                report->LeftOutNoneNamed(staged, K::GroupCall, g, column, TargetWord(K::GroupCall, column), name);
            }
            continue;
        }
        const int32_t contact = picker.Pick(carriers, preferred);
        if (contact < 0) {
            if (report != nullptr) NoteAllTaken(*report, staged, K::GroupCall, g, column, name);
            continue;
        }
        if (carriers.size() > 1 && !Holds(preferred, contact) && report != nullptr && severalNoted != nullptr &&
            !*severalNoted) {
            *severalNoted = true;
            NoteSeveral(*report, staged, K::GroupCall, g, column, name);
        }
        members[picker.count() - 1] = contact;
    }
    GCall& group = cp.GroupCallList[g];
    group.G_List = members;
    group.G_Count = static_cast<int16_t>(picker.count());
    return group.G_Count;
}

void ResolveOneTouch(MergeContext& m) {
    auto& entries = m.cp.RadioSet.OneKey.OneKeyList;
    const auto& wasEntries = m.before.RadioSet.OneKey.OneKeyList;
    const std::string none = FileText(m, K::OneTouch, kNoneKey);
    const int firstContact = std::max(FirstPresentContact(m.cp), 0);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        OneKey& entry = entries[e];
        const std::string text = CutNullStr(m.staged.StagedOneKeyTargetName[e]);
        entry.CallList = 0;
        const OneKey& was = wasEntries[e];
        // A target the file left as it was stays on the same quick call, or on its contact while that is
        // still the same record.
        if (entry.CallAttr == was.CallAttr && KeepsUncarried(m, K::OneTouch, e, kOneTouchTargetColumn)) {
            entry.CallList = was.CallList;
            if (entry.CallAttr == kContactTarget && was.CallList > 0) {
                const NotePlace place{K::OneTouch, e, kOneTouchTargetColumn, {}};
                entry.CallList = FollowContact(m, was.CallList - 1, false, firstContact, place).index + 1;
            }
        } else if (entry.CallAttr == kQuickCallTarget) {
            entry.CallList = ParseQuickCallTarget(text);
        } else if (entry.CallAttr == kContactTarget) {
            // No target stays no target.
            if (text.empty() || text == none) continue;
            m.now.ContactsCarrying(text, NumberWhen(m.sameName, m.staged.StagedOneKeyTargetNo[e]), m.carriedNow);
            const std::vector<int> carriers = m.carriedNow;
            const int previous =
                was.CallAttr == kContactTarget && was.CallList > 0 ? PreviousContact(m, was.CallList - 1, false) : -1;
            const bool present = FindPresentRecord(m.cp.ContactList, firstContact) != nullptr;
            entry.CallList = PickGivenOrFirst(m, K::OneTouch, e, kOneTouchTargetColumn, text, carriers, previous,
                                              firstContact, present, [&](int c) { return GetContactName(m.cp, c); }) +
                             1;
        }
    }
}

// The roaming channels are never imported: a cell as the export wrote it keeps its members as they
// are; a changed one takes, for each name, a roaming channel of that name, first those it held.
void ResolveRoamZones(MergeContext& m) {
    if (!m.Imported(K::RoamingZone)) return;
    const StagedLists& staged = m.staged;
    Codeplug& cp = m.cp;
    for (std::size_t z = 0; z < cp.RoamingZoneList.size(); ++z) {
        RomaZone& zone = cp.RoamingZoneList[z];
        if (!IsPresent(zone)) continue;
        const RomaZone* old = FindPresentRecord(m.before.RoamingZoneList, m.BeforeOf(K::RoamingZone, z));
        if (old != nullptr && KeepsUncarried(m, K::RoamingZone, z, kMembersColumn)) {
            zone.RomaCH_Index = old->RomaCH_Index;
            zone.RomaCH_Count = old->RomaCH_Count;
            continue;
        }
        std::vector<int> previous;
        if (old != nullptr) {
            const int used = UsedMembers(old->RomaCH_Count, old->RomaCH_Index.size());
            for (int k = 0; k < used; ++k) previous.push_back(old->RomaCH_Index[static_cast<std::size_t>(k)]);
        }
        std::array<int16_t, kRoamZoneMemberCapacity> members{};
        members.fill(-1);
        ReferencePicker picker(K::RoamingZone, kMembersColumn);
        for (const auto& name : staged.StagedRoamZoneMembers[z]) {
            const std::string_view text = CutNullView(name);
            if (text.empty()) continue;
            m.now.RoamChannelsCarrying(text, m.carriedNow);
            if (m.carriedNow.empty()) {
                m.report.LeftOutNoneNamed(staged, K::RoamingZone, z, kMembersColumn,
                                          TargetWord(K::RoamingZone, kMembersColumn), text);
                continue;
            }
            const int channel = picker.Pick(m.carriedNow, previous);
            if (channel < 0) {
                NoteAllTaken(m.report, staged, K::RoamingZone, z, kMembersColumn, text);
                continue;
            }
            if (m.carriedNow.size() > 1 && !Holds(previous, channel)) {
                NoteSeveral(m, K::RoamingZone, z, kMembersColumn, text);
            }
            members[picker.count() - 1] = static_cast<int16_t>(channel);
        }
        zone.RomaCH_Index = members;
        zone.RomaCH_Count = static_cast<int16_t>(picker.count());
        if (picker.count() == 0) zone.Valid = 0;
    }
}

}  // namespace

void CopyStagedList(const StagedLists& staged, Codeplug& cp, PortListKind kind) {
    const Codeplug& s = staged.cp;
    switch (kind) {
        case K::Channel:
            cp.ChannelList = s.ChannelList;
            break;
        case K::RadioId:
            cp.RadioIdList = s.RadioIdList;
            break;
        case K::Zone:
            cp.ZoneList = s.ZoneList;
            break;
        case K::ScanList:
            cp.ScanLists = s.ScanLists;
            break;
        case K::Contact:
            cp.ContactList = s.ContactList;
            break;
        case K::GroupCall:
            cp.GroupCallList = s.GroupCallList;
            break;
        case K::FiveToneCode:
            cp.RadioSet.Tone5.Codes = s.RadioSet.Tone5.Codes;
            break;
        case K::TwoToneCode:
            cp.RadioSet.Tone2.EncodeList = s.RadioSet.Tone2.EncodeList;
            break;
        case K::DtmfCode:
            cp.RadioSet.DTMF.DTMFCodes = s.RadioSet.DTMF.DTMFCodes;
            break;
        case K::QuickCall:
            cp.RadioSet.OneKey.QuickCalls = s.RadioSet.OneKey.QuickCalls;
            break;
        case K::StatusMessage:
            cp.RadioSet.OneKey.StatusList = s.RadioSet.OneKey.StatusList;
            break;
        case K::OneTouch:
            cp.RadioSet.OneKey.OneKeyList = s.RadioSet.OneKey.OneKeyList;
            break;
        case K::RoamingZone:
            cp.RoamingZoneList = s.RoamingZoneList;
            break;
        case K::Aprs:
            cp.AprsInfo = s.AprsInfo;
            break;
        case K::GpsZone:
            cp.GpsZoneList = s.GpsZoneList;
            break;
        default:
            break;
    }
}

namespace {

// The imported list into `cp`. The lists whose reset writes every record whole are exchanged
// instead of copied: the records the staging copy gets back are all overwritten before it is read
// again. The others are copied, their resets leaving some fields as they were.
void TakeStagedList(StagedLists& staged, Codeplug& cp, PortListKind kind) {
    switch (kind) {
        case K::Channel:
            std::swap(cp.ChannelList, staged.cp.ChannelList);
            break;
        case K::RadioId:
            std::swap(cp.RadioIdList, staged.cp.RadioIdList);
            break;
        case K::RoamingZone:
            std::swap(cp.RoamingZoneList, staged.cp.RoamingZoneList);
            break;
        default:
            CopyStagedList(staged, cp, kind);
            break;
    }
}

// Only the contacts are searched here, and they stay as they are. A list neither stored in `cp` nor
// given member names is rebuilt as its blank already reads (no members, not valid): it is passed
// over, so the rest of the list stays unstored instead of being written slot by slot. `m`, when given,
// says what each list held before the import, preferred among contacts of one name.
void RebuildGroupMembers(const StagedLists& staged, Codeplug& cp, MergeLookups& contacts, int16_t allowSameName,
                         MergeReport* report, MergeContext* m) {
    const std::size_t rebuilt = std::max(cp.GroupCallList.StoredSize(), staged.StagedGroupMembers.stored());
    bool severalNoted = false;
    std::vector<int> previous;
    for (std::size_t g = 0; g < rebuilt && g < cp.GroupCallList.size(); ++g) {
        previous.clear();
        const GCall* old = m != nullptr ? FindPresentRecord(m->before.GroupCallList, m->BeforeOf(K::GroupCall, g)) : nullptr;
        if (old != nullptr && KeepsUncarried(*m, K::GroupCall, g, kMembersColumn)) {
            GCall& group = cp.GroupCallList[g];
            group.G_List = old->G_List;
            group.G_Count = old->G_Count;
            group.Valid = FollowGroupMembers(*m, g, group) ? 1 : 0;
            continue;
        }
        if (old != nullptr) {
            const int used = UsedMembers(old->G_Count, old->G_List.size());
            for (int k = 0; k < used; ++k) {
                previous.push_back(PreviousContact(*m, old->G_List[static_cast<std::size_t>(k)], true));
            }
        }
        const int16_t count =
            RebuildMembers(staged, g, cp, contacts, allowSameName > 0, report, previous, &severalNoted);
        cp.GroupCallList[g].Valid = count >= 1 ? 1 : 0;
    }
}

// The member lists whose references this import did not follow keep their bytes through the final
// clean-up of member lists.
struct UntouchedMemberLists {
    UntouchedMemberLists(const MergeContext& m, const Codeplug& cp) {
        const bool channels = m.Imported(K::Channel);
        const bool zoneList = m.Imported(K::Zone);
        if (!channels && !zoneList) zones = cp.ZoneList;
        if (!channels && !zoneList && !m.Imported(K::ScanList)) scans = cp.ScanLists;
        if (!m.Imported(K::Contact) && !m.Imported(K::GroupCall)) groups = cp.GroupCallList;
        if (!m.Imported(K::RoamingZone)) roamZones = cp.RoamingZoneList;
        if (!m.Imported(K::GpsZone)) gpsZones = cp.GpsZoneList;
    }

    void PutBack(Codeplug& cp) {
        if (zones) cp.ZoneList = std::move(*zones);
        if (scans) cp.ScanLists = std::move(*scans);
        if (groups) cp.GroupCallList = std::move(*groups);
        if (roamZones) cp.RoamingZoneList = std::move(*roamZones);
        if (gpsZones) cp.GpsZoneList = std::move(*gpsZones);
    }

    std::optional<decltype(Codeplug::ZoneList)> zones;
    std::optional<decltype(Codeplug::ScanLists)> scans;
    std::optional<decltype(Codeplug::GroupCallList)> groups;
    std::optional<decltype(Codeplug::RoamingZoneList)> roamZones;
    std::optional<decltype(Codeplug::GpsZoneList)> gpsZones;
};

}  // namespace

void RebuildGroupMembers(const StagedLists& staged, Codeplug& cp, int16_t allowSameName, MergeReport* report) {
    MergeLookups contacts(cp);
    RebuildGroupMembers(staged, cp, contacts, allowSameName, report, nullptr);
}

MergeReport MergeStagedLists(StagedLists& staged, Codeplug& cp, int16_t allowSameName,
                             const StagedRecordNames* contactNames) {
    const ListTextScope texts;
    MergeReport report;
    const auto imported = [&](K kind) { return staged.ListImported[At(kind)]; };
    bool any = false;
    for (int kind = 0; kind < kPortListKindCount; ++kind) any = any || imported(static_cast<K>(kind));
    if (!any) return report;

    // The codeplug as it was: what each reference pointed at, and what each imported record held.
    const auto before = std::make_unique<Codeplug>(cp);
    for (int kind = 0; kind < kPortListKindCount; ++kind) {
        if (imported(static_cast<K>(kind))) TakeStagedList(staged, cp, static_cast<K>(kind));
    }
    // From here on no step renames a record or changes which channels and contacts are present, and
    // after the group lists are rebuilt neither do they change: each list's names are gathered once, at
    // its first look-up, for all later ones; the zones holding each channel are gathered at the first
    // scan-list member, after the zones are final.
    // Names learned of the staged contacts describe `cp`'s only when they were taken from there.
    const bool namesKept = ContactNamesKept(staged);
    MergeLookups was(*before);
    MergeLookups lookups(cp, imported(K::Contact) && !namesKept ? contactNames : nullptr);
    MergeContext m{staged, *before, cp, was, lookups, allowSameName > 0, report, {}, {}, {}, {}};
    MapRecordIdentities(m);
    if (imported(K::GroupCall)) RebuildGroupMembers(staged, cp, lookups, allowSameName, &report, &m);

    if (imported(K::Channel)) {
        ResolveChannels(m);
    } else {
        FollowKeptChannels(m);
    }
    if (imported(K::Zone)) {
        ResolveZones(m);
    } else {
        FollowKeptZones(m);
    }
    FollowKeptSettings(m);
    if (imported(K::ScanList)) {
        ResolveScanLists(m);
    } else {
        FollowKeptScanLists(m);
    }
    FollowKeptGroupLists(m);
    if (imported(K::OneTouch)) {
        ResolveOneTouch(m);
    } else {
        FollowKeptOneTouch(m);
    }
    ResolveRoamZones(m);

    UntouchedMemberLists untouched(m, cp);
    CheckListLinks(cp);
    untouched.PutBack(cp);
    // Imported code lists may be shorter than what channels, the alarm and quick calls point at.
    KeepCodeRefsValid(m);
    return report;
}
