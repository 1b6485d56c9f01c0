#include "main_window/grid/grid_rows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/code_texts.h"
#include "core/language.h"
#include "core/list_checks.h"
#include "core/number_format.h"
#include "core/program_records.h"
#include "core/record_access.h"
#include "main_window/grid/cell_formatters.h"
#include "main_window/grid/grid_frames.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/main_combos.h"

namespace {

// Text keys of the enumerated values, each shown as base + value.
constexpr int32_t kChannelTypeKey = 10053;
constexpr int32_t kPowerKey = 10057;
constexpr int32_t kBandwidthKey = 10061;
constexpr int32_t kScanModeKey = 2430;
constexpr int32_t kContactCallTypeKey = 10550;
constexpr int32_t kRingKey = 10553;
constexpr int32_t kOffOnKey = 39006;
constexpr int32_t kLatitudeSideKey = 10913;
constexpr int32_t kLongitudeSideKey = 10915;
constexpr int32_t kSmsReadKey = 11050;
constexpr int32_t kSms2SendTypeKey = 11052;
constexpr int32_t kSms3SendTypeKey = 11150;
constexpr int32_t kPrefabSendTypeKey = 11250;

// The cells of one row; a column beyond the grid is not written.
class RowTexts {
  public:
    // Every cell emptied; the strings keep their storage, so a row left blank allocates nothing.
    RowTexts(std::vector<std::string>& cells, int columnCount) : cells_(cells) {
        cells_.resize(static_cast<std::size_t>(std::max(columnCount, 0)));
        for (auto& cell : cells_) cell.clear();
    }

    void Set(std::size_t column, std::string text) {
        if (column >= 1 && column < cells_.size()) cells_[column] = std::move(text);
    }
    void SetNumber(std::size_t column, int64_t value) { Set(column, std::to_string(value)); }
    // A language text whose key is computed from a field: no range check, a key the file lacks shows "".
    void SetText(std::size_t column, int32_t key) { Set(column, GetLanguageText(key)); }

