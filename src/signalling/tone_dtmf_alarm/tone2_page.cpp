#include "signalling/tone_dtmf_alarm/tone2_page.h"

#include <algorithm>
#include <optional>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/range_corrections.h"
#include "core/reference_maintenance.h"
#include "core/stored_value_item.h"
#include "core/edited_fields.h"

namespace {

constexpr int kToneOffset = 5;  // durations are stored from 0.5 s on
constexpr char kOwnToneFallback[] = "2000";

bool Inside(int value, int last) { return value >= 1 && value <= last; }

double ClampTone(double hz) { return std::clamp(hz, kTone2MinTone, kTone2MaxTone); }

// The tenths from `first` to `last` as "#0.0".
std::vector<std::string> Tenths(int first, int last) {
    std::vector<std::string> items;
    for (int i = first; i <= last; ++i) items.push_back(FormatFixed(i / 10.0, 1));
    return items;
}


}  // namespace

std::vector<int32_t> Tone2TextKeys() {
    using namespace tone2_text;
    std::vector<int32_t> keys{kOk,     kCancel,    kEncodeTab,  kDecodeTab, kResponse, kCaption,
                              kNumber, kFirstTone, kSecondTone, kLabel,     kSideTone};
    keys.insert(keys.end(), kTimeLabels.begin(), kTimeLabels.end());
    keys.insert(keys.end(), kResponses.begin(), kResponses.end());
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string Tone2Text(int32_t key) { return GetLanguageText(key, "OPTION"); }

Tone2TimeList GetTone2TimeList(int list) {
    switch (list) {
        case 0:
        case 1:
        case 2:
            return {Tenths(5, 100), kToneOffset};
        case 3: {
            Tone2TimeList interval{{}, 0};
            for (int ms = 0; ms <= 2000; ms += 100) interval.items.push_back(std::to_string(ms));
            return interval;
        }
        case 4:
            return {Tenths(0, 250), 0};
        default:
            return {};
    }
}

std::string FormatTone(double hz) { return FormatFixed(hz, 1); }

Tone2PageModel::Tone2PageModel(Codeplug& cp) : cp_(cp) {
    for (const int32_t key : tone2_text::kResponses) responses_.push_back(Tone2Text(key));
    Show();
}

void Tone2PageModel::Show() {
    Tone2Edit = cp_.RadioSet.Tone2;
    // A tone the radio cannot hold is shown corrected from the start, and stored so; a free entry
    // keeps its tones as they are.
    for (const std::string_view field : CorrectToRanges(Tone2Edit)) edits_.Mark(field);
    for (std::size_t i = 0; i < Tone2DecodeEdit.size(); ++i) {
        Tone2DecodeEdit[i] = cp_.Tone2DecodeList[i];
        if (Tone2DecodeEdit[i].Valid > 0) CorrectToRanges(Tone2DecodeEdit[i]);
    }

    for (int row = 1; row <= kTone2EncodeRows; ++row) ShowEncodeRow(row);
    const std::array<int, kTone2TimeLists> stored{Tone2Edit.Tone1, Tone2Edit.Tone2, Tone2Edit.LongTone,
                                                  Tone2Edit.Interval, Tone2Edit.ResetTime};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const Tone2TimeList list = GetTone2TimeList(static_cast<int>(i));
        timeLists[i] = NumberedItems(list.items, list.offset);
        timeItem[i] = ShowStoredValue(timeLists[i], stored[i]);
    }
    sideTone = Tone2Edit.Beep == 1;
    responseList = NumberedItems(responses_);
    ownResponse = ShowStoredValue(responseList, Tone2Edit.Decode_ACK);
    ownTone = {FormatTone(Tone2Edit.Decode_FirstTone), FormatTone(Tone2Edit.Decode_SecondTone)};
    shownOwnTone_ = ownTone;
    for (int row = 1; row <= kTone2DecodeRows; ++row) ShowDecodeRow(row);

    untouched_ = Tone2Edit;
    std::array<std::string, 2> toneTexts = ownTone;
    WriteControls(untouched_, toneTexts);
}

void Tone2PageModel::ShowEncodeRow(int row) {
    const Tone2Infomation& entry = Tone2Edit.EncodeList[row];
    auto& cells = encodeCells_[static_cast<std::size_t>(row - 1)];
    if (entry.Valid < 1) {
        cells = {};
        return;
    }
    cells = {FormatTone(entry.FirstTone), entry.SecondTone >= 1 ? FormatTone(entry.SecondTone) : "",
             entry.ToneShow.text()};
}

