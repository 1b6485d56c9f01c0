// The fields of the lists inside the settings record (5-Tone, 2-Tone and DTMF codes, the one-touch
// lists) and of the APRS settings and position-based zones.
#include <algorithm>

#include "core/band.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/number_format.h"
#include "core/single_byte_text.h"
#include "core/unicode.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/columns/one_touch_list_columns.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"

namespace {

constexpr int16_t kStandardCount = 16;
constexpr uint8_t kDefaultToneLong = 70;
constexpr double kNoSecondToneBelow = 1;
constexpr int kMenuTypeCount = 13;
constexpr int32_t kMenuTypeKeyBase = 30369;
constexpr int32_t kNoCallIdKey = 30350;  // "none", of every one-touch choice
constexpr int16_t kQuickCallTarget = 1;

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

// An APRS text that the field holds whole: one cut to the field's length would be sent as another
// callsign, path or symbol.
template <class Field>
std::string_view StorableIn(std::string_view text) {
    if (CharCount(text) > Field::kLength) {
        throw ImportFieldFailure(ReportText(report_key::kTooLongKey, {text, std::to_string(Field::kLength)}));
    }
    return Storable(text);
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

// A 5-Tone standard by its name, ignoring the letter case; the empty cell gives the first standard.
uint8_t Tone5Standard(std::string_view text) {
    if (text.empty()) return 0;
    for (int16_t standard = 0; standard < kStandardCount; ++standard) {
        if (SameIgnoringLetterCase(text, GetTone5StandardName(standard))) return static_cast<uint8_t>(standard);
    }
    FailUnknownChoice(text);
}

// A number the import raises or lowers into its range, as the editors do; the cell is noted when it
// was outside, so the change is not silent.
double Bounded(double value, const FieldRange& range, std::string_view text, std::string* note) {
    const double bounded = std::clamp(value, range.low, range.high);
    if (bounded != value && note != nullptr) {
        *note = ReportText(report_key::kBoundedToRangeKey, {text, range.Text(), range.ValueText(bounded)});
    }
    return bounded;
}

void SetTone5Code(StagedLists& staged, int32_t number, int16_t code, std::string_view text, std::string* note) {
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
            e.ToneSet = Tone5Standard(text);
            break;
        case 3:
            if (const auto ms = NumberCell(text)) {
                e.ToneLong = WholeByte(Bounded(*ms, *FieldRangeOf<Tone5Infomation>("ToneLong"), text, note));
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

void SetTone2Code(StagedLists& staged, int32_t number, int16_t code, std::string_view text, std::string* note) {
    Tone2Infomation& e = NumberedEntry(staged.cp.RadioSet.Tone2.EncodeList, number);
    const FieldRange& tones = *FieldRangeOf<Tone2Infomation>("FirstTone");
    switch (code) {
        case 1:
            if (const auto hz = NumberCell(text)) {
                e.FirstTone = Bounded(*hz, tones, text, note);
                e.Valid = 1;
            } else {
                e.Valid = 0;
            }
            break;
        case 2: {
            // The export writes an entry without a second tone as "0.0": below 1 Hz is none.
            const auto hz = NumberCell(text);
            e.SecondTone = hz && *hz >= kNoSecondToneBelow ? Bounded(*hz, tones, text, note) : 0.0;
            break;
        }
        case 3:
            e.ToneShow = Storable(text);
            break;
        default:
            break;
    }
}

int16_t MenuType(std::string_view text) {
    if (text.empty()) return 0;
    if (IsChoiceText(text, kNoCallIdKey)) return 0;
    for (int i = 1; i <= kMenuTypeCount; ++i) {
        if (IsChoiceText(text, kMenuTypeKeyBase + i)) return static_cast<int16_t>(i);
    }
    FailUnknownChoice(text);
}

void SetOneKey(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    OneKey& e = EntryOf(staged.cp.RadioSet.OneKey.OneKeyList, number);
    const auto index = static_cast<std::size_t>(number - 1);
    switch (code) {
        case 1:
            // The empty cell gives a menu key, as any other text did before.
            e.Kind = PickByText(text, {{30354, 0}, {30355, 1}}, 1);
            break;
        case 2:
            e.MenuType = MenuType(text);
            break;
        case 3:
            e.CallAttr = PickByText(text, {{kNoCallIdKey, 0}, {30356, 1}, {30357, 2}}, 0);
            break;
        case 4:
            // A quick-call target names a slot; a text that names none would silently leave the key
            // without a target.
            if (e.CallAttr == kQuickCallTarget && !text.empty() && !IsChoiceText(text, kNoCallIdKey) &&
                ParseQuickCallTarget(text) == 0) {
                FailUnknownChoice(text);
            }
            staged.StagedOneKeyTargetName[index] = text;
            break;
        case 5:
            e.CallKind = PickByText(text,
                                    {{kNoCallIdKey, 0},
                                     {30358, 1},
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
            e.Content_ID = IsChoiceText(text, kNoCallIdKey)
                               ? int16_t{0}
                               : RangedCellOr<int16_t>(text, *FieldRangeOf<OneKey>("Content_ID"), 0);
            break;
        case 7:
            if (const auto value = NumberCell(text)) staged.StagedOneKeyTargetNo[index] = Whole32(*value);
            break;
        default:
            break;
    }
}

// Every APRS cell must be a number where a number is expected, and one the radio holds.
template <class T>
T Aprs(std::string_view text, std::string_view field) {
    return RangedCell<T>(text, *FieldRangeOf<APRS_Information>(field));
}

// A time the file gives in milliseconds, stored in units of `field`'s range: the whole milliseconds
// divided by the unit.
template <class T>
T AprsTime(std::string_view text, std::string_view field) {
    const FieldRange& range = *FieldRangeOf<APRS_Information>(field);
    return static_cast<T>(StoredInRange(range.FromUser(RoundHalfEven(RequireNumber(text))), range, text));
}

void SetAprs(APRS_Information& a, int16_t code, std::string_view text) {
    if (code >= 12 && code <= 27) {
        const auto slot = static_cast<std::size_t>((code - 12) / 2);
        if ((code - 12) % 2 == 0) {
            a.DigiUpChan[slot] = Aprs<int16_t>(text, "DigiUpChan");
        } else {
            a.DigiAprsSlot[slot] = Aprs<uint8_t>(text, "DigiAprsSlot");
        }
        return;
    }
    switch (code) {
        case 0:
            a.AprsTxPower = Aprs<uint8_t>(text, "AprsTxPower");
            break;
        case 1:
            a.AprsTxSpace = Aprs<int16_t>(text, "AprsTxSpace");
            break;
        case 2:
            a.AprsFixTime = Aprs<int16_t>(text, "AprsFixTime");
            break;
        case 3:
            a.FixPoinsion = Aprs<int16_t>(text, "FixPoinsion");
            break;
        case 4:
            a.LatiDegree = Aprs<int16_t>(text, "LatiDegree");
            break;
        case 5:
            a.LatiMinInt = Aprs<int16_t>(text, "LatiMinInt");
            break;
        case 6:
            a.LatiMinMark = Aprs<int16_t>(text, "LatiMinMark");
            break;
        case 7:
            a.LatiKind = Aprs<int16_t>(text, "LatiKind");
            break;
        case 8:
            a.LongtiDegree = Aprs<int16_t>(text, "LongtiDegree");
            break;
        case 9:
            a.LongtiMinInt = Aprs<int16_t>(text, "LongtiMinInt");
            break;
        case 10:
            a.LongtiMinMark = Aprs<int16_t>(text, "LongtiMinMark");
            break;
        case 11:
            a.LongtiKind = Aprs<int16_t>(text, "LongtiKind");
            break;
        case 28:
            a.DigiUpId = Aprs<int32_t>(text, "DigiUpId");
            break;
        case 29:
            a.DigiUpAttr = Aprs<uint8_t>(text, "DigiUpAttr");
            break;
        case 30:
            a.AprsBeep = Aprs<int16_t>(text, "AprsBeep");
            break;
        case 31:
            a.DestAdd = StorableIn<decltype(a.DestAdd)>(text);
            break;
        case 32:
            a.DestId = Aprs<int16_t>(text, "DestId");
            break;
        case 33:
            a.SourceAdd = StorableIn<decltype(a.SourceAdd)>(text);
            break;
        case 34:
            a.SourceId = Aprs<int16_t>(text, "SourceId");
            break;
        case 35:
            a.GpsTable = StorableIn<decltype(a.GpsTable)>(text);
            break;
        case 36:
            a.GpsIcon = StorableIn<decltype(a.GpsIcon)>(text);
            break;
        case 37:
            a.GateAdd = StorableIn<decltype(a.GateAdd)>(text);
            break;
        case 38:
            a.AprsTxText = StorableIn<decltype(a.AprsTxText)>(text);
            break;
        case 39: {
            // 0 is a page never filled in; any other frequency must be one the radio can send on.
            const double mhz = RequireNumber(text);
            if (mhz != 0 && !IsFreqInBand(mhz)) {
                throw ImportFieldFailure(
                    ReportText(report_key::kTransmitOutsideBandKey, {FormatGeneral(mhz), BandText}));
            }
            a.AprsTxFreq = mhz;
            break;
        }
        case 40:
            a.AprsTxDelay = AprsTime<int16_t>(text, "AprsTxDelay");
            break;
        case 41:
            a.AprsTxCdt = Aprs<int16_t>(text, "AprsTxCdt");
            break;
        case 42:
            a.AprsCtc = Aprs<int16_t>(text, "AprsCtc");
            break;
        case 43:
            a.AprsDcs = Aprs<int16_t>(text, "AprsDcs");
            break;
        case 44:
            a.AprsPrewave = AprsTime<uint8_t>(text, "AprsPrewave");
            break;
        default:
            break;
    }
}

// A part of a geofence entry's position.
int16_t Coord(std::string_view text, GpsZoneRec::CoordPart part) {
    return RangedCell<int16_t>(text, GpsZoneCoordRange(part));
}

void SetGpsZone(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    GpsZoneRec& e = EntryOf(staged.cp.GpsZoneList, number);
    using Part = GpsZoneRec::CoordPart;
    switch (code) {
        case 1:
            e.OnOff = RangedCellOr<uint8_t>(text, *FieldRangeOf<GpsZoneRec>("OnOff"), 0);
            break;
        case 2:
            e.Zone = RangedCellOr<uint8_t>(text, *FieldRangeOf<GpsZoneRec>("Zone"), 255);
            break;
        case 3:
            e.Coord[Part::LatiDegree] = text.empty() ? int16_t{0} : Coord(text, Part::LatiDegree);
            break;
        case 4:
            e.Coord[Part::LatiKind] = Coord(text, Part::LatiKind);
            break;
        case 5:
            e.Coord[Part::LongtiDegree] = Coord(text, Part::LongtiDegree);
            break;
        case 6:
            e.Coord[Part::LongtiKind] = Coord(text, Part::LongtiKind);
            break;
        case 7:
            e.Coord[Part::LatiMinInt] = Coord(text, Part::LatiMinInt);
            break;
        case 8:
            e.Coord[Part::LatiMinMark] = Coord(text, Part::LatiMinMark);
            break;
        case 9:
            e.Coord[Part::LongtiMinInt] = Coord(text, Part::LongtiMinInt);
            break;
        case 10:
            e.Coord[Part::LongtiMinMark] = Coord(text, Part::LongtiMinMark);
            break;
        case 11:
            e.Distance = RangedCell<int32_t>(text, *FieldRangeOf<GpsZoneRec>("Distance"));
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
            SetTone5Code(staged, number, code, text, target.note);
            break;
        case PortListKind::TwoToneCode:
            SetTone2Code(staged, number, code, text, target.note);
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
                e.Kind = PickByText(text, {{kNoCallIdKey, 0}, {30351, 1}, {30352, 2}, {30353, 3}}, 0);
            } else if (code == 2) {
                // The export writes no call ID as a text of its own.
                e.Call_ID = IsChoiceText(text, kNoCallIdKey)
                                ? int16_t{0}
                                : RangedCellOr<int16_t>(text, *FieldRangeOf<QiuckCall>("Call_ID"), 0);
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
