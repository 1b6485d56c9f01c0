// The fields of the lists inside the settings record (5-Tone, 2-Tone and DTMF codes, the one-touch
// lists) and of the APRS settings and position-based zones.
#include <algorithm>

#include "core/fixed_text.h"
#include "core/single_byte_text.h"
#include "core/unicode.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/columns/list_texts.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/reading/list_reason_texts.h"

namespace {

constexpr int16_t kStandardCount = 16;
constexpr double kShortestTone5 = 30;  // ms
constexpr double kLongestTone5 = 100;
constexpr uint8_t kDefaultToneLong = 70;
constexpr double kLowestTone2 = 288;  // Hz
constexpr double kHighestTone2 = 3106;
constexpr double kNoSecondToneBelow = 1;
constexpr int kMenuTypeCount = 13;
constexpr int32_t kMenuTypeKeyBase = 30369;
constexpr int32_t kNoCallIdKey = 30350;
constexpr double kTxDelayUnit = 20;  // ms per stored step
constexpr double kPrewaveUnit = 10;

// The number of characters (UTF-16 units, as the fixed fields count them).
std::size_t CharCount(std::string_view text) { return Utf16Length(text); }

// The radio stores every tone of a 5-Tone or DTMF code as one hexadecimal digit (a DTMF code's "*"
// and "#" as E and F), so a code of any other character cannot be sent; a spreadsheet that turned
// "1E234" into "1.00E+234" must not pass.
bool IsCodeDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// What a refused code's message says the column takes: a DTMF code file writes "*" and "#" as E and F.

// `reasonKey`: the refusal naming the code's kind and the characters it takes.
void RequireCodeDigits(std::string_view text, int32_t reasonKey) {
    // Nearly every code is digits alone: only one that is not is cut into characters, to name the first
    // that cannot be sent.
    if (std::all_of(text.begin(), text.end(), IsCodeDigit)) return;
    for (const auto character : SplitUtf8Characters(text)) {
        const char c = character.size() == 1 ? character[0] : '\0';
        if (!IsCodeDigit(c)) {
            throw ImportFieldFailure(ReasonText(reasonKey, {text, character}));
        }
    }
}

// A code longer than its field would be stored cut, with a count that names digits it does not hold.
template <class Field>
void RequireCodeFits(std::string_view text, int32_t reasonKey) {
    if (CharCount(text) > Field::kLength) {
        throw ImportFieldFailure(
            ReasonText(reasonKey, {std::to_string(Field::kLength), text, std::to_string(CharCount(text))}));
    }
}

// The radio keeps these texts one byte per character: a character without a one-byte code would only
// fail the next write.
std::string_view Storable(std::string_view text) {
    const std::string characters = UnstorableCharacters(text);
    if (characters.empty()) return text;
    throw ImportFieldFailure(ReasonText(reason_key::kCannotStoreKey, {text, characters}));
}

template <class Array>
auto& EntryOf(Array& entries, int32_t number) {
    RequireRecordNumber(number, static_cast<int32_t>(entries.size()));
    return entries[static_cast<std::size_t>(number - 1)];
}

template <class Indexed>
auto& NumberedEntry(Indexed& entries, int32_t number) {
    if (!entries.Contains(number)) RequireRecordNumber(number, Indexed::kLast);
    return entries[number];
}

void SetTone5Code(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    Tone5Infomation& e = NumberedEntry(staged.cp.RadioSet.Tone5.Codes, number);
    switch (code) {
        case 1:
            RequireCodeDigits(text, reason_key::kFiveToneCannotSendKey);
            RequireCodeFits<decltype(e.Tones)>(text, reason_key::kFiveToneTooLongKey);
            e.Tones = text;
            e.ToneCount = WholeByte(static_cast<double>(CharCount(text)));
            e.Valid = text.empty() ? 0 : 1;
            break;
        case 2:
            e.ToneSet = static_cast<uint8_t>(GetTone5StandardIndex(text));
            break;
        case 3:
            if (const auto ms = NumberCell(text)) {
                e.ToneLong = WholeByte(std::clamp(*ms, kShortestTone5, kLongestTone5));
            } else {
                e.ToneLong = kDefaultToneLong;
            }
            break;
        case 4:
            e.ToneShow = Storable(text);
            break;
        default:
            break;
    }
}

void SetTone2Code(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    Tone2Infomation& e = NumberedEntry(staged.cp.RadioSet.Tone2.EncodeList, number);
    switch (code) {
        case 1:
            if (const auto hz = NumberCell(text)) {
                e.FirstTone = std::clamp(*hz, kLowestTone2, kHighestTone2);
                e.Valid = 1;
            } else {
                e.Valid = 0;
            }
            break;
        case 2: {
            // The export writes an entry without a second tone as "0.0": below 1 Hz is none.
            const auto hz = NumberCell(text);
            e.SecondTone = hz && *hz >= kNoSecondToneBelow ? std::clamp(*hz, kLowestTone2, kHighestTone2) : 0.0;
            break;
        }
        case 3:
            e.ToneShow = Storable(text);
            break;
        default:
            break;
    }
}

void SetOneKey(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    OneKey& e = EntryOf(staged.cp.RadioSet.OneKey.OneKeyList, number);
    const auto index = static_cast<std::size_t>(number - 1);
    switch (code) {
        case 1:
            e.Kind = IsText(text, 30354) ? 0 : 1;
            break;
        case 2:
            e.MenuType = 0;
            for (int i = 1; i <= kMenuTypeCount; ++i) {
                if (IsText(text, kMenuTypeKeyBase + i)) {
                    e.MenuType = static_cast<int16_t>(i);
                    break;
                }
            }
            break;
        case 3:
            e.CallAttr = PickByText(text, {{30356, 1}, {30357, 2}}, 0);
            break;
        case 4:
            staged.StagedOneKeyTargetName[index] = text;
            break;
        case 5:
            e.CallKind = PickByText(text,
                                    {{30358, 1},
                                     {30359, 2},
                                     {30383, 3},
                                     {30360, 4},
                                     {30361, 5},
                                     {30362, 6},
                                     {30384, 7},
                                     {30385, 8},
                                     {30386, 9}},
                                    0);
            break;
        case 6:
            e.Content_ID = Whole16Or(text, 0);
            break;
        case 7:
            if (const auto value = NumberCell(text)) staged.StagedOneKeyTargetNo[index] = Whole32(*value);
            break;
        default:
            break;
    }
}

// Every APRS cell must be a number where a number is expected.
int16_t W16(std::string_view text) { return Whole16(RequireNumber(text)); }
uint8_t WByte(std::string_view text) { return WholeByte(RequireNumber(text)); }

void SetAprs(APRS_Information& a, int16_t code, std::string_view text) {
    if (code >= 12 && code <= 27) {
        const auto slot = static_cast<std::size_t>((code - 12) / 2);
        if ((code - 12) % 2 == 0) {
            a.DigiUpChan[slot] = W16(text);
        } else {
            a.DigiAprsSlot[slot] = WByte(text);
        }
        return;
    }
    switch (code) {
        case 0:
            a.AprsTxPower = WByte(text);
            break;
        case 1:
            a.AprsTxSpace = W16(text);
            break;
        case 2:
            a.AprsFixTime = W16(text);
            break;
        case 3:
            a.FixPoinsion = W16(text);
            break;
        case 4:
            a.LatiDegree = W16(text);
            break;
        case 5:
            a.LatiMinInt = W16(text);
            break;
        case 6:
            a.LatiMinMark = W16(text);
            break;
        case 7:
            a.LatiKind = W16(text);
            break;
        case 8:
            a.LongtiDegree = W16(text);
            break;
        case 9:
            a.LongtiMinInt = W16(text);
            break;
        case 10:
            a.LongtiMinMark = W16(text);
            break;
        case 11:
            a.LongtiKind = W16(text);
            break;
        case 28:
            a.DigiUpId = Whole32(RequireNumber(text));
            break;
        case 29:
            a.DigiUpAttr = WByte(text);
            break;
        case 30:
            a.AprsBeep = W16(text);
            break;
        case 31:
            a.DestAdd = Storable(text);
            break;
        case 32:
            a.DestId = W16(text);
            break;
        case 33:
            a.SourceAdd = Storable(text);
            break;
        case 34:
            a.SourceId = W16(text);
            break;
        case 35:
            a.GpsTable = Storable(text);
            break;
        case 36:
            a.GpsIcon = Storable(text);
            break;
        case 37:
            a.GateAdd = Storable(text);
            break;
        case 38:
            a.AprsTxText = Storable(text);
            break;
        case 39:
            a.AprsTxFreq = RequireNumber(text);
            break;
        case 40:
            a.AprsTxDelay = Whole16(W16(text) / kTxDelayUnit);
            break;
        case 41:
            a.AprsTxCdt = W16(text);
            break;
        case 42:
            a.AprsCtc = W16(text);
            break;
        case 43:
            a.AprsDcs = W16(text);
            break;
        case 44:
            a.AprsPrewave = WholeByte(W16(text) / kPrewaveUnit);
            break;
        default:
            break;
    }
}

void SetGpsZone(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    GpsZoneRec& e = EntryOf(staged.cp.GpsZoneList, number);
    using Part = GpsZoneRec::CoordPart;
    switch (code) {
        case 1:
            e.OnOff = WholeByteOr(text, 0);
            break;
        case 2:
            e.Zone = WholeByteOr(text, 255);
            break;
        case 3:
            e.Coord[Part::LatiDegree] = Whole16Or(text, 0);
            break;
        case 4:
            e.Coord[Part::LatiKind] = W16(text);
            break;
        case 5:
            e.Coord[Part::LongtiDegree] = W16(text);
            break;
        case 6:
            e.Coord[Part::LongtiKind] = W16(text);
            break;
        case 7:
            e.Coord[Part::LatiMinInt] = W16(text);
            break;
        case 8:
            e.Coord[Part::LatiMinMark] = W16(text);
            break;
        case 9:
            e.Coord[Part::LongtiMinInt] = W16(text);
            break;
        case 10:
            e.Coord[Part::LongtiMinMark] = W16(text);
            break;
        case 11:
            e.Distance = Whole32(RequireNumber(text));
            break;
        default:
            break;
    }
}

}  // namespace

