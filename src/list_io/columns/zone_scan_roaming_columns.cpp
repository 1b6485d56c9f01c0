#include "list_io/columns/zone_scan_roaming_columns.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/number_format.h"
#include "core/record_access.h"
#include "list_io/columns/list_number_forms.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/shared/list_texts.h"
#include "main_window/grid/cell_formatters.h"
#include "main_window/grid/lookups.h"

namespace {

using Heading = ListHeading;

constexpr int32_t kRxSuffixKey = 99014;
constexpr int32_t kTxSuffixKey = 99015;
constexpr int kChannelSelectionBase = 2;  // a priority channel n >= 2 is the channel at index n - 2

// The member channels a file can name: a member without a present channel or without a name is left
// out of the name and both frequency columns alike. The reader drops empty names, so keeping its
// frequencies would pair every later name with the frequencies of the member before it.
bool IsNamedChannel(const Codeplug& cp, int16_t index) {
    const auto* channel = FindPresentRecord(cp.ChannelList, index);
    return channel != nullptr && !IsWrittenMemberNameEmpty(channel->Name);
}

// The first `count` members (count already bounded) of a zone or scan list.
std::span<const int16_t> FirstMembers(std::span<const int16_t> members, int count) {
    return members.first(static_cast<std::size_t>(count));
}

void WriteChannelNames(const Codeplug& cp, std::span<const int16_t> members, ListRowNotes& notes,
                       ListFieldWriter& out) {
    WriteMemberList(
        out, members, [&](int16_t index) { return IsNamedChannel(cp, index); },
        [&](int16_t index) { AppendMemberName(FindPresentRecord(cp.ChannelList, index)->Name, notes, out); });
}
// A channel's frequencies in the general form, as GetChannelRxFreq and GetChannelTxFreq give them
// (-1 for an absent channel), written at `at` (room for kMaxGeneralChars) without a string for each:
// a zone or scan list names up to sixteen members, each with both frequencies. Each gives the end.
char* PutChannelRxFreq(const Codeplug& cp, int index, char* at) {
    const auto* channel = FindPresentRecord(cp.ChannelList, index);
    return PutGeneral(at, channel != nullptr ? channel->RX_Fre : -1);
}
char* PutChannelTxFreq(const Codeplug& cp, int index, char* at) {
    // GetChannelTxFreq reads the transmit frequency's "#0.00000" text back.
    const auto* channel = FindPresentRecord(cp.ChannelList, index);
    char* end = channel == nullptr ? nullptr
                                   : PutFixedAsGeneral(at, GetTxFreq(channel->RX_Fre, channel->Dup, channel->Offset_Fre),
                                                       kFreqDecimals);
    return end != nullptr ? end : PutGeneral(at, -1);
}

template <class PutFreq>
void WriteChannelFreqs(const Codeplug& cp, std::span<const int16_t> members, ListFieldWriter& out, PutFreq put) {
    WriteMemberList(
        out, members, [&](int16_t index) { return IsNamedChannel(cp, index); },
        [&](int16_t index) { out.AppendNumberPart(kMaxGeneralChars, [&](char* at) { return put(cp, index, at); }); });
}
void WriteChannelRxFreqs(const Codeplug& cp, std::span<const int16_t> members, ListFieldWriter& out) {
    WriteChannelFreqs(cp, members, out, PutChannelRxFreq);
}
void WriteChannelTxFreqs(const Codeplug& cp, std::span<const int16_t> members, ListFieldWriter& out) {
    WriteChannelFreqs(cp, members, out, PutChannelTxFreq);
}

// Zones.

using ZoneRow = ListRow<ZoneData>;

std::span<const int16_t> ZoneMembers(const ZoneData& zone) {
    return FirstMembers(zone.Members.Chs, MemberCount(zone.Members.CH_Count, zone.Members.Chs.size()));
}

constexpr ListColumn<ZoneData> kZoneColumns[] = {
    {Heading::Text(10200), kNoValueCode, RecordNumber<ZoneData>},
    {Heading::Text(20211), kNoValueCode, [](const ZoneRow& r) -> const auto& { return r.record.ZoneName; }},
    {Heading::Text(20202), kNoValueCode,
     [](const ZoneRow& r, ListFieldWriter& out) { WriteChannelNames(r.cp, ZoneMembers(r.record), r.notes, out); }},
    {Heading::TextPair(20202, " ", kRxSuffixKey), kNoValueCode,
     [](const ZoneRow& r, ListFieldWriter& out) { WriteChannelRxFreqs(r.cp, ZoneMembers(r.record), out); },
     ColumnShown::WithSameName},
    {Heading::TextPair(20202, " ", kTxSuffixKey), kNoValueCode,
     [](const ZoneRow& r, ListFieldWriter& out) { WriteChannelTxFreqs(r.cp, ZoneMembers(r.record), out); },
     ColumnShown::WithSameName},
};

// Scan lists.

using ScanRow = ListRow<Scan>;

std::span<const int16_t> ScanMembers(const Scan& scan) {
    return FirstMembers(scan.Members.CH_Index, MemberCount(scan.Members.cH_Count, scan.Members.CH_Index.size()));
}

ListEnumCell ScanEnum(int16_t code, int16_t value) { return {PortListKind::ScanList, code, value}; }

// "None" and "selected" in the file's language.
std::string PriorityName(const Codeplug& cp, int16_t selection) {
    if (selection == 0) return ListCellText(kNoPriorityChannelKey);
    if (selection == 1) return ListCellText(kSelectedChannelKey);
    return GetChSelectText(cp, selection, "");
}
void WritePriorityRx(const Codeplug& cp, int16_t selection, ListFieldWriter& out) {
    out.AddNumber(kMaxGeneralChars, [&](char* at) { return PutChannelRxFreq(cp, selection - kChannelSelectionBase, at); });
}
void WritePriorityTx(const Codeplug& cp, int16_t selection, ListFieldWriter& out) {
    out.AddNumber(kMaxGeneralChars, [&](char* at) { return PutChannelTxFreq(cp, selection - kChannelSelectionBase, at); });
}

ListFixedCell Tenths(uint8_t value) { return {value / 10.0, kOneDecimal}; }

constexpr ListColumn<Scan> kScanColumns[] = {
    {Heading::Text(10300), kNoValueCode, RecordNumber<Scan>},
    {Heading::Text(20301), kNoValueCode, [](const ScanRow& r) -> const auto& { return r.record.name; }},
    {Heading::Text(20303), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WriteChannelNames(r.cp, ScanMembers(r.record), r.notes, out); }},
    {Heading::TextPair(20303, " ", kRxSuffixKey), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WriteChannelRxFreqs(r.cp, ScanMembers(r.record), out); },
     ColumnShown::WithSameName},
    {Heading::TextPair(20303, " ", kTxSuffixKey), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WriteChannelTxFreqs(r.cp, ScanMembers(r.record), out); },
     ColumnShown::WithSameName},
    {Heading::Text(2402), 3, [](const ScanRow& r) { return ScanEnum(r.code, r.record.Timing.Scn_Mode); }},
    {Heading::Text(2403), 4, [](const ScanRow& r) { return ScanEnum(r.code, r.record.Timing.Scn_PriorityCh); }},
    {Heading::Text(2404), kNoValueCode,
     [](const ScanRow& r) { return PriorityName(r.cp, r.record.Timing.Scn_PriorityCH1); }},
    {Heading::TextPair(2404, " ", kRxSuffixKey), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WritePriorityRx(r.cp, r.record.Timing.Scn_PriorityCH1, out); },
     ColumnShown::WithSameName},
    {Heading::TextPair(2404, " ", kTxSuffixKey), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WritePriorityTx(r.cp, r.record.Timing.Scn_PriorityCH1, out); },
     ColumnShown::WithSameName},
    {Heading::Text(2405), kNoValueCode,
     [](const ScanRow& r) { return PriorityName(r.cp, r.record.Timing.Scn_PriorityCH2); }},
    {Heading::TextPair(2405, " ", kRxSuffixKey), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WritePriorityRx(r.cp, r.record.Timing.Scn_PriorityCH2, out); },
     ColumnShown::WithSameName},
    {Heading::TextPair(2405, " ", kTxSuffixKey), kNoValueCode,
     [](const ScanRow& r, ListFieldWriter& out) { WritePriorityTx(r.cp, r.record.Timing.Scn_PriorityCH2, out); },
     ColumnShown::WithSameName},
    {Heading::Text(2406), 7, [](const ScanRow& r) { return ScanEnum(r.code, r.record.Timing.Scn_RevertCh); }},
    {Heading::Text(2407), kNoValueCode, [](const ScanRow& r) { return Tenths(r.record.Timing.Scn_LookBackTimeA); }},
    {Heading::Text(2408), kNoValueCode, [](const ScanRow& r) { return Tenths(r.record.Timing.Scn_LookBackTimeB); }},
    {Heading::Text(2409), kNoValueCode, [](const ScanRow& r) { return Tenths(r.record.Timing.Scn_DropoutDelay); }},
    {Heading::Text(2410), kNoValueCode, [](const ScanRow& r) { return Tenths(r.record.Timing.Scn_DwellTime); }},
};

