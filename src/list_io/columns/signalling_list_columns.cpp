#include "list_io/columns/signalling_list_columns.h"

#include <algorithm>

#include "core/unicode.h"
#include "list_io/columns/list_number_forms.h"

namespace {

using Heading = ListHeading;

// The 5-Tone and 2-Tone headings are texts of section "OPTION".
using Tone5Row = ListRow<Tone5Infomation>;

constexpr ListColumn<Tone5Infomation> kTone5Columns[] = {
    {Heading::OptionText(60053), kNoValueCode, RecordNumber<Tone5Infomation>},
    {Heading::OptionText(60079), kNoValueCode, [](const Tone5Row& r) -> const auto& { return r.record.Tones; }},
    {Heading::OptionText(60061), 2,
     [](const Tone5Row& r) { return ListEnumCell{PortListKind::FiveToneCode, r.code, r.record.ToneSet}; }},
    {Heading::OptionText(60080), kNoValueCode, [](const Tone5Row& r) { return r.record.ToneLong; }},
    {Heading::OptionText(60305), kNoValueCode, [](const Tone5Row& r) -> const auto& { return r.record.ToneShow; }},
};

using Tone2Row = ListRow<Tone2Infomation>;

constexpr ListColumn<Tone2Infomation> kTone2Columns[] = {
    {Heading::OptionText(60053), kNoValueCode, RecordNumber<Tone2Infomation>},
    {Heading::OptionText(60054), kNoValueCode, [](const Tone2Row& r) { return ListFixedCell{r.record.FirstTone, kOneDecimal}; }},
    {Heading::OptionText(60055), kNoValueCode, [](const Tone2Row& r) { return ListFixedCell{r.record.SecondTone, kOneDecimal}; }},
    {Heading::OptionText(60304), kNoValueCode, [](const Tone2Row& r) -> const auto& { return r.record.ToneShow; }},
};

using DtmfRow = ListRow<DTMFInfomation>;

// The digits in use: the stored text cut to Length characters (all of it when shorter).
std::string DtmfDigits(const DTMFInfomation& code) {
    const std::u16string units = Utf8ToUtf16(code.Code.text());
    return Utf16ToUtf8(
        std::u16string_view(units).substr(0, static_cast<std::size_t>(std::max<int16_t>(code.Length, 0))));
}

constexpr ListColumn<DTMFInfomation> kDtmfColumns[] = {
    {Heading::Text(20030), kNoValueCode, RecordNumber<DTMFInfomation>},
    {Heading::Text(1602), kNoValueCode, [](const DtmfRow& r) { return DtmfDigits(r.record); }},
};

// The entries that have a line: those in use, and DTMF codes with digits.
const Tone5Infomation* FindTone5Code(const Codeplug& cp, int32_t number) {
    const auto& codes = cp.RadioSet.Tone5.Codes;
    return codes.Contains(number) && codes[number].Valid > 0 ? &codes[number] : nullptr;
}
const Tone2Infomation* FindTone2Code(const Codeplug& cp, int32_t number) {
    const auto& entries = cp.RadioSet.Tone2.EncodeList;
    return entries.Contains(number) && entries[number].Valid > 0 ? &entries[number] : nullptr;
}
const DTMFInfomation* FindDtmfCode(const Codeplug& cp, int32_t number) {
    const auto& codes = cp.RadioSet.DTMF.DTMFCodes;
    if (number < 1 || number > static_cast<int32_t>(codes.size())) return nullptr;
    const auto& code = codes[static_cast<std::size_t>(number - 1)];
    return code.Length > 0 ? &code : nullptr;
}

}  // namespace

void WriteTone5CodeHeader(ListFieldWriter& out) { WriteHeaderLine<Tone5Infomation>(kTone5Columns, out, TrailingComma::No); }
bool WriteTone5CodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<Tone5Infomation>(kTone5Columns, cp, FindTone5Code, number, notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeTone5CodeRowCells() {
    return MakeTableRowCells<kTone5Columns, Tone5Infomation>(FindTone5Code, TrailingComma::No);
}

void WriteTone2CodeHeader(ListFieldWriter& out) { WriteHeaderLine<Tone2Infomation>(kTone2Columns, out, TrailingComma::No); }
bool WriteTone2CodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<Tone2Infomation>(kTone2Columns, cp, FindTone2Code, number, notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeTone2CodeRowCells() {
    return MakeTableRowCells<kTone2Columns, Tone2Infomation>(FindTone2Code, TrailingComma::No);
}

void WriteDtmfCodeHeader(ListFieldWriter& out) { WriteHeaderLine<DTMFInfomation>(kDtmfColumns, out, TrailingComma::No); }
bool WriteDtmfCodeRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out) {
    return WriteFoundRowLine<DTMFInfomation>(kDtmfColumns, cp, FindDtmfCode, number, notes, out, TrailingComma::No);
}
std::unique_ptr<ListRowCells> MakeDtmfCodeRowCells() {
    return MakeTableRowCells<kDtmfColumns, DTMFInfomation>(FindDtmfCode, TrailingComma::No);
}
