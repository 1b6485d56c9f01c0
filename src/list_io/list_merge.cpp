#include "list_io/list_merge.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/list_checks.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "list_io/list_kind_table.h"
#include "list_io/list_merge_lookups.h"
#include "list_io/list_texts.h"
#include "list_io/one_touch_list_columns.h"
#include "main_window/grid/lookups.h"

namespace {

using K = PortListKind;

constexpr int32_t kNoneKey = 30350;
constexpr int16_t kQuickCallTarget = 1;
constexpr int16_t kContactTarget = 2;
constexpr uint8_t kNoScanList = 255;
constexpr std::string_view kQuickCallText = "QuickCall ";
constexpr int32_t kQuickCallSlots = 4;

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
    if (CutNullStr(name).empty()) return false;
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
    for (std::size_t i = 0; i < cp.GroupCallList.size(); ++i) {
        const GCall& group = cp.GroupCallList[i];
        if (!IsPresent(group)) continue;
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

// The scan-list slots from names: found lists packed from slot 0 (each once), the rest none.
void ResolveScanSlots(ChannelData& channel, const std::array<std::string, kChannelScanSlots>& names,
                      const Codeplug& cp) {
    std::array<uint8_t, kChannelScanSlots> slots{};
    slots.fill(kNoScanList);
    std::size_t used = 0;
    for (const auto& name : names) {
        if (CutNullStr(name).empty()) continue;
        const int found = FindScanListByName(cp, name, kNoScanList);
        if (found == kNoScanList || found < 0) continue;
        const auto slot = static_cast<uint8_t>(found);
        if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(used), slot) !=
            slots.begin() + static_cast<std::ptrdiff_t>(used)) {
            continue;
        }
        slots[used++] = slot;
    }
    channel.ScanListSlot = slots;
}

void ResolveChannels(const StagedLists& staged, Codeplug& cp, bool sameName, const SavedRefs& saved) {
    const bool imported = staged.ListImported[At(K::Channel)];
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        if (!IsPresent(cp.ChannelList[i])) continue;
        const int32_t number = sameName ? staged.StagedChContactNo[i] : -1;
        const int32_t contact = FindContactByName(cp, staged.StagedChContactName[i], 0, true, number);
        const int radioId = FindPersonByName(cp, staged.StagedChRadioIdName[i], 0);
        const int group = FindGCallByName(cp, staged.StagedChGroupName[i], 0);
        ChannelData& channel = cp.ChannelList[i];
        channel.Call_ID = contact;
        channel.Own_ID = static_cast<int16_t>(radioId);
        channel.GroupID = static_cast<int16_t>(group);
        if (!imported || staged.StagedChScanNamesGiven[i]) ResolveScanSlots(channel, staged.StagedChScanNames[i], cp);
    }
    if (!imported) return;
    auto& alert = cp.RadioSet.Alert;
    alert.AnaChan = static_cast<int16_t>(FindTypedChannel(
        cp, saved.anaChanName, FreqsWhen(sameName, saved.anaChan.rx, saved.anaChan.tx), 0, ChannelType::Analogue));
    alert.DigiChan = static_cast<int16_t>(FindTypedChannel(
        cp, saved.digiChanName, FreqsWhen(sameName, saved.digiChan.rx, saved.digiChan.tx), 0, ChannelType::Digital));
}

void ResolveZones(const StagedLists& staged, Codeplug& cp, bool sameName, const SavedRefs& saved) {
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        if (!IsPresent(cp.ZoneList[z])) continue;
        const ZoneChannelRefs& refs = staged.StagedZoneRefs[z];
        std::array<int16_t, 16> members{};
        members.fill(-1);
        std::size_t found = 0;
        for (std::size_t k = 0; k < refs.memberNames.size(); ++k) {
            if (!Usable(refs.memberNames[k], sameName, refs.memberRx[k], refs.memberTx[k])) continue;
            const int channel = sameName
                                    ? FindChannelByNameFreq(cp, refs.memberNames[k], refs.memberRx[k], refs.memberTx[k])
                                    : FindChannelByName(cp, refs.memberNames[k]);
            if (channel >= 0) members[found++] = static_cast<int16_t>(channel);
        }
        ZoneData& zone = cp.ZoneList[z];
        if (found == 0) {
            zone.Valid = 0;
            continue;
        }
        zone.Members.Chs = members;
        zone.Members.CH_Count = static_cast<int16_t>(found);
        const int zoneIndex = static_cast<int>(z);
        zone.CurWorkCH = static_cast<int16_t>(FindZoneMember(
            cp, zoneIndex, refs.singleNames[0], FreqsWhen(sameName, refs.singleRx[0], refs.singleTx[0]), 0));
        zone.CurWorkCH_Sub = static_cast<int16_t>(FindZoneMember(
            cp, zoneIndex, refs.singleNames[1], FreqsWhen(sameName, refs.singleRx[1], refs.singleTx[1]), 0));
    }
    if (staged.ListImported[At(K::Zone)]) {
        cp.RadioSet.Option.Work_Zone1 = static_cast<int16_t>(FindZoneByName(cp, saved.workZoneName, 0));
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

void ResolveScanLists(const StagedLists& staged, Codeplug& cp, bool sameName) {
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
                FindScanMember(cp, refs.memberNames[k], FreqsWhen(sameName, refs.memberRx[k], refs.memberTx[k]));
            if (!member) continue;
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
    }
}

