#include "list_io/columns/aprs_geofence_columns.h"

#include "core/number_format.h"
#include "list_io/columns/list_number_forms.h"

namespace {

using Heading = ListHeading;
using AprsRow = ListRow<APRS_Information>;

constexpr int kTxDelayUnit = 20;  // ms per stored step
constexpr int kPrewaveUnit = 10;

constexpr std::string_view kSlotDigits = "12345678";

// The channel and slot columns of report slot i (0-7), alternating.
template <std::size_t I>
constexpr ListColumn<APRS_Information> ChannelColumn() {
    return {Heading::FixedSuffix("channel", kSlotDigits.substr(I, 1)), kNoValueCode,
            [](const AprsRow& r) { return r.record.DigiUpChan[I]; }};
}
template <std::size_t I>
constexpr ListColumn<APRS_Information> SlotColumn() {
    return {Heading::FixedSuffix("slot", kSlotDigits.substr(I, 1)), kNoValueCode,
            [](const AprsRow& r) { return r.record.DigiAprsSlot[I]; }};
}

constexpr ListColumn<APRS_Information> kAprsColumns[] = {
    {Heading::Text(29945), kNoValueCode, [](const AprsRow& r) { return r.record.AprsTxPower; }},
    {Heading::Text(29935), kNoValueCode, [](const AprsRow& r) { return r.record.AprsTxSpace; }},
    {Heading::Text(29936), kNoValueCode, [](const AprsRow& r) { return r.record.AprsFixTime; }},
    {Heading::Text(29938), kNoValueCode, [](const AprsRow& r) { return r.record.FixPoinsion; }},
    {Heading::Fixed("LatiDegree"), kNoValueCode, [](const AprsRow& r) { return r.record.LatiDegree; }},
    {Heading::Fixed("LatiMinInt"), kNoValueCode, [](const AprsRow& r) { return r.record.LatiMinInt; }},
    {Heading::Fixed("LatiMinMark"), kNoValueCode,
     [](const AprsRow& r) { return r.record.LatiMinMark; }},
    {Heading::Text(29940), kNoValueCode, [](const AprsRow& r) { return r.record.LatiKind; }},
    {Heading::Fixed("LongtiDegree"), kNoValueCode,
     [](const AprsRow& r) { return r.record.LongtiDegree; }},
    {Heading::Fixed("LongtiMinInt"), kNoValueCode,
     [](const AprsRow& r) { return r.record.LongtiMinInt; }},
    {Heading::Fixed("LongtiMinMark"), kNoValueCode,
     [](const AprsRow& r) { return r.record.LongtiMinMark; }},
    {Heading::Text(299402), kNoValueCode, [](const AprsRow& r) { return r.record.LongtiKind; }},
    ChannelColumn<0>(),
    SlotColumn<0>(),
    ChannelColumn<1>(),
    SlotColumn<1>(),
    ChannelColumn<2>(),
    SlotColumn<2>(),
    ChannelColumn<3>(),
    SlotColumn<3>(),
    ChannelColumn<4>(),
    SlotColumn<4>(),
    ChannelColumn<5>(),
    SlotColumn<5>(),
    ChannelColumn<6>(),
    SlotColumn<6>(),
    ChannelColumn<7>(),
    SlotColumn<7>(),
    {Heading::Text(29921), kNoValueCode, [](const AprsRow& r) { return r.record.DigiUpId; }},
    {Heading::Text(29949), kNoValueCode, [](const AprsRow& r) { return r.record.DigiUpAttr; }},
    {Heading::Text(29937), kNoValueCode, [](const AprsRow& r) { return r.record.AprsBeep; }},
    {Heading::Text(29911), kNoValueCode, [](const AprsRow& r) -> const auto& { return r.record.DestAdd; }},
    {Heading::Text(29943), kNoValueCode, [](const AprsRow& r) { return r.record.DestId; }},
    {Heading::Text(29912), kNoValueCode, [](const AprsRow& r) -> const auto& { return r.record.SourceAdd; }},
    {Heading::Text(29944), kNoValueCode, [](const AprsRow& r) { return r.record.SourceId; }},
    {Heading::Text(29914), kNoValueCode, [](const AprsRow& r) -> const auto& { return r.record.GpsTable; }},
    {Heading::Text(29915), kNoValueCode, [](const AprsRow& r) -> const auto& { return r.record.GpsIcon; }},
    {Heading::Text(29913), kNoValueCode, [](const AprsRow& r) -> const auto& { return r.record.GateAdd; }},
    {Heading::Text(29916), kNoValueCode, [](const AprsRow& r) -> const auto& { return r.record.AprsTxText; }},
    {Heading::Text(29910), kNoValueCode, [](const AprsRow& r) { return FormatGeneral(r.record.AprsTxFreq); }},
    {Heading::Text(29931), kNoValueCode,
     [](const AprsRow& r) { return r.record.AprsTxDelay * kTxDelayUnit; }},
    {Heading::Text(29932), kNoValueCode, [](const AprsRow& r) { return r.record.AprsTxCdt; }},
    {Heading::Text(29933), kNoValueCode, [](const AprsRow& r) { return r.record.AprsCtc; }},
    {Heading::Text(29934), kNoValueCode, [](const AprsRow& r) { return r.record.AprsDcs; }},
    {Heading::Text(29946), kNoValueCode,
     [](const AprsRow& r) { return r.record.AprsPrewave * kPrewaveUnit; }},
};

using GpsRow = ListRow<GpsZoneRec>;
using Part = GpsZoneRec::CoordPart;

auto Coord(const GpsRow& r, Part part) { return r.record.Coord[part]; }
std::string Minutes(const GpsRow& r, Part part) { return FormatMinuteWord(r.record.Coord[part]); }

constexpr ListColumn<GpsZoneRec> kGpsZoneColumns[] = {
    {Heading::Text(22000), kNoValueCode, [](const GpsRow& r) { return r.record.OnOff; }},
    {Heading::Text(22001), kNoValueCode, [](const GpsRow& r) { return r.record.Zone; }},
    {Heading::Text(22002), kNoValueCode, [](const GpsRow& r) { return Coord(r, Part::LatiDegree); }},
    {Heading::Text(22005), kNoValueCode, [](const GpsRow& r) { return Coord(r, Part::LatiKind); }},
    {Heading::Text(22006), kNoValueCode, [](const GpsRow& r) { return Coord(r, Part::LongtiDegree); }},
    {Heading::Text(22009), kNoValueCode, [](const GpsRow& r) { return Coord(r, Part::LongtiKind); }},
    {Heading::Text(22003), kNoValueCode, [](const GpsRow& r) { return Minutes(r, Part::LatiMinInt); }},
    {Heading::TextSuffix(22003, "1"), kNoValueCode, [](const GpsRow& r) { return Minutes(r, Part::LatiMinMark); }},
    {Heading::Text(22007), kNoValueCode, [](const GpsRow& r) { return Minutes(r, Part::LongtiMinInt); }},
    {Heading::TextSuffix(22007, "1"), kNoValueCode, [](const GpsRow& r) { return Minutes(r, Part::LongtiMinMark); }},
    {Heading::Text(22010), kNoValueCode, [](const GpsRow& r) { return r.record.Distance; }},
};

// The one APRS record is line 1; every geofence entry has a line.
const APRS_Information* FindAprsRow(const Codeplug& cp, int32_t number) { return number == 1 ? &cp.AprsInfo : nullptr; }
const GpsZoneRec* FindGpsZoneRow(const Codeplug& cp, int32_t number) { return cp.GpsZoneList.Find(number - 1LL); }

}  // namespace

void WriteAprsHeader(ListFieldWriter& out) { WriteHeaderLine<APRS_Information>(kAprsColumns, out, TrailingComma::No); }
bool WriteAprsRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<APRS_Information>(kAprsColumns, cp, FindAprsRow, number, notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeAprsRowCells() {
    return MakeTableRowCells<kAprsColumns, APRS_Information>(FindAprsRow, TrailingComma::No);
}

void WriteGpsZoneHeader(ListFieldWriter& out) { WriteHeaderLine<GpsZoneRec>(kGpsZoneColumns, out, TrailingComma::No); }
bool WriteGpsZoneRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<GpsZoneRec>(kGpsZoneColumns, cp, FindGpsZoneRow, number, notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeGpsZoneRowCells() {
    return MakeTableRowCells<kGpsZoneColumns, GpsZoneRec>(FindGpsZoneRow, TrailingComma::No);
}
