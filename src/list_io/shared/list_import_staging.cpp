#include "list_io/shared/list_import_staging.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/data_reset.h"
#include "core/default_channel.h"
#include "core/fixed_text.h"
#include "list_io/shared/list_report_texts.h"

namespace {

constexpr int16_t kDefaultToneLong = 70;  // ms
constexpr int kMenuTypeCount = 13;

// Empties every name; most are empty already, and only reading those leaves their memory clean.
template <class Names>
void ClearNames(Names& names) {
    for (auto& name : names) {
        if (!name.empty()) name.clear();
    }
}

void ResetChannels(StagedLists& staged, const Codeplug& live) {
    SetDefaultChannelRecs(live, std::span<ChannelData>(staged.cp.ChannelList.begin(), staged.cp.ChannelList.end()));
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        ChannelData& channel = staged.cp.ChannelList[i];
        channel.Call_ID_Index = -1;
        channel.GroupID_Index = -1;
        staged.StagedChContactName[i].clear();
        staged.StagedChContactNo[i] = -1;
        staged.StagedChRadioIdName[i].clear();
        staged.StagedChGroupName[i].clear();
        // Scan-list names are written only together with their mark (by the channel file's column, or
        // by the merge for the channels it keeps): a row not marked is empty already.
        if (staged.StagedChScanNamesGiven[i]) ClearNames(staged.StagedChScanNames[i]);
        staged.StagedChScanNamesGiven[i] = false;
    }
}

// Whole records: the staging copy outlives an import, and an ID or name an earlier file gave must not
// stay in a slot a later file leaves out.
void ResetRadioIds(StagedLists& staged) {
    for (std::size_t i = 0; i < kRadioIdCapacity; ++i) {
        SelfCodeData& id = staged.cp.RadioIdList[i];
        id = SelfCodeData{};
        id.ID = static_cast<int16_t>(i + 1);
    }
}

// The lists below start each record blank before their reset's values: a numbered line takes the whole
// record it replaces into the staging copy, and a slot a later file leaves out must not keep it.
void ResetZones(StagedLists& staged) {
    for (auto& zone : staged.cp.ZoneList) zone = ZoneData{};
    ::ResetZones(staged.cp);
    for (auto& refs : staged.StagedZoneRefs) refs.Clear();
}

void ResetScanLists(StagedLists& staged) {
    for (std::size_t i = 0; i < kScanListCapacity; ++i) {
        Scan& scan = staged.cp.ScanLists[i];
        scan = Scan{};
        scan.id = static_cast<int16_t>(i + 1);
        scan.valid = 0;
        scan.Members.cH_Count = 0;
        scan.Members.CH_Index.fill(-1);
        scan.name = "";
        scan.Timing = ScanTiming{};  // a column the file lacks, or a blank time, keeps no earlier file's value
        staged.StagedScanRefs[i].Clear();
    }
}

void ResetContacts(StagedLists& staged) { ClearStoredSlots(staged.cp.ContactList); }

void ResetGroupCalls(StagedLists& staged) {
    ::ResetGroupCallLists(staged.cp);
    staged.StagedGroupMembers.Clear();
}

void ResetTone5Codes(StagedLists& staged) {
    auto& codes = staged.cp.RadioSet.Tone5.Codes;
    for (int n = codes.kFirst; n <= codes.kLast; ++n) {
        Tone5Infomation& code = codes[n];
        code = Tone5Infomation{};
        code.ID = static_cast<int16_t>(n);
        code.Valid = 0;
        code.CodeType = 0;
        code.ToneSet = 0;
        code.ToneCount = 0;
        code.ToneLong = kDefaultToneLong;
        code.Tones = "";
        code.ToneShow = "";
    }
}

void ResetTone2Codes(StagedLists& staged) {
    auto& entries = staged.cp.RadioSet.Tone2.EncodeList;
    for (int n = entries.kFirst; n <= entries.kLast; ++n) {
        Tone2Infomation& entry = entries[n];
        entry = Tone2Infomation{};
        entry.ID = static_cast<int16_t>(n);
        entry.Valid = 0;
        entry.FirstTone = 0;
        entry.SecondTone = 0;
        entry.ToneShow = "";
    }
}

void ResetDtmfCodes(StagedLists& staged) {
    for (DTMFInfomation& code : staged.cp.RadioSet.DTMF.DTMFCodes) {
        code = DTMFInfomation{};
        code.Code = "";
        code.Length = 0;
    }
}

void ResetQuickCalls(StagedLists& staged) {
    for (QiuckCall& call : staged.cp.RadioSet.OneKey.QuickCalls) call = {0, 0};
}

void ResetStatusTexts(StagedLists& staged) {
    auto& list = staged.cp.RadioSet.OneKey.StatusList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i] = StatusInformation{};
        list[i].Valid = 0;
        list[i].ID = static_cast<int16_t>(i + 1);
        list[i].Content = "";
    }
}

void ResetOneKeys(StagedLists& staged) {
    auto& keys = staged.cp.RadioSet.OneKey.OneKeyList;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto menuType = static_cast<int16_t>(static_cast<int>(i) % kMenuTypeCount + 1);
        keys[i] = {1, menuType, 1, 0, 0, 0, -1, -1};
        staged.StagedOneKeyTargetName[i].clear();
        staged.StagedOneKeyTargetNo[i] = -1;
    }
}