// Roaming channels and zones.

using RoamChannelRow = ListRow<Wander_Channel>;

constexpr ListColumn<Wander_Channel> kRoamingChannelColumns[] = {
    {Heading::Text(10000), kNoValueCode, RecordNumber<Wander_Channel>},
    {Heading::Text(21901), kNoValueCode,
     [](const RoamChannelRow& r) { return ListFixedCell{r.record.RX_Freq, kFreqDecimals}; }},
    {Heading::Text(21902), kNoValueCode,
     [](const RoamChannelRow& r) { return ListFixedCell{r.record.TX_Freq, kFreqDecimals}; }},
    {Heading::Text(21903), kNoValueCode, [](const RoamChannelRow& r) { return GetCCText(r.record.CC); }},
    {Heading::Text(21904), kNoValueCode,
     [](const RoamChannelRow& r, ListFieldWriter& out) {
         // A language text of one of a few slots: made once per file.
         const uint8_t slot = r.record.Slot;
         out.AddKept(KeptPartKey(KeptPart::SlotText, slot), [slot] { return GetSlotText(slot); });
     }},
    {Heading::Text(21905), kNoValueCode, [](const RoamChannelRow& r) -> const auto& { return r.record.WCName; }},
};

using RoamZoneRow = ListRow<RomaZone>;

