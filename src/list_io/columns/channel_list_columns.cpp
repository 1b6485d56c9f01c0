#include "list_io/columns/channel_list_columns.h"

#include <cstdint>
#include <type_traits>

#include "core/freq_codec.h"
#include "core/record_access.h"
#include "list_io/columns/list_number_forms.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/shared/list_texts.h"
#include "main_window/grid/cell_formatters.h"
#include "main_window/grid/lookups.h"

namespace {

using Heading = ListHeading;
using Row = ListRow<ChannelData>;

constexpr uint8_t kNoScanList = 255;

ListEnumCell Enum(int16_t code, int16_t value, int16_t second = 0) {
    return {PortListKind::Channel, code, value, second};
}

// A present record's name field, which the file's writer encodes straight from the record: the text
// GetContactName and GetPersonName give, without building it for every channel. For an absent one a
// field of NULs, which holds no text.
template <class List>
const auto& NameOf(const List& list, long long index) {
    const auto* record = FindPresentRecord(list, index);
    static const std::remove_cvref_t<decltype(record->Name)> kNoName{};
    return record != nullptr ? record->Name : kNoName;
}

// The names of the channel's present scan lists, in slot order.
void WriteScanListNames(const Row& row, ListFieldWriter& out) {
    WriteMemberList<uint8_t>(
        out, row.record.ScanListSlot,
        [&](uint8_t slot) { return slot != kNoScanList && FindPresentRecord(row.cp.ScanLists, slot) != nullptr; },
        [&](uint8_t slot) { AppendMemberName(FindPresentRecord(row.cp.ScanLists, slot)->name, row.notes, out); });
}

// A tone text depends on its four fields alone, and a channel file names few tones: each is made once
// per file. A type beyond the key's 8 bits has no key, and its text is made every time.
struct ToneCell {
    int16_t type;
    int16_t ctcssIndex;
    int16_t dcsWord;
    int16_t userTone;
    uint64_t key;

