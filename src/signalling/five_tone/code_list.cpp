#include "signalling/five_tone/code_list.h"

#include <algorithm>
#include <vector>

#include "core/code_texts.h"
#include "core/fixed_text.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/unicode.h"
#include "signalling/five_tone/general_settings.h"
#include "signalling/five_tone/tone_standards.h"

namespace {

constexpr std::string_view kSelfIdToken = "SelfID";
constexpr int kPeriodOfNothing = 70;
constexpr std::size_t kLongestCode = 40;

using Characters = std::vector<std::string_view>;

Characters Split(std::string_view text) { return SplitUtf8Characters(text); }

std::string Join(const Characters& characters, std::size_t from = 0, std::size_t count = std::string::npos) {
    std::string text;
    for (std::size_t i = from; i < characters.size() && i - from < count; ++i) text += characters[i];
    return text;
}

std::size_t Length(std::string_view text) { return Split(text).size(); }

// The text cut to `count` characters, or filled up with repeat tones to it.
std::string FitToCount(std::string_view text, int count) {
    const Characters characters = Split(text);
    const auto wanted = static_cast<std::size_t>(count);
    std::string fitted = Join(characters, 0, wanted);
    for (std::size_t i = characters.size(); i < wanted; ++i) fitted += 'E';
    return fitted;
}

using StandardEntries = std::array<std::string, kToneStandardEntries>;

const std::string& StandardEntry(const StandardEntries& entries, int position) {
    return position >= 0 && position < kToneStandardEntries ? entries[static_cast<std::size_t>(position)]
                                                            : entries.front();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

uint8_t CountOf(std::string_view code) { return static_cast<uint8_t>(std::min(Length(code), kLongestCode)); }

// Whether the own-ID code keeps its sixth character before the ID: 11 characters not ending with
// the token, or 12 ending with it.
bool KeepsSixth(std::string_view code) {
    const std::size_t length = Length(code);
    const bool token = code.ends_with(kSelfIdToken);
    return (length == 11 && !token) || (length == 12 && token);
}

std::string Option(int32_t key) { return GetLanguageText(key, "OPTION"); }

}  // namespace

std::string Mid5ToneNoE(std::string_view rStr, int rStart, int rLen) {
    const Characters characters = Split(rStr);
    std::string result;
    for (int i = 0; i < rLen; ++i) {
        const long long position = static_cast<long long>(rStart) + i - 1;  // 0-based
        if (position < 0 || position >= static_cast<long long>(characters.size())) continue;
        std::string_view taken = characters[static_cast<std::size_t>(position)];
        if (taken == "E" && position > 0) taken = characters[static_cast<std::size_t>(position - 1)];
        result += taken;
    }
    return result;
}

std::string DecodeCodeMessage(std::string_view code) {
    std::string message;
    for (std::size_t i = 8; i + 1 < code.size(); i += 2) {
        const int high = HexDigit(code[i]);
        const int low = HexDigit(code[i + 1]);
        if (high < 0 || low < 0) continue;
        message += CodePageToUtf8(std::string(1, static_cast<char>(high * 16 + low)), SystemAnsiCodePage());
    }
    return message;
}

int StandardPosition(std::string_view text) { return StandardPosition(ToneStandardEntries(), text); }

int StandardPosition(const std::array<std::string, kToneStandardEntries>& entries, std::string_view text) {
    if (text.empty()) return 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) return static_cast<int>(i);
    }
    return 0;
}

CodeListModel::CodeListModel() {
    for (int row = 1; row <= kCodeRows; ++row) cells_[static_cast<std::size_t>(row - 1)][0] = std::to_string(row);
}

const std::string& CodeListModel::Cell(int row, int column) const {
    static const std::string kNone;
    if (row < 1 || row > kCodeRows || column < 0 || column >= kCodeColumns) return kNone;
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

void CodeListModel::SetCell(int row, int column, std::string text) {
    if (row < 1 || row > kCodeRows || column < 0 || column >= kCodeColumns) return;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)] = std::move(text);
}

void CodeListModel::ShowRows(Tone5Data& edit, std::string_view selfId) {
    const StandardEntries entries = ToneStandardEntries();
    const std::array<std::string, 2> texts = {Option(60073), Option(60084)};
    for (int row = 1; row <= kCodeRows; ++row) ShowRow(row, edit.Codes[row], selfId, entries, texts);
}

