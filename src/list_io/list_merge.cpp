#include "list_io/list_merge.h"

#include <algorithm>
#include <utility>

#include "core/fixed_text.h"
#include "core/list_checks.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "list_io/list_kind_table.h"
#include "list_io/list_merge_index.h"
#include "list_io/list_merge_lookups.h"
#include "list_io/list_texts.h"
#include "list_io/one_touch_list_columns.h"
#include "main_window/grid/lookups.h"

namespace {

using K = PortListKind;

constexpr int32_t kNoneKey = 30350;
// What the channel file's group-list column holds for a channel without a group list.
constexpr int32_t kNoGroupListKey = 20089;
constexpr int16_t kQuickCallTarget = 1;
constexpr int16_t kContactTarget = 2;
constexpr uint8_t kNoScanList = 255;
constexpr std::string_view kQuickCallText = "QuickCall ";
constexpr int32_t kQuickCallSlots = 4;

// The column codes of the references, for the report of those that match nothing.
constexpr int16_t kChContactColumn = 9;
constexpr int16_t kChRadioIdColumn = 10;
constexpr int16_t kChScanListColumn = 20;
constexpr int16_t kChGroupColumn = 21;
constexpr int16_t kMembersColumn = 2;       // zone, scan-list, group-list and roaming-zone members
constexpr int16_t kZoneWorkColumn = 3;      // and 4 for the second work channel
constexpr int16_t kScanPriorityColumn = 5;  // and 6
constexpr int16_t kOneTouchTargetColumn = 4;

// Names and frequencies of what the alarm and the working zone point at, taken before their lists go.
struct SavedRefs {
    std::string anaChanName;
    std::string digiChanName;
    ChannelFreqs anaChan;
    ChannelFreqs digiChan;
    std::string workZoneName;
};

std::size_t At(K kind) { return static_cast<std::size_t>(kind); }

std::optional<ChannelFreqs> FreqsWhen(bool sameName, double rx, double tx) {
    if (!sameName) return std::nullopt;
    return ChannelFreqs{rx, tx};
}

// Whether a member reference can be looked up: named, and with both frequencies when names may repeat.
bool Usable(const std::string& name, bool sameName, double rx, double tx) {
    if (CutNullView(name).empty()) return false;
    return !sameName || (rx > 0 && tx > 0);
}

void CaptureChannels(StagedLists& staged, const Codeplug& cp) {
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        const ChannelData& channel = cp.ChannelList[i];
        if (!IsPresent(channel)) continue;
        staged.StagedChContactName[i] = GetContactName(cp, channel.Call_ID);
        staged.StagedChContactNo[i] = GetContactCallId(cp, channel.Call_ID);
        staged.StagedChRadioIdName[i] = GetPersonName(cp, channel.Own_ID);
        for (std::size_t j = 0; j < kChannelScanSlots; ++j) {
            const uint8_t slot = channel.ScanListSlot[j];
            staged.StagedChScanNames[i][j] = slot == kNoScanList ? std::string() : GetScanListName(cp, slot);
        }
        staged.StagedChScanNamesGiven[i] = true;
        const bool hasGroup = FindPresentRecord(cp.GroupCallList, static_cast<long long>(channel.GroupID) - 1);
        staged.StagedChGroupName[i] = hasGroup ? GetGCallName(cp, channel.GroupID) : std::string();
    }
}

template <class Refs>
void CaptureMember(const Codeplug& cp, Refs& refs, std::size_t slot, int channel) {
    refs.memberNames[slot] = GetChannelName(cp, channel, "");
    refs.memberRx[slot] = GetChannelRxFreq(cp, channel);
    refs.memberTx[slot] = GetChannelTxFreq(cp, channel);
}

void CaptureZones(StagedLists& staged, const Codeplug& cp) {
    for (std::size_t i = 0; i < cp.ZoneList.size(); ++i) {
        const ZoneData& zone = cp.ZoneList[i];
        if (!IsPresent(zone)) continue;
        ZoneChannelRefs& refs = staged.StagedZoneRefs[i];
        refs.Clear();
        // Slots beyond the count hold nothing the user can see.
        const int count = UsedMembers(zone.Members.CH_Count, zone.Members.Chs.size());
        for (int k = 0; k < count; ++k) {
            CaptureMember(cp, refs, static_cast<std::size_t>(k), zone.Members.Chs[static_cast<std::size_t>(k)]);
        }
        const int work[] = {zone.CurWorkCH, zone.CurWorkCH_Sub};
        for (std::size_t w = 0; w < 2; ++w) {
            refs.singleNames[w] = GetChannelName(cp, work[w], "");
            refs.singleRx[w] = GetChannelRxFreq(cp, work[w]);
            refs.singleTx[w] = GetChannelTxFreq(cp, work[w]);
        }
    }
}

