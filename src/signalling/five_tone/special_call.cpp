#include "signalling/five_tone/special_call.h"

#include "core/code_texts.h"
#include "core/language.h"
#include "core/ui_host.h"
#include "core/unicode.h"

namespace {

constexpr std::string_view kSelfIdToken = "SelfID";
constexpr int kFirstSeparatorValue = 10;

std::string HexMessage(std::string_view message) {
    std::string hex;
    for (const char c : message) hex += HexByteText(static_cast<uint8_t>(c));
    return hex;
}

std::size_t Characters(std::string_view text) { return SplitUtf8Characters(text).size(); }

}  // namespace

int StoredSeparator(int16_t aniInterChar) {
    const int entry = aniInterChar - kFirstSeparatorValue + 1;
    return entry >= 1 && entry <= static_cast<int>(kSeparatorLetters.size()) ? entry : 0;
}

int PresetCodeNumber(int currentRow) { return currentRow >= 1 && currentRow <= kCodeRows ? currentRow - 1 : 0; }

bool ComposeSpecialCall(const SpecialCall& call, std::string_view ownId, Tone5Data& edit, CodeListModel& codes) {
    const bool toRecord = call.target == kSpecialToCodeList;
    const int row = call.number + 1;
    if ((toRecord && (row < 1 || row > kCodeRows)) || call.target < 0 || call.target > kSpecialToPttIdEnd) {
        return false;
    }
    if (call.kind != SpecialKind::PttId && Characters(call.id) < kSpecialIdTyped) {
        Ui().ShowMessage(GetLanguageText("900C", "MSG"), MsgButtons::Ok);
        return false;
    }
    const bool separated = call.separator >= 1 && call.separator <= static_cast<int>(kSeparatorLetters.size());
    edit.ANI_InterChar = static_cast<int16_t>(separated ? kFirstSeparatorValue + call.separator - 1 : 0);
    const std::string letter =
        separated ? std::string(1, kSeparatorLetters[static_cast<std::size_t>(call.separator - 1)]) : "";

    std::string code;
    std::string cell;
    std::string kind;
    switch (call.kind) {
        case SpecialKind::Data:
            code = "E1" + call.id + "E";
            cell = call.id + " " + GetLanguageText(60084, "OPTION") + call.message;
            kind = GetLanguageText(60073, "OPTION");
            if (!toRecord) code += HexMessage(call.message);
            break;
        case SpecialKind::Ani:
            code = call.id + letter + (toRecord ? std::string(kSelfIdToken) : std::string(ownId));
            cell = call.id + letter;
            kind = kAniKind;
            break;
        case SpecialKind::PttId:
            code = "E6" + (toRecord ? std::string(kSelfIdToken) : std::string(ownId));
            kind = kPttIdKind;
            break;
    }
    if (!toRecord) {
        codes.pttIdCode[static_cast<std::size_t>(call.target - 1)] = Get5ToneStoreCode(code, ownId);
        return true;
    }
    Tone5Infomation& record = edit.Codes[row];
    if (record.Valid <= 0) codes.ShowKeptSettings(row, record);
    std::string stored = Get5ToneStoreCode(code, ownId);
    if (call.kind == SpecialKind::Data) stored = Get5ToneWithE(Get5ToneWithE(code) + HexMessage(call.message));
    record.Tones = stored;
    record.ToneCount = static_cast<uint8_t>(Characters(stored));
    record.Valid = 1;
    codes.SetCell(row, kCodeColumn, cell);
    codes.SetCell(row, kKindColumn, kind);
    return true;
}