void CodeListModel::ShowRow(int row, Tone5Infomation& code, std::string_view selfId,
                            const std::array<std::string, kToneStandardEntries>& entries,
                            const std::array<std::string, 2>& messageTexts) {
    if (code.ToneCount > kLongestCode) code.ToneCount = 0;
    if (code.ToneSet >= kToneStandardEntries) code.ToneSet = 0;
    if (TonePeriodPosition(code.ToneLong) < 0) code.ToneLong = kPeriodOfNothing;
    if (code.Valid <= 0) {
        SetCell(row, kKindColumn, "");
        SetCell(row, kCodeColumn, "");
        SetCell(row, kNameColumn, "");
        SetCell(row, kStandardColumn, StandardEntry(entries, 0));
        SetCell(row, kPeriodColumn, std::to_string(kPeriodOfNothing));
        return;
    }
    const std::string tones = code.Tones.text();
    const std::string trimmed = TrimNullStr(code.Tones.raw());
    const std::size_t length = Length(trimmed);
    bool special = false;
    std::string kind;
    std::string shown;
    if (length > 1) {
        if (trimmed.starts_with("E1") && length >= 8) {
            special = true;
            kind = messageTexts[0];
            shown = Mid5ToneNoE(tones, 3, 5) + std::string(8, ' ') + messageTexts[1] + DecodeCodeMessage(trimmed);
        } else if (trimmed.starts_with("E6") && length >= 6) {
            special = true;
            kind = kPttIdKind;
        }
        if (IsSelfIDCode(tones, selfId)) {
            special = true;
            kind = kAniKind;
            shown = Mid5ToneNoE(tones, 1, 5);
            if (KeepsSixth(tones)) shown += Join(Split(tones), 5, 1);
        }
    }
    // A row that is no special code shows no kind, so that its code can be edited again.
    if (!special) shown = FitToCount(tones, code.ToneCount);
    SetCell(row, kKindColumn, kind);
    SetCell(row, kCodeColumn, shown);
    SetCell(row, kStandardColumn, StandardEntry(entries, code.ToneSet));
    SetCell(row, kPeriodColumn, std::to_string(code.ToneLong));
    SetCell(row, kNameColumn, code.ToneShow.text());
}

void CodeListModel::ShowPttIdCodes(Tone5Data& edit) {
    std::array<Tone5Infomation*, 2> codes = {&edit.PttIdBegin, &edit.PttIdEnd};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Tone5Infomation& code = *codes[i];
        if (code.ToneCount > kLongestCode) code.ToneCount = 0;
        if (code.ToneSet >= kToneStandardEntries) code.ToneSet = 0;
        pttIdCode[i] = FitToCount(TrimNullStr(code.Tones.raw()), code.ToneCount);
    }
}

void CodeListModel::SaveGridCell(Tone5Data& edit, int row, int column, std::string_view value,
                                 std::string_view selfId) {
    if (row < 1 || row > kCodeRows || column < kCodeColumn || column > kNameColumn) return;
    Tone5Infomation& code = edit.Codes[row];
    std::string shown(value);
    switch (column) {
        case kCodeColumn: {
            const bool wasFree = code.Valid <= 0;
            shown = Get5ToneStoreCode(value, selfId);
            code.Tones = shown;
            code.ToneCount = CountOf(shown);
            code.Valid = shown.empty() ? 0 : 1;
            if (wasFree && code.Valid > 0) ShowKeptSettings(row, code);
            break;
        }
        case kStandardColumn:
            code.ToneSet = static_cast<uint8_t>(StandardPosition(value));
            if (Cell(row, kPeriodColumn).empty()) SetCell(row, kPeriodColumn, std::to_string(kPeriodOfNothing));
            code.ToneLong = static_cast<uint8_t>(GetLongFromText(Cell(row, kPeriodColumn), kPeriodOfNothing));
            break;
        case kPeriodColumn:
            code.ToneLong = static_cast<uint8_t>(GetLongFromText(value, kPeriodOfNothing));
            break;
        case kNameColumn:
            shown = CutNullStr(value);
            code.ToneShow = shown;
            break;
        default:
            break;
    }
    SetCell(row, column, shown);
}

