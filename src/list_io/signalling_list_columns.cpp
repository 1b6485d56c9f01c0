#include "list_io/signalling_list_columns.h"

#include <algorithm>

#include "core/unicode.h"
#include "list_io/list_number_forms.h"
#include "list_io/list_value_texts.h"

namespace {

using Heading = ListHeading;

// The 5-Tone and 2-Tone headings are texts of section "OPTION".
using Tone5Row = ListRow<Tone5Infomation>;

constexpr ListColumn<Tone5Infomation> kTone5Columns[] = {
    {Heading::OptionText(60053), kNoValueCode, RecordNumber<Tone5Infomation>},
    {Heading::OptionText(60079), kNoValueCode, [](const Tone5Row& r) { return r.record.Tones.text(); }},
    {Heading::OptionText(60061), 2,
     [](const Tone5Row& r) { return GetListValueText(PortListKind::FiveToneCode, r.code, r.record.ToneSet); }},
    {Heading::OptionText(60080), kNoValueCode, [](const Tone5Row& r) { return std::to_string(r.record.ToneLong); }},
    {Heading::OptionText(60305), kNoValueCode, [](const Tone5Row& r) { return r.record.ToneShow.text(); }},
};

using Tone2Row = ListRow<Tone2Infomation>;

constexpr ListColumn<Tone2Infomation> kTone2Columns[] = {
    {Heading::OptionText(60053), kNoValueCode, RecordNumber<Tone2Infomation>},
    {Heading::OptionText(60054), kNoValueCode, [](const Tone2Row& r) { return FormatOneDecimal(r.record.FirstTone); }},
    {Heading::OptionText(60055), kNoValueCode, [](const Tone2Row& r) { return FormatOneDecimal(r.record.SecondTone); }},
    {Heading::OptionText(60304), kNoValueCode, [](const Tone2Row& r) { return r.record.ToneShow.text(); }},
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

}  // namespace

std::string GetTone5CodeHeaderLine() { return BuildHeaderLine<Tone5Infomation>(kTone5Columns, TrailingComma::No); }
std::string GetTone5CodeRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes) {
    const auto& codes = cp.RadioSet.Tone5.Codes;
    if (!codes.Contains(number) || codes[number].Valid <= 0) return {};
    return BuildRowLine<Tone5Infomation>(kTone5Columns, {cp, codes[number], number, notes}, TrailingComma::No);
}

std::string GetTone2CodeHeaderLine() { return BuildHeaderLine<Tone2Infomation>(kTone2Columns, TrailingComma::No); }
std::string GetTone2CodeRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes) {
    const auto& entries = cp.RadioSet.Tone2.EncodeList;
    if (!entries.Contains(number) || entries[number].Valid <= 0) return {};
    return BuildRowLine<Tone2Infomation>(kTone2Columns, {cp, entries[number], number, notes}, TrailingComma::No);
}

std::string GetDtmfCodeHeaderLine() { return BuildHeaderLine<DTMFInfomation>(kDtmfColumns, TrailingComma::No); }
std::string GetDtmfCodeRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes) {
    const auto& codes = cp.RadioSet.DTMF.DTMFCodes;
    if (number < 1 || number > static_cast<int32_t>(codes.size())) return {};
    const auto& code = codes[static_cast<std::size_t>(number - 1)];
    if (code.Length <= 0) return {};
    return BuildRowLine<DTMFInfomation>(kDtmfColumns, {cp, code, number, notes}, TrailingComma::No);
}