int16_t GetTone5StandardIndex(std::string_view name) {
    const std::string text = CutNullStr(name);
    for (int16_t standard = 0; standard < kStandardCount; ++standard) {
        if (text == GetTone5StandardName(standard)) return standard;
    }
    return 0;
}

void SetSignallingField(const ImportFieldTarget& target, PortListKind kind, int32_t number, int16_t code,
                        std::string_view text) {
    StagedLists& staged = target.staged;
    auto& oneKey = staged.cp.RadioSet.OneKey;
    switch (kind) {
        case PortListKind::FiveToneCode:
            SetTone5Code(staged, number, code, text);
            break;
        case PortListKind::TwoToneCode:
            SetTone2Code(staged, number, code, text);
            break;
        case PortListKind::DtmfCode: {
            DTMFInfomation& e = EntryOf(staged.cp.RadioSet.DTMF.DTMFCodes, number);
            if (code == 1) {
                RequireCodeDigits(text, reason_key::kDtmfCannotSendKey);
                RequireCodeFits<decltype(e.Code)>(text, reason_key::kDtmfTooLongKey);
                e.Length = Whole16(static_cast<double>(CharCount(text)));
                e.Code = text;
            }
            break;
        }
        case PortListKind::QuickCall: {
            QiuckCall& e = EntryOf(oneKey.QuickCalls, number);
            if (code == 1) {
                e.Kind = PickByText(text, {{30351, 1}, {30352, 2}, {30353, 3}}, 0);
            } else if (code == 2) {
                // The export writes no call ID as a text of its own.
                e.Call_ID = IsText(text, kNoCallIdKey) ? int16_t{0} : Whole16Or(text, 0);
            }
            break;
        }
        case PortListKind::StatusMessage: {
            StatusInformation& e = EntryOf(oneKey.StatusList, number);
            if (code == 1) {
                e.Content = text;
                e.Valid = text.empty() ? 0 : 1;
            }
            break;
        }
        case PortListKind::OneTouch:
            SetOneKey(staged, number, code, text);
            break;
        case PortListKind::Aprs:
            // One record: the number is not consulted.
            SetAprs(staged.cp.AprsInfo, code, text);
            break;
        case PortListKind::GpsZone:
            SetGpsZone(staged, number, code, text);
            break;
        default:
            break;
    }
}