// The texts of the two channel choices that are not channels ("none" and the selected channel), read
// once: each lookup otherwise reads the language file.
struct ChoiceTexts {
    explicit ChoiceTexts(const Codeplug& cp) : none(GetChSelectText(cp, 0, "")), selected(GetChSelectText(cp, 1, "")) {}

    std::string none;
    std::string selected;

    std::string Of(const Codeplug& cp, int choice) const {
        if (choice == 0) return none;
        if (choice == 1) return selected;
        return GetChSelectText(cp, choice, "");
    }
};

void CaptureScanLists(StagedLists& staged, const Codeplug& cp) {
    const ChoiceTexts choices(cp);
    for (std::size_t i = 0; i < cp.ScanLists.size(); ++i) {
        const Scan& scan = cp.ScanLists[i];
        if (!IsPresent(scan)) continue;
        ScanChannelRefs& refs = staged.StagedScanRefs[i];
        refs.Clear();
        const int count = UsedMembers(scan.Members.cH_Count, scan.Members.CH_Index.size());
        for (int k = 0; k < count; ++k) {
            CaptureMember(cp, refs, static_cast<std::size_t>(k), scan.Members.CH_Index[static_cast<std::size_t>(k)]);
        }
        const int priority[] = {scan.Timing.Scn_PriorityCH1, scan.Timing.Scn_PriorityCH2};
        for (std::size_t p = 0; p < 2; ++p) {
            refs.singleNames[p] = choices.Of(cp, priority[p]);
            refs.singleRx[p] = GetChannelRxFreq(cp, priority[p] - 2);
            refs.singleTx[p] = GetChannelTxFreq(cp, priority[p] - 2);
        }
    }
}

void CaptureGroupCalls(StagedLists& staged, const Codeplug& cp) {
    // Only stored slots can be present; each is looked at in place.
    for (std::size_t i = 0; i < cp.GroupCallList.StoredSize(); ++i) {
        const GCall* present = FindPresentRecord(cp.GroupCallList, static_cast<long long>(i));
        if (present == nullptr) continue;
        const GCall& group = *present;
        GroupMemberRefs& refs = staged.StagedGroupMembers[i];
        for (auto& name : refs.names) name.clear();
        refs.numbers.fill(-1);
        const int count = UsedMembers(group.G_Count, group.G_List.size());
        for (int k = 0; k < count; ++k) {
            const int32_t contact = group.G_List[static_cast<std::size_t>(k)];
            refs.names[static_cast<std::size_t>(k)] = GetContactName(cp, contact);
            refs.numbers[static_cast<std::size_t>(k)] = GetContactCallId(cp, contact);
        }
    }
}

void CaptureOneTouch(StagedLists& staged, const Codeplug& cp) {
    const auto& oneKey = cp.RadioSet.OneKey;
    for (std::size_t e = 0; e < oneKey.OneKeyList.size(); ++e) {
        const OneKey& entry = oneKey.OneKeyList[e];
        // The target as the export writes it, so the merge finds it again by that text.
        staged.StagedOneKeyTargetName[e] = GetOneTouchTargetText(cp, entry);
        staged.StagedOneKeyTargetNo[e] =
            entry.CallList > 0 && entry.CallAttr == kContactTarget ? GetContactCallId(cp, entry.CallList - 1) : -1;
    }
}

SavedRefs SaveRefs(const Codeplug& cp) {
    SavedRefs saved;
    const auto& alert = cp.RadioSet.Alert;
    saved.anaChanName = GetChannelName(cp, alert.AnaChan, "");
    saved.digiChanName = GetChannelName(cp, alert.DigiChan, "");
    saved.anaChan = {GetChannelRxFreq(cp, alert.AnaChan), GetChannelTxFreq(cp, alert.AnaChan)};
    saved.digiChan = {GetChannelRxFreq(cp, alert.DigiChan), GetChannelTxFreq(cp, alert.DigiChan)};
    saved.workZoneName = GetZoneName(cp, cp.RadioSet.Option.Work_Zone1);
    return saved;
}

