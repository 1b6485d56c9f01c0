// The channel file's fields: frequencies turned into a duplex mode and offset, tone texts back into
// CTCSS indexes and DCS codes, enumerations given as language texts, references kept as names.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/band.h"
#include "core/freq_codec.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"
#include "main_window/grid/main_combos.h"

namespace {

constexpr int32_t kOnKey = 20085;
constexpr int32_t kOffTextKey = 20050;      // what the export writes for a number column's 0
constexpr int16_t kDefaultUserTone = 2511;  // 0.1 Hz
constexpr int16_t kDcsInverted = 512;
constexpr int16_t kToneOff = 0;
constexpr int16_t kToneCtcss = 1;
constexpr int16_t kToneDcs = 2;

struct ToneFields {
    int16_t& type;
    int16_t& ctcss;
    int16_t& dcs;
};

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// "D", three octal digits, then "N" (normal) or "I" (inverted), as the export writes a DCS code; the
// letters in either case. The code, plus 512 when inverted; nullopt for any other text.
std::optional<int16_t> DcsCode(std::string_view text) {
    if (text.size() != 5 || (text[0] != 'D' && text[0] != 'd')) return std::nullopt;
    if (!IsOctalDigit(text[1]) || !IsOctalDigit(text[2]) || !IsOctalDigit(text[3])) return std::nullopt;
    const char last = text[4];
    if (last != 'N' && last != 'n' && last != 'I' && last != 'i') return std::nullopt;
    const auto code = static_cast<int16_t>((text[1] - '0') * 64 + (text[2] - '0') * 8 + (text[3] - '0'));
    return last == 'I' || last == 'i' ? static_cast<int16_t>(code + kDcsInverted) : code;
}

// A CTCSS frequency, a "D" code, or off (the export's off text, or an empty cell). Any other text is
// a mistake: taken as off it would silently clear the channel's tone.
void SetTone(ChannelData& channel, const ToneFields& tone, std::string_view text) {
    if (HasNumberForm(text)) {
        const double hz = RequireNumber(text);
        const auto& combo = GetCTCSSComboTexts();
        const int count = static_cast<int>(combo.size());
        const std::string shown = FormatFixed(hz, 1);
        int index = count - 1;  // the user-defined tone
        for (int i = 0; i < count - 1; ++i) {
            if (combo[static_cast<std::size_t>(i)] == shown) {
                index = i;
                break;
            }
        }
        tone.type = kToneCtcss;
        tone.ctcss = static_cast<int16_t>(index);
        tone.dcs = 0;
        if (index == count - 1) {
            const FieldRange& range = *FieldRangeOf<ChannelData>("Define_CTCSS");
            channel.Define_CTCSS = static_cast<int16_t>(StoredInRange(range.FromUser(hz), range, text));
        }
        return;
    }
    tone.ctcss = 0;
    tone.dcs = 0;
    if (text.empty() || IsChoiceText(text, kToneOffTextKey)) {
        tone.type = kToneOff;
        return;
    }
    // A code of other digits or another ending names no code the radio has: taken as some code it
    // would silently change the channel's tone.
    const auto code = DcsCode(text);
    if (!code) {
        throw ImportFieldFailure(ReasonText(reason_key::kNoSuchToneKey, {text, ListText(kToneOffTextKey)}));
    }
    tone.type = kToneDcs;
    tone.dcs = *code;
}

// A 1-based code number stored 0-based. A radio read can leave any number a byte holds, so 1 to 256 is
// taken (the merge points a number that names no code in use at one that is); anything else is a
// mistake in the file. An empty cell gives the first code, as a missing column does.
constexpr double kHighestCodeNumber = 256;

// `reasonKey`: the refusal naming the code's kind.
int16_t CodeNumber(std::string_view text, int32_t reasonKey) {
    if (text.empty()) return 0;
    const auto number = FieldNumber(text);
    if (!number || *number < 1 || *number > kHighestCodeNumber || *number != std::floor(*number)) {
        throw ImportFieldFailure(ReasonText(reasonKey, {text, FormatGeneral(kHighestCodeNumber)}));
    }
    return static_cast<int16_t>(*number - 1);
}

// The export writes slot 2 as "2" and any other as "1"; a number that names no slot is a mistake.
int16_t TimeSlot(std::string_view text) {
    const auto slot = NumberCell(text);
    if (!slot) return 0;
    if (*slot != 1 && *slot != 2) {
        throw ImportFieldFailure(ReasonText(reason_key::kTimeSlotKey, {text}));
    }
    return *slot == 2 ? 1 : 0;
}

int16_t OnOff(std::string_view text) { return PickByText(text, {{kOnKey, 1}, {kOffTextKey, 0}}, 0); }

const FieldRange& ChannelRange(std::string_view field) { return *FieldRangeOf<ChannelData>(field); }

// The frequencies a record of this number already holds, for a value outside the band.
bool SameFrequency(double a, double b) { return FormatFreq(a) == FormatFreq(b); }

// A channel of another band would be written to a radio that cannot use it: the file is refused. A
// radio or a ".rdt" file can hold such a channel all the same, and the program's own export of it must
// import back: a value the record of that number already holds is taken, with a note.
double RequireInBand(const ImportFieldTarget& target, std::size_t index, double mhz, bool transmit) {
    if (IsFreqInBand(mhz)) return mhz;
    const std::string frequency = FormatGeneral(mhz);
    if (target.live != nullptr) {
        const ChannelData& was = target.live->ChannelList[index];
        const double held = transmit ? GetTxFreq(was.RX_Fre, was.Dup, was.Offset_Fre) : was.RX_Fre;
        if (was.Valid > 0 && SameFrequency(held, mhz)) {
            if (target.note != nullptr) {
                *target.note = ReportText(
                    transmit ? report_key::kTransmitKeptOutsideBandKey : report_key::kReceiveKeptOutsideBandKey,
                    {frequency, BandText});
            }
            return mhz;
        }
    }
    throw ImportFieldFailure(ReportText(
        transmit ? report_key::kTransmitOutsideBandKey : report_key::kReceiveOutsideBandKey, {frequency, BandText}));
}

}  // namespace