  private:
    std::vector<std::string>& cells_;
};

void ShowChannel(const Codeplug& cp, const ChannelData& r, RowTexts& row) {
    row.Set(1, FormatFreq(r.RX_Fre));
    row.Set(2, GetTxFreqText(r.RX_Fre, r.Dup, r.Offset_Fre));
    row.SetText(3, kChannelTypeKey + r.Type);
    row.SetText(4, kPowerKey + r.Power);
    row.SetText(5, kBandwidthKey + r.WN);
    // Both tones use the channel's one user-defined tone.
    row.Set(6, GetToneText(r.Dec_Type, r.Dec_CTCSS, r.Dec_DCS, r.Define_CTCSS));
    row.Set(7, GetToneText(r.Enc_Type, r.Enc_CTCSS, r.Enc_DCS, r.Define_CTCSS));
    row.Set(8, r.Name.text());
    row.Set(9, GetContactName(cp, r.Call_ID));
    row.Set(10, GetPersonName(cp, r.Own_ID));
    row.Set(11, GetSignalCodeText(r.RPGA, r.DTMFCode, r.RPGRCODE_2T, r.RPGRCODE_5T));
}

void ShowScanList(const Codeplug& cp, const Scan& r, RowTexts& row) {
    const ScanTiming& t = r.Timing;
    row.Set(1, r.name.text());
    row.SetNumber(2, r.Members.cH_Count);
    row.SetText(3, kScanModeKey + t.Scn_Mode);
    row.Set(4, GetChSelectText(cp, t.Scn_PriorityCH1, ""));
    row.Set(5, GetChSelectText(cp, t.Scn_PriorityCH2, ""));
    // Times are kept in tenths of a second.
    const std::array<uint8_t, 4> times = {t.Scn_LookBackTimeA, t.Scn_LookBackTimeB, t.Scn_DropoutDelay,
                                          t.Scn_DwellTime};
    for (std::size_t i = 0; i < times.size(); ++i) row.Set(6 + i, FormatFixed(times[i] / 10.0, 1));
}

void ShowContact(const DigiContactData& r, RowTexts& row) {
    // The vibrating ring choices exist only with the vibration accessory.
    const bool vibration = OptionBlock.Bytes[OptionBlockData::kVibration] != 0;
    const int ring = r.Ring > 1 && !vibration ? 0 : r.Ring;
    row.SetNumber(1, r.Code);
    row.SetText(2, kRingKey + ring);
    row.Set(3, r.Name.text());
    row.Set(4, r.City.text());
    row.SetText(5, kContactCallTypeKey + r.Call_Type);
    row.Set(6, r.CallSign.text());
    row.Set(7, r.Prov.text());
    row.Set(8, r.Country.text());
    row.Set(9, r.Remarks.text());
}

void ShowGpsZone(const Codeplug& cp, const GpsZoneRec& r, RowTexts& row) {
    using C = GpsZoneRec::CoordPart;
    row.SetText(1, kOffOnKey + r.OnOff);
    row.Set(2, GetZoneComboText(cp, r.Zone));
    row.SetNumber(3, r.Coord[C::LatiDegree]);
    row.SetNumber(4, r.Coord[C::LatiMinInt]);
    row.SetNumber(5, r.Coord[C::LatiMinMark]);
    row.SetText(6, kLatitudeSideKey + r.Coord[C::LatiKind]);
    row.SetNumber(7, r.Coord[C::LongtiDegree]);
    row.SetNumber(8, r.Coord[C::LongtiMinInt]);
    row.SetNumber(9, r.Coord[C::LongtiMinMark]);
    row.SetText(10, kLongitudeSideKey + r.Coord[C::LongtiKind]);
    row.SetNumber(11, r.Distance);
}

void ShowSms(const SMSData& r, int32_t sendTypeKey, bool showReadStatus, RowTexts& row) {
    row.SetNumber(1, r.Code);
    if (showReadStatus) row.SetText(2, kSmsReadKey + r.Readed);
    row.SetText(3, sendTypeKey + r.Attr);
    row.Set(4, GetSmsShowText(r.Context.raw()));
}

void ShowGroupCall(const Codeplug& cp, const GCall& r, RowTexts& row) {
    row.Set(1, r.G_Name.text());
    row.SetNumber(2, r.G_Count);
    std::string names;
    const int used = UsedMembers(r.G_Count, r.G_List.size());
    for (int i = 0; i < used; ++i) names += GetContactName(cp, r.G_List[static_cast<std::size_t>(i)]);
    row.Set(3, names);
}

void ShowAesKey(const EMG_Code32& r, RowTexts& row) {
    if (r.key_id != 0) {
        row.SetNumber(1, r.key_id);
    } else {
        row.SetText(1, kOffOnKey);
    }
    // The key as stored, blanks and all; a field never written holds NULs, which a cell cannot show.
    const std::string key = r.EMG_Key.raw();
    row.Set(2, key.substr(0, key.find('\0')));
}

// Fills the row from the record at `index` of the kind's list, when there is one to show.
void ShowRecord(const Codeplug& cp, ListKind kind, std::size_t index, RowTexts& row) {
    const auto position = static_cast<long long>(index);
    switch (kind) {
        case ListKind::Channel:
            if (const auto* r = FindPresentRecord(cp.ChannelList, position)) ShowChannel(cp, *r, row);
            break;
        case ListKind::RadioId:
            if (const auto* r = FindPresentRecord(cp.RadioIdList, position)) {
                row.SetNumber(1, r->Code);
                row.Set(3, r->Name.text());
            }
            break;
        case ListKind::Zone:
            if (const auto* r = FindPresentRecord(cp.ZoneList, position)) {
                row.Set(3, r->ZoneName.text());
                row.SetNumber(4, r->Members.CH_Count);
            }
            break;
        case ListKind::ScanList:
            if (const auto* r = FindPresentRecord(cp.ScanLists, position)) ShowScanList(cp, *r, row);
            break;
        case ListKind::AddressBook:
            if (const auto* r = FindPresentRecord(cp.AddressBook, position)) {
                row.Set(1, GetLeftText(r->CallID.raw(), r->Num));
                row.Set(2, r->CBName.text());
            }
            break;
        case ListKind::Contact:
            if (const auto* r = FindPresentRecord(cp.ContactList, position)) ShowContact(*r, row);
            break;
        case ListKind::RoamingZone:
            if (const auto* r = FindPresentRecord(cp.RoamingZoneList, position)) {
                row.Set(1, r->Name.text());
                row.SetNumber(2, r->RomaCH_Count);
            }
            break;
        case ListKind::RoamingChannel:
            if (const auto* r = FindPresentRecord(cp.RoamingChannelList, position)) {
                row.Set(1, FormatFreq(r->RX_Freq));
                row.Set(2, FormatFreq(r->TX_Freq));
                row.Set(3, GetCCText(r->CC));
                row.Set(4, GetSlotText(r->Slot));
                row.Set(5, r->WCName.text());
            }
            break;
        case ListKind::CallLog3:
            if (const auto* r = FindPresentRecord(cp.CallLogList3, position)) {
                const auto& t = r->CallTime;
                row.SetNumber(1, r->PeerId);
                row.Set(2, FormatDateTime(t[0], t[1], t[2], t[3], t[4], t[5]));
                row.Set(3, FormatSeconds(r->CallDuration));
            }
            break;
        case ListKind::GpsZone:
            if (const auto* r = cp.GpsZoneList.Find(position)) ShowGpsZone(cp, *r, row);
            break;
        case ListKind::SmsList2:
            if (const auto* r = FindPresentRecord(cp.SmsList2, position)) ShowSms(*r, kSms2SendTypeKey, true, row);
            break;
        case ListKind::SmsList3:
            if (const auto* r = FindPresentRecord(cp.SmsList3, position)) ShowSms(*r, kSms3SendTypeKey, false, row);
            break;
        case ListKind::PrefabSms:
            if (const auto* r = FindPresentRecord(cp.PrefabSmsList, position)) {
                ShowSms(*r, kPrefabSendTypeKey, false, row);
            }
            break;
        case ListKind::GroupCall:
            if (const auto* r = FindPresentRecord(cp.GroupCallList, position)) ShowGroupCall(cp, *r, row);
            break;
        case ListKind::EncryptCode:
            if (const auto* r = cp.EncryptCodeList.Find(position)) {
                row.Set(1, HexText(r->Code_N, 4));
                row.Set(2, HexText(r->Code_E, 4));
            }
            break;
        case ListKind::RepeaterOffset:
            if (const auto* r = cp.RepeaterOffsetList.Find(position)) row.Set(1, FormatOffsetFreq(*r));
            break;
        case ListKind::AesKey:
            if (cp.AesKeyList.Contains(position)) ShowAesKey(cp.AesKeyList[static_cast<std::size_t>(position)], row);
            break;
        case ListKind::Unused13:
        case ListKind::Recording:
        case ListKind::Unused17:
            break;
    }
}

}  // namespace

std::optional<std::vector<std::string>> GetGridRowTexts(const Codeplug& cp, ListKind kind, int row, int columnCount) {
    std::vector<std::string> texts;
    if (!GetGridRowTexts(cp, kind, row, columnCount, texts)) return std::nullopt;
    return texts;
}

bool GetGridRowTexts(const Codeplug& cp, ListKind kind, int row, int columnCount, std::vector<std::string>& texts) {
    // Row 0 holds the titles, which a record never overwrites.
    if (row < 1 || row >= GetGridRowCount(kind)) return false;
    RowTexts cells(texts, columnCount);
    ShowRecord(cp, kind, static_cast<std::size_t>(row - 1), cells);
    return true;
}