    std::string Text() const {
        // The off text in the file's language, which the grids' formatter does not know of.
        return type == 0 ? ListCellText(kToneOffTextKey) : GetToneText(type, ctcssIndex, dcsWord, userTone);
    }
};

ToneCell MakeToneCell(int16_t type, int16_t ctcssIndex, int16_t dcsWord, int16_t userTone) {
    const auto field = [](int16_t value) { return static_cast<uint64_t>(static_cast<uint16_t>(value)); };
    const bool keyed = type >= 0 && type <= UINT8_MAX;
    return {type, ctcssIndex, dcsWord, userTone,
            keyed ? KeptPartKey(KeptPart::ToneText,
                                field(type) << 48 | field(ctcssIndex) << 32 | field(dcsWord) << 16 | field(userTone))
                  : 0};
}

// The group list's name (or "None"), made once per file for each group.
void WriteGroupName(const Row& row, ListFieldWriter& out) {
    const int16_t group = row.record.GroupID;
    out.AddKept(KeptPartKey(KeptPart::GroupName, static_cast<uint16_t>(group)),
                [&] {
                    const GCall* list = FindPresentRecord(row.cp.GroupCallList, static_cast<long long>(group) - 1);
                    return list != nullptr ? list->G_Name.text() : ListCellText(kNoGroupListKey);
                });
}

constexpr ListColumn<ChannelData> kColumns[] = {
    {Heading::Text(10000), kNoValueCode, RecordNumber<ChannelData>},
    {Heading::Text(20001), kNoValueCode, [](const Row& r) -> const auto& { return r.record.Name; }},
    {Heading::Text(20010), kNoValueCode, [](const Row& r) { return ListFixedCell{r.record.RX_Fre, kFreqDecimals}; }},
    {Heading::Text(10002), kNoValueCode,
     [](const Row& r) {
         return ListFixedCell{GetTxFreq(r.record.RX_Fre, r.record.Dup, r.record.Offset_Fre), kFreqDecimals};
     }},
    {Heading::Text(20020), 4, [](const Row& r) { return Enum(r.code, r.record.Type); }},
    {Heading::Text(20021), 5, [](const Row& r) { return Enum(r.code, r.record.Power); }},
    {Heading::Text(20022), 6, [](const Row& r) { return Enum(r.code, r.record.WN); }},
    {Heading::Text(20023), kNoValueCode,
     [](const Row& r) {
         const auto& c = r.record;
         return MakeToneCell(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
     }},
    {Heading::Text(20024), kNoValueCode,
     [](const Row& r) {
         const auto& c = r.record;
         return MakeToneCell(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
     }},
    {Heading::Text(20025), kNoValueCode,
     [](const Row& r) -> const auto& { return NameOf(r.cp.ContactList, r.record.Call_ID); }},
    {Heading::TextPair(20025, " ", 20510), kNoValueCode,
     [](const Row& r) { return GetContactCallId(r.cp, r.record.Call_ID); }, ColumnShown::WithSameName},
    {Heading::Text(20026), kNoValueCode,
     [](const Row& r) -> const auto& { return NameOf(r.cp.RadioIdList, r.record.Own_ID); }},
    {Heading::TextPair(20027, "/", 20081), 11,
     [](const Row& r) { return Enum(r.code, r.record.RepLock, r.record.Type); }},
    {Heading::Text(20028), 12, [](const Row& r) { return Enum(r.code, r.record.SQLCON); }},
    {Heading::Text(20029), 13, [](const Row& r) { return Enum(r.code, r.record.RPGA); }},
    {Heading::Text(20030), kNoValueCode, [](const Row& r) { return r.record.DTMFCode + 1; }},
    {Heading::Text(20031), kNoValueCode, [](const Row& r) { return r.record.RPGRCODE_2T + 1; }},
    {Heading::Text(20032), kNoValueCode, [](const Row& r) { return r.record.RPGRCODE_5T + 1; }},
    {Heading::Text(20033), 17, [](const Row& r) { return Enum(r.code, r.record.Ptt_ID); }},
    {Heading::Text(20034), kNoValueCode, [](const Row& r) { return r.record.CC; }},
    {Heading::Text(20035), 19, [](const Row& r) { return Enum(r.code, r.record.Slot); }},
    {Heading::Text(20036), kNoValueCode, [](const Row& r, ListFieldWriter& out) { WriteScanListNames(r, out); }},
    {Heading::Text(20037), kNoValueCode, [](const Row& r, ListFieldWriter& out) { WriteGroupName(r, out); }},
    {Heading::Text(20040), 22, [](const Row& r) { return Enum(r.code, r.record.OVIE); }},
    {Heading::Text(20041), 23, [](const Row& r) { return Enum(r.code, r.record.Invert); }},
    {Heading::Text(20042), 24, [](const Row& r) { return Enum(r.code, r.record.TDMA); }},
    {Heading::Text(20043), 25, [](const Row& r) { return Enum(r.code, r.record.TRUNK); }},
    {Heading::Text(20039), 26, [](const Row& r) { return Enum(r.code, r.record.EMG_Kind); }},
    {Heading::Text(20045), 27, [](const Row& r) { return Enum(r.code, r.record.EMG_Key); }},
    {Heading::Text(20046), 28, [](const Row& r) { return Enum(r.code, r.record.OacsuSet); }},
    {Heading::Text(20047), 29, [](const Row& r) { return Enum(r.code, r.record.TalkAround); }},
    {Heading::Text(20048), 30, [](const Row& r) { return Enum(r.code, r.record.Alone); }},
    {Heading::Text(20002), kNoValueCode, [](const Row& r) { return ListFixedCell{r.record.Define_CTCSS / 10.0, kOneDecimal}; }},
    {Heading::Text(20049), 32, [](const Row& r) { return Enum(r.code, r.record.GPS_Report); }},
};

}  // namespace

void WriteChannelHeader(ListFieldWriter& out) { WriteHeaderLine<ChannelData>(kColumns, out, TrailingComma::No); }

bool WriteChannelRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<kColumns, ChannelData>(cp, FindPresentRow<&Codeplug::ChannelList>, number, notes, out,
                                                    TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeChannelRowCells() {
    return MakeTableRowCells<kColumns, ChannelData>(FindPresentRow<&Codeplug::ChannelList>, TrailingComma::No);
}