// Rows a later file leaves out must not bring back what an earlier import staged: the roaming zones
// start numbered and not present like every other list.
void ResetRoamZones(StagedLists& staged) {
    for (std::size_t i = 0; i < kRoamingZoneCapacity; ++i) {
        RomaZone& zone = staged.cp.RoamingZoneList[i];
        zone = RomaZone{};
        zone.ID = static_cast<int16_t>(i + 1);
        zone.Name = "";
    }
    staged.StagedRoamZoneMembers.Clear();
}

}  // namespace

template <std::size_t Members>
void ChannelRefs<Members>::Clear() {
    for (auto& name : singleNames) name.clear();
    for (auto& name : memberNames) name.clear();
    singleRx.fill(-1);
    memberRx.fill(-1);
    singleTx.fill(-1);
    memberTx.fill(-1);
}

template struct ChannelRefs<16>;
template struct ChannelRefs<32>;

void ResetStagedList(StagedLists& staged, PortListKind kind, const Codeplug& live) {
    const auto slot = static_cast<std::size_t>(kind);
    if (slot < staged.Resets.size()) ++staged.Resets[slot];
    switch (kind) {
        case PortListKind::Channel:
            ResetChannels(staged, live);
            break;
        case PortListKind::RadioId:
            ResetRadioIds(staged);
            break;
        case PortListKind::Zone:
            ResetZones(staged);
            break;
        case PortListKind::ScanList:
            ResetScanLists(staged);
            break;
        case PortListKind::Contact:
            ResetContacts(staged);
            break;
        case PortListKind::GroupCall:
            ResetGroupCalls(staged);
            break;
        case PortListKind::FiveToneCode:
            ResetTone5Codes(staged);
            break;
        case PortListKind::TwoToneCode:
            ResetTone2Codes(staged);
            break;
        case PortListKind::DtmfCode:
            ResetDtmfCodes(staged);
            break;
        case PortListKind::QuickCall:
            ResetQuickCalls(staged);
            break;
        case PortListKind::StatusMessage:
            ResetStatusTexts(staged);
            break;
        case PortListKind::OneTouch:
            ResetOneKeys(staged);
            break;
        case PortListKind::RoamingZone:
            ResetRoamZones(staged);
            break;
        case PortListKind::Aprs:
            // The file carries every field but AprsUpDate and the spare bytes; those keep the user's values.
            staged.cp.AprsInfo = live.AprsInfo;
            break;
        case PortListKind::GpsZone:
            // The file carries no zone name; each entry keeps the user's.
            staged.cp.GpsZoneList = live.GpsZoneList;
            break;
        default:
            break;
    }
}

void StagedFileOrigin::Clear() {
    path.clear();
    unit = RecordUnit::Line;
    placeOfRecord.clear();
    numberGiven.clear();
    previousOf.clear();
    ClearUnchangedCodes(0);
    columns.clear();
    headings.clear();
    groupListWideLayout = false;
    language = 0;
}

void StagedFileOrigin::ClearUnchangedCodes(std::size_t records) {
    // Emptied rather than dropped: the next file of the kind fills them again, record by record.
    if (records > unchangedCodes.size()) unchangedCodes.resize(records);
    for (auto& codes : unchangedCodes) codes.clear();
}

bool StagedFileOrigin::Unchanged(std::size_t index, int16_t code) const {
    if (index >= unchangedCodes.size()) return false;
    const auto& codes = unchangedCodes[index];
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int StagedFileOrigin::Previous(std::size_t index) const {
    if (index < previousOf.size()) return previousOf[index];
    return NumberGiven(index) ? static_cast<int>(index) : -1;
}

bool StagedFileOrigin::KeepsPrevious(std::size_t index, int16_t code) const {
    if (Previous(index) < 0) return false;
    return std::find(columns.begin(), columns.end(), code) == columns.end() || Unchanged(index, code);
}

std::string StagedFileOrigin::Describe(std::size_t index, int16_t code) const {
    std::string text;
    AppendDescription(index, code, text);
    return text;
}

void StagedFileOrigin::AppendDescription(std::size_t index, int16_t code, std::string& text) const {
    if (index >= placeOfRecord.size() || placeOfRecord[index] == 0) return;
    DescriptionPattern(code).AppendFilled(text, {std::to_string(placeOfRecord[index])});
}

ReportPattern StagedFileOrigin::DescriptionPattern(int16_t code) const {
    ReportPattern place = ReportPattern::Of(report_key::kWithinKey,
                                            {ReportPattern(path), RecordPlacePattern(unit, ReportPattern::Hole(0))});
    // A negative code names no column: it must not match the header's unrecognised headings.
    for (std::size_t i = 0; code >= 0 && i < columns.size(); ++i) {
        if (columns[i] != code) continue;
        std::optional<std::string_view> heading;
        if (i < headings.size()) heading = TrimNullView(headings[i]);
        return ColumnPlacePattern(place, i + 1, heading);
    }
    return place;
}

void ClearStagedImportMarks(StagedLists& staged) {
    staged.ListImported.fill(false);
    // A kind's file is named only while it is marked imported; its header names it afresh. The
    // storage stays for the next file, as most imports carry the same kinds.
    for (auto& origin : staged.Origins) origin.Clear();
}

void ResetAllStagedLists(StagedLists& staged, const Codeplug& live) {
    ClearStagedImportMarks(staged);
    for (int value = 0; value < kPortListKindCount; ++value) ResetStagedList(staged, static_cast<PortListKind>(value), live);
}