// The scan-list slots from names: found lists packed from slot 0 (each once), the rest none. The scan
// lists are looked up before ResolveScanLists can take any of them out.
void ResolveScanSlots(const StagedLists& staged, std::size_t i, Codeplug& cp, MergeLookups& lookups,
                      MergeReport& report) {
    const auto& names = staged.StagedChScanNames[i];
    std::array<uint8_t, kChannelScanSlots> slots{};
    slots.fill(kNoScanList);
    std::size_t used = 0;
    for (const auto& name : names) {
        if (CutNullView(name).empty()) continue;
        const int found = lookups.ScanList(name, kNoScanList);
        if (found == kNoScanList || found < 0) {
            report.Fallback(staged, K::Channel, i, kChScanListColumn, NoneNamed("scan list", CutNullView(name)),
                            kLeftOut);
            continue;
        }
        const auto slot = static_cast<uint8_t>(found);
        if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(used), slot) !=
            slots.begin() + static_cast<std::ptrdiff_t>(used)) {
            continue;
        }
        slots[used++] = slot;
    }
    cp.ChannelList[i].ScanListSlot = slots;
}

// A channel's contact by name (and number), reporting a name that matches none.
int32_t ResolveContact(const StagedLists& staged, std::size_t i, const Codeplug& cp, MergeLookups& lookups,
                       bool sameName, MergeReport& report) {
    const std::string_view name = CutNullView(staged.StagedChContactName[i]);
    const int32_t number = sameName ? staged.StagedChContactNo[i] : -1;
    const int32_t exact = lookups.Contact(name, -1, false, number);
    if (exact >= 0) return exact;
    const int32_t contact = lookups.Contact(name, 0, true, number);
    if (!name.empty()) {
        const bool used = FindPresentRecord(cp.ContactList, contact) != nullptr;
        report.Fallback(staged, K::Channel, i, kChContactColumn, NoneNamed("contact", name),
                        UsedInstead("contact", GetContactName(cp, contact), used));
    }
    return contact;
}

int ResolveRadioId(const StagedLists& staged, std::size_t i, const Codeplug& cp, MergeReport& report) {
    const std::string_view name = CutNullView(staged.StagedChRadioIdName[i]);
    const int radioId = FindPersonByName(cp, name, 0);
    const bool used = FindPresentRecord(cp.RadioIdList, radioId) != nullptr;
    if (!name.empty() && !(used && GetPersonName(cp, radioId) == name)) {
        report.Fallback(staged, K::Channel, i, kChRadioIdColumn, NoneNamed("radio ID", name),
                        UsedInstead("radio ID", GetPersonName(cp, radioId), used));
    }
    return radioId;
}

int ResolveGroupList(const StagedLists& staged, std::size_t i, MergeLookups& lookups, MergeReport& report) {
    const std::string_view name = CutNullView(staged.StagedChGroupName[i]);
    const int group = lookups.GroupList(name, 0);
    // The export writes the none text for a channel without a group list: no list of that name is
    // what it says, so it is not noted (a list that is named so is still found above).
    if (!name.empty() && group == 0 && name != CutNullStr(ListText(kNoGroupListKey))) {
        report.Fallback(staged, K::Channel, i, kChGroupColumn, NoneNamed("group list", name), "none is used");
    }
    return group;
}

// An alarm channel by its saved name (and frequencies), reporting a name that matches none.
int16_t ResolveAlarmChannel(const Codeplug& cp, const std::string& name, std::optional<ChannelFreqs> freqs,
                            ChannelType type, std::string_view what, MergeReport& report) {
    const int channel = FindTypedChannel(cp, name, freqs, 0, type);
    const std::string found = GetChannelName(cp, channel, "");
    const bool used = FindPresentRecord(cp.ChannelList, channel) != nullptr;
    if (!CutNullStr(name).empty() && !(used && found == CutNullStr(name))) {
        report.Fallback("Alarm settings", NoneNamed(what, CutNullStr(name)), UsedInstead("channel", found, used));
    }
    return static_cast<int16_t>(channel);
}