void Tone2PageModel::ShowDecodeRow(int row) {
    const tone2_Decode& entry = Tone2DecodeEdit[static_cast<std::size_t>(row - 1)];
    auto& cells = decodeCells_[static_cast<std::size_t>(row - 1)];
    if (entry.Valid < 1) {
        cells = {};
        return;
    }
    const std::size_t response = entry.Decode_ACK < responses_.size() ? entry.Decode_ACK : 0;
    cells = {FormatTone(entry.FirstTone), entry.SecondTone >= 1 ? FormatTone(entry.SecondTone) : "",
             CutNullStr(responses_[response]), entry.ToneShow.text()};
}

std::string Tone2PageModel::EncodeCell(int row, int col) const {
    if (!Inside(row, kTone2EncodeRows) || !Inside(col, kTone2EncodeColumns)) return {};
    return encodeCells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

std::string Tone2PageModel::DecodeCell(int row, int col) const {
    if (!Inside(row, kTone2DecodeRows) || !Inside(col, kTone2DecodeColumns)) return {};
    return decodeCells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

std::string& Tone2PageModel::EncodeCellRef(int row, int col) {
    return encodeCells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

std::string& Tone2PageModel::DecodeCellRef(int row, int col) {
    return decodeCells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

Tone2PageModel::Enter Tone2PageModel::EnterEncodeCell(int row, int col) const {
    if (!Inside(row, kTone2EncodeRows) || !Inside(col, kTone2EncodeColumns)) return Enter::None;
    // A free entry starts from its first tone.
    if (col > 1 && EncodeCell(row, 1).empty()) return Enter::MoveToFirstTone;
    return Enter::Open;
}

void Tone2PageModel::SaveEncodeCell(int row, int col, std::string_view toneText, std::string_view labelText) {
    if (!Inside(row, kTone2EncodeRows) || !Inside(col, kTone2EncodeColumns)) return;
    Tone2Infomation& entry = Tone2Edit.EncodeList[row];
    if (col == 3) {
        const std::string label = CutNullStr(labelText);
        EncodeCellRef(row, 3) = label;
        entry.ToneShow = label;
        return;
    }
    const std::optional<double> typed = ParseNumber(toneText);
    const double value = typed ? ClampTone(*typed) : 0.0;
    EncodeCellRef(row, col) = typed ? FormatTone(value) : "";
    if (col == 2) {
        entry.SecondTone = value;
        return;
    }
    if (typed) {
        entry.Valid = 1;
        entry.FirstTone = value;
        // The entry is in use: its row shows what it holds, a second tone kept while it was free included.
        ShowEncodeRow(row);
    } else {
        // Freed: the tones stay stored, the label goes.
        entry.Valid = 0;
        entry.ToneShow = "";
        EncodeCellRef(row, 2).clear();
        EncodeCellRef(row, 3).clear();
    }
}

std::pair<int, int> Tone2PageModel::EncodeToneEnter(int row, int col, bool emptyText) {
    // An empty first tone goes down a row (freeing the entry as it is committed), anything else right;
    // the last row keeps its cell.
    if (col == 1 && emptyText) return {std::min(row + 1, kTone2EncodeRows), col};
    return {row, col + 1};
}

std::pair<int, int> Tone2PageModel::EncodeLabelEnter(int row) {
    if (row >= kTone2EncodeRows) return {row, 3};
    return {row + 1, 1};
}

int Tone2PageModel::OpenDecodeEditor(int row, int col) const {
    if (!Inside(row, kTone2DecodeRows) || !Inside(col, kTone2DecodeColumns)) return 0;
    // A free entry starts from its first tone.
    if (col > 1 && DecodeCell(row, 1).empty()) col = 1;
    return col;
}

void Tone2PageModel::SaveDecodeCell(int row, int col, std::string_view text, int response) {
    if (!Inside(row, kTone2DecodeRows) || !Inside(col, kTone2DecodeColumns)) return;
    tone2_Decode& entry = Tone2DecodeEdit[static_cast<std::size_t>(row - 1)];
    switch (col) {
        case 1:
            if (const auto typed = ParseNumber(text)) {
                entry.Valid = 1;
                entry.FirstTone = ClampTone(*typed);
                // The whole row, so that a second tone and label kept while the entry was free show again.
                ShowDecodeRow(row);
            } else {
                entry.Valid = 0;
                decodeCells_[static_cast<std::size_t>(row - 1)] = {};
            }
            break;
        case 2: {
            double value = ParseNumber(text).value_or(0);
            // Below 1 means no second tone and is stored as typed.
            if (value >= 1) value = ClampTone(value);
            entry.SecondTone = value;
            DecodeCellRef(row, 2) = value >= 1 ? FormatTone(value) : "";
            break;
        }
        case 3: {
            const int index = response >= 0 && response < kTone2Responses ? response : 0;
            entry.Decode_ACK = static_cast<uint8_t>(index);
            DecodeCellRef(row, 3) = CutNullStr(responses_[static_cast<std::size_t>(index)]);
            break;
        }
        default: {
            const std::string label = CutNullStr(text);
            entry.ToneShow = label;
            DecodeCellRef(row, 4) = label;
            break;
        }
    }
}

int Tone2PageModel::ResponseIndex(std::string_view cellText) const {
    const auto found = std::find(responses_.begin(), responses_.end(), cellText);
    return found == responses_.end() ? 0 : static_cast<int>(found - responses_.begin());
}

void Tone2PageModel::LeaveOwnTone(int box) {
    if (box < 0 || box > 1) return;
    std::string& text = ownTone[static_cast<std::size_t>(box)];
    // A box left as it was shown keeps the stored tone's text.
    if (text == shownOwnTone_[static_cast<std::size_t>(box)]) return;
    const std::optional<double> typed = text.empty() ? std::optional<double>(0.0) : ParseNumber(text);
    // A text that is no number is left for OK to replace.
    if (typed) text = FormatGeneral(ClampTone(*typed));
}

void Tone2PageModel::WriteControls(Tone2Data& tone2, std::array<std::string, 2>& toneTexts) const {
    const auto item = [this](std::size_t list) { return static_cast<uint8_t>(ValueAt(timeLists[list], timeItem[list])); };
    tone2.Interval = item(3);
    tone2.LongTone = item(2);
    tone2.Tone1 = item(0);
    tone2.Tone2 = item(1);
    tone2.ResetTime = item(4);
    tone2.Beep = sideTone ? 1 : 0;
    tone2.Decode_ACK = static_cast<uint8_t>(ValueAt(responseList, ownResponse));
    const std::array<double, 2> stored{cp_.RadioSet.Tone2.Decode_FirstTone, cp_.RadioSet.Tone2.Decode_SecondTone};
    std::array<double, 2> tones{};
    for (std::size_t i = 0; i < toneTexts.size(); ++i) {
        // A box as it was shown stands for the stored tone, even one outside the bounds.
        if (toneTexts[i] == shownOwnTone_[i]) {
            tones[i] = stored[i];
            continue;
        }
        const std::optional<double> typed = ParseNumber(toneTexts[i]);
        toneTexts[i] = typed ? FormatGeneral(std::clamp(*typed, kTone2MinOwnTone, kTone2MaxTone)) : kOwnToneFallback;
        tones[i] = ParseNumber(toneTexts[i]).value_or(0);
    }
    tone2.Decode_FirstTone = tones[0];
    tone2.Decode_SecondTone = tones[1];
}

void Tone2PageModel::Ok() {
    WriteControls(Tone2Edit, ownTone);
    Tone2Data tone2 = Tone2Edit;
    edits_.Keep(tone2, cp_.RadioSet.Tone2, untouched_);
    // The decode entries are loaded as stored and change only by the user's edits.
    bool decodeChanged = false;
    for (std::size_t i = 0; i < Tone2DecodeEdit.size(); ++i) decodeChanged |= !(Tone2DecodeEdit[i] == cp_.Tone2DecodeList[i]);
    if (tone2 == cp_.RadioSet.Tone2 && !decodeChanged) return;
    cp_.RadioSet.Tone2 = tone2;
    for (std::size_t i = 0; i < Tone2DecodeEdit.size(); ++i) cp_.Tone2DecodeList[i] = Tone2DecodeEdit[i];
    UpdateSignalCodeRefs(cp_);
}