void CodeListModel::ShowKeptSettings(int row, const Tone5Infomation& code) {
    SetCell(row, kStandardColumn, StandardEntry(ToneStandardEntries(), code.ToneSet));
    SetCell(row, kPeriodColumn, std::to_string(code.ToneLong));
    SetCell(row, kNameColumn, code.ToneShow.text());
}

void CodeListModel::PickStandard(Tone5Data& edit, int row, std::string_view standard) {
    if (row < 1 || row > kCodeRows) return;
    const int period = DefaultTonePeriod(standard);
    edit.Codes[row].ToneLong = static_cast<uint8_t>(period);
    SetCell(row, kPeriodColumn, std::to_string(period));
}

void CodeListModel::ResetSpecialCode(Tone5Data& edit, int row) {
    if (row < 1 || row > kCodeRows) return;
    edit.Codes[row].ToneCount = 0;
    edit.Codes[row].Tones = "";
    SetCell(row, kKindColumn, "");
    SetCell(row, kCodeColumn, "");
}

void CodeListModel::Commit(Tone5Data& edit, std::string_view selfId, const std::array<PttIdFrame, 2>& frames) const {
    std::array<Tone5Infomation*, 2> pttId = {&edit.PttIdBegin, &edit.PttIdEnd};
    for (std::size_t i = 0; i < pttId.size(); ++i) {
        const std::string stored = Get5ToneStoreCode(pttIdCode[i], selfId);
        pttId[i]->ToneCount = CountOf(stored);
        pttId[i]->Tones = stored;
        pttId[i]->ToneSet = static_cast<uint8_t>(frames[i].standard);
        pttId[i]->ToneLong = static_cast<uint8_t>(FramePeriodAt(frames[i].period));
    }
    const StandardEntries entries = ToneStandardEntries();
    for (int row = 1; row <= kCodeRows; ++row) {
        Tone5Infomation& code = edit.Codes[row];
        std::string c = code.Tones.text();
        if (Length(c) > 2) {
            if (c.starts_with("E2") || c.starts_with("E6")) code.Tones = c.substr(0, 2) + std::string(selfId);
            c = code.Tones.text();
            if (IsSelfIDCode(c, selfId)) {
                if (c.ends_with(kSelfIdToken)) {
                    c = c.substr(0, c.size() - kSelfIdToken.size()) + std::string(selfId);
                } else {
                    const Characters characters = Split(c);
                    c = Join(characters, 0, characters.size() - 5) + std::string(selfId);
                }
                code.Tones = c;
            }
            code.Tones = Get5ToneStoreCode(TrimNullStr(code.Tones.raw()), selfId);
        }
        code.ToneCount = CountOf(TrimNullStr(code.Tones.raw()));
        code.ToneSet = static_cast<uint8_t>(StandardPosition(entries, Cell(row, kStandardColumn)));
        int period = GetLongFromText(Cell(row, kPeriodColumn), kPeriodOfNothing);
        if (TonePeriodPosition(period) < 0) period = kPeriodOfNothing;
        code.ToneLong = static_cast<uint8_t>(period);
        code.ToneShow = CutNullStr(Cell(row, kNameColumn));
    }
}

bool FitCodeCount(Tone5Infomation& code) {
    if (code.ToneCount <= kLongestCode) return false;
    code.ToneCount = CountOf(TrimNullStr(code.Tones.raw()));
    return true;
}

void UpdateCodesBySelfID(Tone5Data& edit, std::string_view oldSelfId, std::string_view selfId) {
    const auto update = [&](Tone5Infomation& code) {
        if (Length(TrimNullStr(code.Tones.raw())) <= 1) return;
        std::string tones = code.Tones.text();
        if (tones.starts_with("E2") || tones.starts_with("E6")) {
            code.Tones = tones.substr(0, 2) + std::string(selfId);
            tones = code.Tones.text();
        }
        if (!IsSelfIDCode(tones, oldSelfId)) return;
        std::string rewritten = Mid5ToneNoE(tones, 1, 5);
        if (KeepsSixth(tones)) rewritten += Join(Split(tones), 5, 1);
        code.Tones = rewritten + std::string(selfId);
    };
    for (auto& code : edit.Codes.items) update(code);
    update(edit.PttIdBegin);
    update(edit.PttIdEnd);
}