void ResolveChannels(const StagedLists& staged, Codeplug& cp, MergeLookups& lookups, bool sameName,
                     const SavedRefs& saved, MergeReport& report) {
    const bool imported = staged.ListImported[At(K::Channel)];
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        if (!IsPresent(cp.ChannelList[i])) continue;
        const int32_t contact = ResolveContact(staged, i, cp, lookups, sameName, report);
        const int radioId = ResolveRadioId(staged, i, cp, report);
        const int group = ResolveGroupList(staged, i, lookups, report);
        ChannelData& channel = cp.ChannelList[i];
        channel.Call_ID = contact;
        channel.Own_ID = static_cast<int16_t>(radioId);
        channel.GroupID = static_cast<int16_t>(group);
        if (!imported || staged.StagedChScanNamesGiven[i]) ResolveScanSlots(staged, i, cp, lookups, report);
    }
    if (!imported) return;
    auto& alert = cp.RadioSet.Alert;
    alert.AnaChan = ResolveAlarmChannel(cp, saved.anaChanName, FreqsWhen(sameName, saved.anaChan.rx, saved.anaChan.tx),
                                        ChannelType::Analogue, "analogue alarm channel", report);
    alert.DigiChan =
        ResolveAlarmChannel(cp, saved.digiChanName, FreqsWhen(sameName, saved.digiChan.rx, saved.digiChan.tx),
                            ChannelType::Digital, "digital alarm channel", report);
}

void ResolveZones(const StagedLists& staged, Codeplug& cp, MergeLookups& lookups, bool sameName, const SavedRefs& saved,
                  MergeReport& report) {
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        if (!IsPresent(cp.ZoneList[z])) continue;
        const ZoneChannelRefs& refs = staged.StagedZoneRefs[z];
        std::array<int16_t, 16> members{};
        members.fill(-1);
        std::size_t found = 0;
        for (std::size_t k = 0; k < refs.memberNames.size(); ++k) {
            if (!Usable(refs.memberNames[k], sameName, refs.memberRx[k], refs.memberTx[k])) continue;
            const int channel = sameName
                                    ? lookups.ChannelWithFreqs(refs.memberNames[k], refs.memberRx[k], refs.memberTx[k])
                                    : lookups.Channel(refs.memberNames[k]);
            if (channel >= 0) {
                members[found++] = static_cast<int16_t>(channel);
            } else {
                report.Fallback(staged, K::Zone, z, kMembersColumn,
                                NoneNamed("channel", CutNullView(refs.memberNames[k])), kLeftOut);
            }
        }
        ZoneData& zone = cp.ZoneList[z];
        if (found == 0) {
            zone.Valid = 0;
            continue;
        }
        zone.Members.Chs = members;
        zone.Members.CH_Count = static_cast<int16_t>(found);
        const int zoneIndex = static_cast<int>(z);
        int16_t* work[] = {&zone.CurWorkCH, &zone.CurWorkCH_Sub};
        for (std::size_t w = 0; w < 2; ++w) {
            const std::string name = CutNullStr(refs.singleNames[w]);
            const int channel =
                FindZoneMember(cp, zoneIndex, name, FreqsWhen(sameName, refs.singleRx[w], refs.singleTx[w]), -1);
            *work[w] = static_cast<int16_t>(channel >= 0 ? channel : 0);
            if (channel < 0 && !name.empty()) {
                const bool used = FindPresentRecord(cp.ChannelList, *work[w]) != nullptr;
                report.Fallback(staged, K::Zone, z, static_cast<int16_t>(kZoneWorkColumn + w),
                                NoneNamed("member channel", name),
                                UsedInstead("channel", GetChannelName(cp, *work[w], ""), used));
            }
        }
    }
    if (staged.ListImported[At(K::Zone)]) {
        const std::string name = CutNullStr(saved.workZoneName);
        const int zone = FindZoneByName(cp, name, -1);
        cp.RadioSet.Option.Work_Zone1 = static_cast<int16_t>(zone >= 0 ? zone : FindZoneByName(cp, name, 0));
        if (zone < 0 && !name.empty()) {
            const int used = cp.RadioSet.Option.Work_Zone1;
            report.Fallback(
                "Optional settings", NoneNamed("working zone", name),
                UsedInstead("zone", GetZoneName(cp, used), FindPresentRecord(cp.ZoneList, used) != nullptr));
        }
    }
}