// The members of one group-call list from their names; returns how many were found.
int16_t RebuildMembers(GCall& group, const GroupMemberRefs& refs, const Codeplug& cp, bool sameName) {
    std::array<int32_t, kGroupMemberCapacity> members{};
    members.fill(-1);
    std::size_t count = 0;
    for (std::size_t j = 0; j < refs.names.size(); ++j) {
        if (CutNullStr(refs.names[j]).empty()) continue;
        const std::optional<int32_t> number =
            sameName && refs.numbers[j] >= 0 ? std::optional<int32_t>(refs.numbers[j]) : std::nullopt;
        const int32_t contact = FindGroupContact(cp, refs.names[j], number);
        if (contact < 0) continue;
        const auto end = members.begin() + static_cast<std::ptrdiff_t>(count);
        if (std::find(members.begin(), end, contact) != end) continue;
        members[count++] = contact;
    }
    group.G_List = members;
    group.G_Count = static_cast<int16_t>(count);
    return group.G_Count;
}

void ResolveGroupCalls(const StagedLists& staged, Codeplug& cp, bool sameName) {
    for (std::size_t g = 0; g < cp.GroupCallList.size(); ++g) {
        if (IsPresent(cp.GroupCallList[g]))
            RebuildMembers(cp.GroupCallList[g], staged.StagedGroupMembers[g], cp, sameName);
    }
}

void ResolveOneTouch(const StagedLists& staged, Codeplug& cp, bool sameName, MergeReport& report) {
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
            const int32_t exact = FindContactByName(cp, text, -1, false, number);
            if (exact >= 0) {
                entry.CallList = exact + 1;
                continue;
            }
            entry.CallList = FindContactByName(cp, text, 0, true, -1) + 1;
            report.notes.push_back(GetListKindName(K::OneTouch) + " " + std::to_string(e + 1) + ": no contact \"" +
                                   text + "\"; the first contact is used.");
        }
    }
}

void ResolveRoamZones(const StagedLists& staged, Codeplug& cp) {
    if (!staged.ListImported[At(K::RoamingZone)]) return;
    for (std::size_t z = 0; z < cp.RoamingZoneList.size(); ++z) {
        RomaZone& zone = cp.RoamingZoneList[z];
        if (!IsPresent(zone)) continue;
        std::array<int16_t, kRoamZoneMemberCapacity> members{};
        members.fill(-1);
        std::size_t found = 0;
        for (const auto& name : staged.StagedRoamZoneMembers[z]) {
            if (CutNullStr(name).empty()) continue;
            const int channel = FindRoamChannelByName(cp, name);
            if (channel < 0) continue;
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

void RebuildGroupMembers(const StagedLists& staged, Codeplug& cp, int16_t allowSameName) {
    for (std::size_t g = 0; g < cp.GroupCallList.size(); ++g) {
        GCall& group = cp.GroupCallList[g];
        const int16_t count = RebuildMembers(group, staged.StagedGroupMembers[g], cp, allowSameName > 0);
        group.Valid = count >= 1 ? 1 : 0;
    }
}

MergeReport MergeStagedLists(StagedLists& staged, Codeplug& cp, int16_t allowSameName) {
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
        if (imported(kind)) CopyStagedList(staged, cp, static_cast<K>(kind));
    }
    if (imported(static_cast<int>(K::GroupCall))) RebuildGroupMembers(staged, cp, allowSameName);

    ResolveChannels(staged, cp, sameName, saved);
    ResolveZones(staged, cp, sameName, saved);
    ResolveScanLists(staged, cp, sameName);
    // Imported group lists were rebuilt from their names above, with the contacts as they now are.
    if (!imported(static_cast<int>(K::GroupCall))) ResolveGroupCalls(staged, cp, sameName);
    ResolveOneTouch(staged, cp, sameName, report);
    ResolveRoamZones(staged, cp);

    CheckListLinks(cp);
    // Imported code lists may be shorter than what channels, the alarm and quick calls point at.
    UpdateSignalCodeRefs(cp);
    return report;
}