constexpr ListColumn<RomaZone> kRoamingZoneColumns[] = {
    {Heading::Text(10600), kNoValueCode, RecordNumber<RomaZone>},
    {Heading::Text(10601), kNoValueCode, [](const RoamZoneRow& r) -> const auto& { return r.record.Name; }},
    {Heading::Text(10602), kNoValueCode,
     [](const RoamZoneRow& r, ListFieldWriter& out) {
         const auto& zone = r.record;
         const int count = MemberCount(zone.RomaCH_Count, zone.RomaCH_Index.size());
         WriteMemberList(
             out, FirstMembers(zone.RomaCH_Index, count), [](int16_t) { return true; },
             [&](int16_t index) {
                 const auto* channel = FindPresentRecord(r.cp.RoamingChannelList, index);
                 if (channel != nullptr) AppendMemberName(channel->WCName, r.notes, out);
             });
     }},
};

}  // namespace

// The zone file's lines end with a comma, an empty trailing field.
void WriteZoneHeader(ListFieldWriter& out) { WriteHeaderLine<ZoneData>(kZoneColumns, out, TrailingComma::Yes); }
bool WriteZoneRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kZoneColumns, ZoneData>(cp, FindPresentRow<&Codeplug::ZoneList>, number, notes, out,
                                                     TrailingComma::Yes);
}
std::unique_ptr<ListRowCells> MakeZoneRowCells() {
    return MakeTableRowCells<kZoneColumns, ZoneData>(FindPresentRow<&Codeplug::ZoneList>, TrailingComma::Yes);
}

void WriteScanListHeader(ListFieldWriter& out) { WriteHeaderLine<Scan>(kScanColumns, out, TrailingComma::No); }
bool WriteScanListRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kScanColumns, Scan>(cp, FindPresentRow<&Codeplug::ScanLists>, number, notes, out,
                                                 TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeScanListRowCells() {
    return MakeTableRowCells<kScanColumns, Scan>(FindPresentRow<&Codeplug::ScanLists>, TrailingComma::No);
}

void WriteRoamingChannelHeader(ListFieldWriter& out) {
    WriteHeaderLine<Wander_Channel>(kRoamingChannelColumns, out, TrailingComma::No);
}
bool WriteRoamingChannelRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kRoamingChannelColumns, Wander_Channel>(cp, FindPresentRow<&Codeplug::RoamingChannelList>,
                                                                     number, notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeRoamingChannelRowCells() {
    return MakeTableRowCells<kRoamingChannelColumns, Wander_Channel>(FindPresentRow<&Codeplug::RoamingChannelList>,
                                             TrailingComma::No);
}

void WriteRoamingZoneHeader(ListFieldWriter& out) { WriteHeaderLine<RomaZone>(kRoamingZoneColumns, out, TrailingComma::No); }
bool WriteRoamingZoneRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kRoamingZoneColumns, RomaZone>(cp, FindPresentRow<&Codeplug::RoamingZoneList>, number,
                                                            notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeRoamingZoneRowCells() {
    return MakeTableRowCells<kRoamingZoneColumns, RomaZone>(FindPresentRow<&Codeplug::RoamingZoneList>,
                                       TrailingComma::No);
}