int16_t ResolvePriority(const Codeplug& cp, const ChoiceTexts& choices, const std::string& name, bool sameName,
                        double rx, double tx) {
    const std::string text = CutNullStr(name);
    if (text == choices.none) return 0;
    if (text == choices.selected) return 1;
    if (!sameName) return static_cast<int16_t>(FindTypedChannel(cp, text, std::nullopt, 0, ChannelType::Any) + 2);
    const int channel = FindChannelByNameFreq(cp, text, rx, tx);
    return static_cast<int16_t>(channel >= 0 ? channel + 2 : 0);
}

// Notes a priority channel whose name the channels lack.
void ReportPriority(const StagedLists& staged, std::size_t s, std::size_t p, const Codeplug& cp,
                    const ChoiceTexts& choices, int16_t choice, MergeReport& report) {
    const std::string name = CutNullStr(staged.StagedScanRefs[s].singleNames[p]);
    if (name.empty() || name == choices.none || name == choices.selected) return;
    if (choice >= 2 && GetChannelName(cp, choice - 2, "") == name) return;
    const bool used = choice >= 2 && FindPresentRecord(cp.ChannelList, choice - 2) != nullptr;
    report.Fallback(staged, K::ScanList, s, static_cast<int16_t>(kScanPriorityColumn + p), NoneNamed("channel", name),
                    UsedInstead("channel", choices.Of(cp, choice), used));
}

void ResolveScanLists(const StagedLists& staged, Codeplug& cp, MergeLookups& lookups, bool sameName,
                      MergeReport& report) {
    const ChoiceTexts choices(cp);
    for (std::size_t s = 0; s < cp.ScanLists.size(); ++s) {
        if (!IsPresent(cp.ScanLists[s])) continue;
        const ScanChannelRefs& refs = staged.StagedScanRefs[s];
        std::array<int16_t, 32> channels{};
        std::array<int16_t, 32> zones{};
        channels.fill(-1);
        zones.fill(-1);
        std::size_t found = 0;
        for (std::size_t k = 0; k < refs.memberNames.size(); ++k) {
            if (!Usable(refs.memberNames[k], sameName, refs.memberRx[k], refs.memberTx[k])) continue;
            const auto member =
                lookups.ScanMember(refs.memberNames[k], FreqsWhen(sameName, refs.memberRx[k], refs.memberTx[k]));
            if (!member) {
                const std::string name = CutNullStr(refs.memberNames[k]);
                const std::string problem = lookups.Channel(name) >= 0 ? "channel \"" + name + "\" is in no zone"
                                                                        : NoneNamed("channel", name);
                report.Fallback(staged, K::ScanList, s, kMembersColumn, problem, kLeftOut);
                continue;
            }
            channels[found] = static_cast<int16_t>(member->first);
            zones[found] = static_cast<int16_t>(member->second);
            ++found;
        }
        Scan& scan = cp.ScanLists[s];
        if (found == 0) {
            scan.valid = 0;
            continue;
        }
        scan.Members.CH_Index = channels;
        scan.Members.Zone_Index = zones;
        scan.Members.cH_Count = static_cast<int16_t>(found);
        scan.Timing.Scn_PriorityCH1 =
            ResolvePriority(cp, choices, refs.singleNames[0], sameName, refs.singleRx[0], refs.singleTx[0]);
        scan.Timing.Scn_PriorityCH2 =
            ResolvePriority(cp, choices, refs.singleNames[1], sameName, refs.singleRx[1], refs.singleTx[1]);
        ReportPriority(staged, s, 0, cp, choices, scan.Timing.Scn_PriorityCH1, report);
        ReportPriority(staged, s, 1, cp, choices, scan.Timing.Scn_PriorityCH2, report);
    }
}