void SetChannelField(const ImportFieldTarget& target, int32_t number, int16_t code, std::string_view text) {
    RequireRecordNumber(number, static_cast<int32_t>(kChannelCapacity));
    const auto index = static_cast<std::size_t>(number - 1);
    StagedLists& staged = target.staged;
    ChannelData& c = staged.cp.ChannelList[index];
    switch (code) {
        case 1:
            c.Name = text;
            if (!text.empty()) c.Valid = 1;
            break;
        case 2:
            if (const auto mhz = NumberCell(text)) c.RX_Fre = RequireInBand(target, index, *mhz, false);
            break;
        case kLineEndChannelColumn:  // stored after the rest of the line, so against the line's receive frequency
            if (const auto tx = NumberCell(text)) {
                RequireInBand(target, index, *tx, true);
                const double rx = c.RX_Fre;
                c.Dup = *tx > rx ? 1 : (*tx < rx ? 2 : 0);
                c.Offset_Fre = *tx > rx ? *tx - rx : (*tx < rx ? rx - *tx : 0.0);
            }
            break;
        case 4:
            c.Type = PickByText(text, {{20053, 0}, {20054, 1}, {20055, 2}, {20056, 3}}, 1);
            break;
        case 5:
            c.Power = PickByText(text, {{20057, 0}, {20058, 1}, {20059, 2}, {20060, 3}}, 0);
            break;
        case 6:
            c.WN = PickByText(text, {{20061, 0}, {20062, 1}}, 0);
            break;
        case 7:
            SetTone(c, {c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS}, text);
            break;
        case 8:
            SetTone(c, {c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS}, text);
            break;
        case 9:
            staged.StagedChContactName[index] = text;
            break;
        case 10:
            staged.StagedChRadioIdName[index] = text;
            break;
        case 11:
            c.RepLock = PickByText(
                text, {{kOffTextKey, 0}, {20082, 0}, {20066, 1}, {20083, 1}, {20067, 2}, {20084, 2}, {20088, 3}}, 0);
            break;
        case 12:
            c.SQLCON = PickByText(text, {{20068, 0}, {20069, 1}, {20070, 2}, {20071, 3}, {20072, 4}}, 0);
            break;
        case 13:
            c.RPGA = PickByText(text, {{kOffTextKey, 0}, {20063, 1}, {20064, 2}, {20065, 3}}, 0);
            break;
        case 14:
            c.DTMFCode = CodeNumber(text, reason_key::kDtmfCodeNumberKey);
            break;
        case 15:
            c.RPGRCODE_2T = CodeNumber(text, reason_key::kTwoToneCodeNumberKey);
            break;
        case 16:
            c.RPGRCODE_5T = CodeNumber(text, reason_key::kFiveToneCodeNumberKey);
            break;
        case 17:
            c.Ptt_ID = PickByText(text, {{kOffTextKey, 0}, {20073, 1}, {20074, 2}, {20075, 3}}, 0);
            break;
        case 18:
            c.CC = RangedCellOr<int16_t>(text, ChannelRange("CC"), 0);
            break;
        case 19:
            c.Slot = TimeSlot(text);
            break;
        case 20: {  // the scan lists by name; the merge links them
            auto& slots = staged.StagedChScanNames[index];
            std::size_t k = 0;
            ForEachMember(text, [&](std::string_view name) {
                if (k < slots.size()) slots[k++] = name;
            });
            for (; k < slots.size(); ++k) slots[k].clear();
            staged.StagedChScanNamesGiven[index] = true;
            break;
        }
        case 21:
            staged.StagedChGroupName[index] = text;
            break;
        case 22:
            c.OVIE = OnOff(text);
            break;
        case 23:
            c.Invert = OnOff(text);
            break;
        case 24:
            c.TDMA = OnOff(text);
            break;
        case 25:
            c.TRUNK = OnOff(text);
            break;
        case 26:
            c.EMG_Kind = PickByText(text, {{20086, 0}, {20087, 1}}, 0);
            break;
        case 27:
            c.EMG_Key = IsChoiceText(text, kOffTextKey) ? int16_t{0}
                                                        : RangedCellOr<int16_t>(text, ChannelRange("EMG_Key"), 0);
            break;
        case 28:
            c.OacsuSet = OnOff(text);
            break;
        case 29:
            c.TalkAround = OnOff(text);
            break;
        case 30:
            c.Alone = OnOff(text);
            break;
        case 31: {
            c.Define_CTCSS = RangedCellOr<int16_t>(text, ChannelRange("Define_CTCSS"), kDefaultUserTone);
            break;
        }
        case 32:
            if (const auto value = NumberCell(text)) staged.StagedChContactNo[index] = Whole32(*value);
            break;
        case 33:
            c.GPS_Report = static_cast<uint8_t>(OnOff(text));
            break;
        default:
            break;
    }
}