// The members of group-call list g from their names; returns how many were found.
int16_t RebuildMembers(const StagedLists& staged, std::size_t g, Codeplug& cp, MergeLookups& lookups, bool sameName,
                       MergeReport* report) {
    const GroupMemberRefs& refs = staged.StagedGroupMembers[g];
    const bool wide = staged.Origins[At(K::GroupCall)].groupListWideLayout;
    std::array<int32_t, kGroupMemberCapacity> members{};
    members.fill(-1);
    std::size_t count = 0;
    // Rows past those stored name nothing; in the rest most slots are empty, and a name is built only
    // for the others.
    const std::size_t slots = g < staged.StagedGroupMembers.stored() ? refs.names.size() : 0;
    for (std::size_t j = 0; j < slots; ++j) {
        if (refs.names[j].empty()) continue;
        const std::string_view name = CutNullView(refs.names[j]);
        if (name.empty()) continue;
        const std::optional<int32_t> number =
            sameName && refs.numbers[j] >= 0 ? std::optional<int32_t>(refs.numbers[j]) : std::nullopt;
        const int32_t contact = lookups.GroupContact(name, number);
        if (contact < 0) {
            // In the one-column-per-member layout member j has a column of its own.
            const auto column = static_cast<int16_t>(wide ? kMembersColumn + j : kMembersColumn);
            if (report != nullptr) {
                report->Fallback(staged, K::GroupCall, g, column, NoneNamed("group-call contact", name), kLeftOut);
            }
            continue;
        }
        const auto end = members.begin() + static_cast<std::ptrdiff_t>(count);
        if (std::find(members.begin(), end, contact) != end) continue;
        members[count++] = contact;
    }
    GCall& group = cp.GroupCallList[g];
    group.G_List = members;
    group.G_Count = static_cast<int16_t>(count);
    return group.G_Count;
}

void ResolveGroupCalls(const StagedLists& staged, Codeplug& cp, MergeLookups& lookups, bool sameName,
                       MergeReport& report) {
    for (std::size_t g = 0; g < cp.GroupCallList.StoredSize(); ++g) {
        if (FindPresentRecord(cp.GroupCallList, static_cast<long long>(g)) != nullptr) {
            RebuildMembers(staged, g, cp, lookups, sameName, &report);
        }
    }
}

void ResolveOneTouch(const StagedLists& staged, Codeplug& cp, MergeLookups& lookups, bool sameName,
                     MergeReport& report) {
    auto& entries = cp.RadioSet.OneKey.OneKeyList;
    const std::string none = ListText(kNoneKey);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        OneKey& entry = entries[e];
        const std::string text = CutNullStr(staged.StagedOneKeyTargetName[e]);
        entry.CallList = 0;
        if (entry.CallAttr == kQuickCallTarget) {
            entry.CallList = ParseQuickCallTarget(text);
        } else if (entry.CallAttr == kContactTarget) {
            // No target stays no target; only a name the contacts lack falls back to the first contact.
            if (text.empty() || text == none) continue;
            const int32_t number = sameName ? staged.StagedOneKeyTargetNo[e] : -1;
            const int32_t exact = lookups.Contact(text, -1, false, number);
            if (exact >= 0) {
                entry.CallList = exact + 1;
                continue;
            }
            const int32_t contact = lookups.Contact(text, 0, true, -1);
            entry.CallList = contact + 1;
            const bool used = FindPresentRecord(cp.ContactList, contact) != nullptr;
            report.Fallback(staged, K::OneTouch, e, kOneTouchTargetColumn, NoneNamed("contact", text),
                            UsedInstead("contact", GetContactName(cp, contact), used));
        }
    }
}

void ResolveRoamZones(const StagedLists& staged, Codeplug& cp, MergeLookups& lookups, MergeReport& report) {
    if (!staged.ListImported[At(K::RoamingZone)]) return;
    for (std::size_t z = 0; z < cp.RoamingZoneList.size(); ++z) {
        RomaZone& zone = cp.RoamingZoneList[z];
        if (!IsPresent(zone)) continue;
        std::array<int16_t, kRoamZoneMemberCapacity> members{};
        members.fill(-1);
        std::size_t found = 0;
        for (const auto& name : staged.StagedRoamZoneMembers[z]) {
            if (CutNullView(name).empty()) continue;
            const int channel = lookups.RoamChannel(name);
            if (channel < 0) {
                report.Fallback(staged, K::RoamingZone, z, kMembersColumn,
                                NoneNamed("roaming channel", CutNullView(name)), kLeftOut);
                continue;
            }
            const auto end = members.begin() + static_cast<std::ptrdiff_t>(found);
            if (std::find(members.begin(), end, channel) != end) continue;
            members[found++] = static_cast<int16_t>(channel);
        }
        zone.RomaCH_Index = members;
        zone.RomaCH_Count = static_cast<int16_t>(found);
        if (found == 0) zone.Valid = 0;
    }
}

}  // namespace

int32_t ParseQuickCallTarget(std::string_view text) {
    if (text.size() <= kQuickCallText.size() || text.substr(0, kQuickCallText.size()) != kQuickCallText) return 0;
    const auto number = ParseNumber(text.substr(kQuickCallText.size()));
    if (!number) return 0;
    const auto slot = RoundToInt32(*number);
    return slot && *slot >= 1 && *slot <= kQuickCallSlots ? *slot : 0;
}

void CaptureListRefs(StagedLists& staged, const Codeplug& cp, PortListKind kind) {
    switch (kind) {
        case K::Channel:
            CaptureChannels(staged, cp);
            break;
        case K::Zone:
            CaptureZones(staged, cp);
            break;
        case K::ScanList:
            CaptureScanLists(staged, cp);
            break;
        case K::GroupCall:
            CaptureGroupCalls(staged, cp);
            break;
        case K::OneTouch:
            CaptureOneTouch(staged, cp);
            break;
        default:
            break;
    }
}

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
// over, so the rest of the list stays unstored instead of being written slot by slot.
void RebuildGroupMembers(const StagedLists& staged, Codeplug& cp, MergeLookups& contacts, int16_t allowSameName,
                         MergeReport* report) {
    const std::size_t rebuilt = std::max(cp.GroupCallList.StoredSize(), staged.StagedGroupMembers.stored());
    for (std::size_t g = 0; g < rebuilt && g < cp.GroupCallList.size(); ++g) {
        const int16_t count = RebuildMembers(staged, g, cp, contacts, allowSameName > 0, report);
        cp.GroupCallList[g].Valid = count >= 1 ? 1 : 0;
    }
}

}  // namespace

void RebuildGroupMembers(const StagedLists& staged, Codeplug& cp, int16_t allowSameName, MergeReport* report) {
    MergeLookups contacts(cp);
    RebuildGroupMembers(staged, cp, contacts, allowSameName, report);
}

MergeReport MergeStagedLists(StagedLists& staged, Codeplug& cp, int16_t allowSameName,
                             const StagedRecordNames* contactNames) {
    const ListTextScope texts;
    MergeReport report;
    const auto imported = [&](int kind) { return staged.ListImported[static_cast<std::size_t>(kind)]; };
    bool any = false;
    for (int kind = 0; kind < kPortListKindCount; ++kind) any = any || imported(kind);
    if (!any) return report;

    const bool sameName = allowSameName > 0;
    for (int kind = 0; kind < kPortListKindCount; ++kind) {
        if (!imported(kind)) CaptureListRefs(staged, cp, static_cast<K>(kind));
    }
    const SavedRefs saved = SaveRefs(cp);
    for (int kind = 0; kind < kPortListKindCount; ++kind) {
        if (imported(kind)) TakeStagedList(staged, cp, static_cast<K>(kind));
    }
    // From here on no step renames a record or changes which channels and contacts are present, and
    // after the group lists are rebuilt neither do they change: each list's names are gathered once, at
    // its first look-up, for all later ones.
    // Names learned of the staged contacts describe `cp`'s only when they were taken from there.
    MergeLookups lookups(cp, imported(static_cast<int>(K::Contact)) ? contactNames : nullptr);
    if (imported(static_cast<int>(K::GroupCall))) RebuildGroupMembers(staged, cp, lookups, allowSameName, &report);

    ResolveChannels(staged, cp, lookups, sameName, saved, report);
    ResolveZones(staged, cp, lookups, sameName, saved, report);
    ResolveScanLists(staged, cp, lookups, sameName, report);
    // Imported group lists were rebuilt from their names above, with the contacts as they now are.
    if (!imported(static_cast<int>(K::GroupCall))) ResolveGroupCalls(staged, cp, lookups, sameName, report);
    ResolveOneTouch(staged, cp, lookups, sameName, report);
    ResolveRoamZones(staged, cp, lookups, report);

    CheckListLinks(cp);
    // Imported code lists may be shorter than what channels, the alarm and quick calls point at.
    UpdateSignalCodeRefs(cp);
    return report;
}
