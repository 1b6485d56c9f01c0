#include "signalling/five_tone/five_tone_session.h"

#include "core/code_texts.h"
#include "core/language.h"
#include "core/range_corrections.h"
#include "core/reference_maintenance.h"
#include "core/ui_host.h"
#include "core/unicode.h"
#include "core/edited_fields.h"
#include "signalling/five_tone/tone_standards.h"

Tone5Data Tone5Edit;
int16_t SpecialCallTarget = 0;

namespace {

// The question before a special code is reset.
constexpr int32_t kResetSpecialCallText = 99288;

std::string StandardEntry(int position) {
    const auto entries = ToneStandardEntries();
    return position >= 0 && position < kToneStandardEntries ? entries[static_cast<std::size_t>(position)]
                                                            : entries.front();
}

int PeriodPosition(int period) {
    const int position = TonePeriodPosition(period);
    return position >= 0 ? position : TonePeriodPosition(kUserTonePeriod);
}

std::size_t SelfIdCharacters(const std::string& text) { return Utf8ToUtf16(text).size(); }

void ShowSelfIdMessage() { Ui().ShowMessage(GetLanguageText("900C", "MSG"), MsgButtons::Ok); }

}  // namespace

void FiveToneSession::Load() {
    FormLoaded = false;
    CurTone5Row = 0;
    CurTone5Col = 0;
    CurInfoCodeID = 0;
    openEditor = 0;
    Tone5Edit = cp_.RadioSet.Tone5;
    // What the radio cannot hold is shown corrected from the start, and stored so.
    edits_.Clear();
    for (std::size_t i = 0; i < Tone5Edit.Codes.items.size(); ++i) {
        Tone5Infomation& code = Tone5Edit.Codes.items[i];
        if (code.Valid > 0 && FitCodeCount(code)) edits_.Mark(EntryFieldName("Codes", i));
    }
    for (const std::string_view field : CorrectToRanges(Tone5Edit)) edits_.Mark(field);
    // The PTT-ID frames reach the radio whatever their flag; each is written whole.
    if (!CorrectToRanges(Tone5Edit.PttIdBegin).empty()) edits_.Mark("PttIdBegin");
    if (!CorrectToRanges(Tone5Edit.PttIdEnd).empty()) edits_.Mark("PttIdEnd");
    const std::string selfId = HeldSelfId(Tone5Edit.UncodeTones.text());
    if (selfId != Tone5Edit.UncodeTones.text()) {
        Tone5Edit.UncodeTones = selfId;
        Tone5Edit.UncodeToneCount = static_cast<uint8_t>(selfId.size());
        edits_.Mark("UncodeTones");
    }
    ShowTone5ToForm();
    FormLoaded = true;

    // What OK would write with no edit.
    untouched_ = Tone5Edit;
    CollectGeneralSettings(general, untouched_);
    codes.Commit(untouched_, general.selfId, pttId);
    if (CurInfoCodeID > 0) ::SaveInfoCode(infoCode, untouched_.InfoCode[CurInfoCodeID]);
}

std::string FiveToneSession::GeneralStandardName() const { return StandardEntry(general.At(GeneralList::Standard)); }

void FiveToneSession::ShowToneTable(int standardPosition) {
    toneTable = ShowToneStandard(StandardEntry(standardPosition), Tone5Edit.DefineTone);
}

void FiveToneSession::ChooseGeneralStandard(int position) {
    if (position < 0 || position >= kToneStandardEntries) return;
    general.At(GeneralList::Standard) = position;
    ShowToneTable(position);
    general.At(GeneralList::TonePeriod) = PeriodPosition(DefaultTonePeriod(StandardEntry(position)));
}

void FiveToneSession::ChoosePttIdStandard(int frame, int position) {
    if (frame < 0 || frame > 1 || position < 0 || position >= kToneStandardEntries) return;
    PttIdFrame& shown = pttId[static_cast<std::size_t>(frame)];
    shown.standard = position;
    shown.period = PeriodPosition(DefaultTonePeriod(StandardEntry(position)));
    ShowToneTable(position);
}

void FiveToneSession::ChoosePauseCode(int position) {
    general.At(GeneralList::PauseCode) = position;
    pauseTimeEnabled = position != 0;
}

void FiveToneSession::ChooseGeneral(GeneralList list, int position) {
    switch (list) {
        case GeneralList::Standard:
            ChooseGeneralStandard(position);
            return;
        case GeneralList::PauseCode:
            ChoosePauseCode(position);
            return;
        default:
            general.At(list) = position;
            return;
    }
}

void FiveToneSession::ShowTone5ToForm() {
    // The standard proposes its period before the stored one is shown; the pause code decides
    // whether the pause time can be chosen.
    const GeneralSettingsForm shown = ShowGeneralSettings(Tone5Edit);
    general = shown;
    ChooseGeneralStandard(shown.At(GeneralList::Standard));
    general.At(GeneralList::TonePeriod) = shown.At(GeneralList::TonePeriod);
    ChoosePauseCode(shown.At(GeneralList::PauseCode));
    ChooseInfoCode(1);

    // The PTT-ID frames: each standard chosen (its period proposed and its table shown), then the
    // stored period; so the box ends with the PTT-ID end standard's table.
    codes.ShowPttIdCodes(Tone5Edit);
    const std::array<const Tone5Infomation*, 2> pttIdCodes = {&Tone5Edit.PttIdBegin, &Tone5Edit.PttIdEnd};
    for (int frame = 0; frame < 2; ++frame) {
        const Tone5Infomation& code = *pttIdCodes[static_cast<std::size_t>(frame)];
        ChoosePttIdStandard(frame, code.ToneSet < kToneStandardEntries ? code.ToneSet : 0);
        pttId[static_cast<std::size_t>(frame)].period = FramePeriodPosition(code.ToneLong);
    }
    codes.ShowRows(Tone5Edit, general.selfId);
}

void FiveToneSession::SaveFormToTone5() {
    CollectGeneralSettings(general, Tone5Edit);
    codes.Commit(Tone5Edit, general.selfId, pttId);
}

bool FiveToneSession::SelfIdComplete() const { return SelfIdCharacters(general.selfId) >= kSelfIdLength; }

SelfIdLeave FiveToneSession::LeaveSelfId() {
    if (!SelfIdComplete()) {
        ShowSelfIdMessage();
        return SelfIdLeave::Refused;
    }
    OldSelfID = Tone5Edit.UncodeTones.text();
    Tone5Edit.UncodeTones = general.selfId;
    CommitCodeEditor();
    SaveFormToTone5();
    UpdateCodesBySelfID(Tone5Edit, OldSelfID, general.selfId);
    ShowTone5ToForm();
    return SelfIdLeave::Committed;
}

void FiveToneSession::AfterUserTones() { ShowToneTable(general.At(GeneralList::Standard)); }

OkEnd FiveToneSession::Ok() {
    if (SelfIdCharacters(general.selfId) != kSelfIdLength) {
        ShowSelfIdMessage();
        return OkEnd::RefusedSelfId;
    }
    SaveOpenCell();
    SaveFormToTone5();
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    // The check shows its own message; the editor stays open with what was collected.
    if (!IsInfoKillStunWakenOK()) return OkEnd::RefusedCodes;
    // A field the user left alone keeps its stored bytes, whatever form the editor writes it in.
    const Tone5Data& stored = cp_.RadioSet.Tone5;
    Tone5Data tone5 = Tone5Edit;
    // A code, and the own ID, go with their counts: each is written whole or kept whole (WrittenTogether).
    edits_.Keep(tone5, stored, untouched_);
    if (tone5 == cp_.RadioSet.Tone5) return OkEnd::Closed;
    cp_.RadioSet.Tone5 = tone5;
    UpdateSignalCodeRefs(cp_);
    return OkEnd::Closed;
}

void FiveToneSession::SaveOpenCell() {
    if (openEditor == 0) return;
    codes.SaveGridCell(Tone5Edit, CurTone5Row, CurTone5Col, editorValue, general.selfId);
}

bool FiveToneSession::EnterCell(int row, int column) {
    if (!FormLoaded || row < 1 || row > kCodeRows || column < 0 || column >= kCodeColumns) return false;
    // The open editor stays; a cell whose editor a scroll hid opens it again.
    if (row == CurTone5Row && column == CurTone5Col && openEditor != 0) return false;
    // A special code is not edited in place; a double-click resets it.
    if (column == kCodeColumn && !codes.Cell(row, kKindColumn).empty()) return false;
    SaveOpenCell();
    // Standard, period and name belong to a row that has a code (or is a PTT-ID call).
    if (column > kCodeColumn && codes.Cell(row, kCodeColumn).empty() && codes.Cell(row, kKindColumn) != kPttIdKind) {
        return true;
    }
    CurTone5Row = static_cast<int16_t>(row);
    CurTone5Col = static_cast<int16_t>(column);
    openEditor = 0;
    const std::string& cell = codes.Cell(row, column);
    switch (column) {
        case kCodeColumn:
        case kNameColumn:
            editorValue = cell;
            break;
        case kStandardColumn:
            editorValue = cell.empty() ? StandardEntry(0) : cell;
            beforePick_ = {Tone5Edit.Codes[row].ToneLong, codes.Cell(row, kPeriodColumn), toneTable};
            break;
        case kPeriodColumn:
            editorValue = cell.empty() ? TonePeriodEntries().front() : cell;
            break;
        default:
            return true;
    }
    openEditor = column;
    return true;
}

void FiveToneSession::CommitCell(int row, int column) {
    if (openEditor == 0 || row != CurTone5Row || column != CurTone5Col) return;
    SaveOpenCell();
    openEditor = 0;
}

void FiveToneSession::DropCellEditor() {
    if (openEditor == kStandardColumn && CurTone5Row >= 1 && CurTone5Row <= kCodeRows) {
        Tone5Edit.Codes[CurTone5Row].ToneLong = beforePick_.toneLong;
        codes.SetCell(CurTone5Row, kPeriodColumn, beforePick_.period);
        toneTable = beforePick_.toneTable;
    }
    openEditor = 0;
}

void FiveToneSession::PickCellStandard(int position) {
    if (CurTone5Row < 1 || position < 0 || position >= kToneStandardEntries) return;
    editorValue = StandardEntry(position);
    ShowToneTable(position);
    codes.PickStandard(Tone5Edit, CurTone5Row, editorValue);
}

bool FiveToneSession::ResetSpecialCode(int row, int column) {
    if (column != kCodeColumn || codes.Cell(row, kKindColumn).empty()) return false;
    if (Ui().ShowMessage(GetLanguageText(kResetSpecialCallText), MsgButtons::OkCancel) != MsgAnswer::Ok) {
        return false;
    }
    codes.ResetSpecialCode(Tone5Edit, row);
    EnterCell(row, column);
    return true;
}

void FiveToneSession::LeavePttIdCode(int frame) {
    if (frame < 0 || frame > 1) return;
    auto& code = codes.pttIdCode[static_cast<std::size_t>(frame)];
    code = Get5ToneStoreCode(code, general.selfId);
}

void FiveToneSession::CommitCodeEditor() {
    if (openEditor != kCodeColumn) return;
    SaveOpenCell();
    openEditor = 0;
    CurTone5Row = 0;
}

void FiveToneSession::ChooseInfoCode(int number) {
    if (number < 1 || number > kInfoCodes) return;
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = static_cast<int16_t>(number);
    infoCode = ShowInfoCode(Tone5Edit.InfoCode[number]);
}

void FiveToneSession::ChooseInfoFunction(int function) {
    if (function < 0 || function >= kInfoFunctions) return;
    ::ChooseInfoFunction(infoCode, function);
}

void FiveToneSession::SaveInfoCode(int16_t number) {
    if (number < 1 || number > kInfoCodes) return;
    ::SaveInfoCode(infoCode, Tone5Edit.InfoCode[number]);
}

bool FiveToneSession::IsInfoKillStunWakenOK() {
    const InfoCodeCheck check = CheckKillStunWaken(Tone5Edit);
    for (const int32_t key : check.messages) Ui().ShowMessage(GetLanguageText(key, "OPTION"), MsgButtons::Ok);
    return check.ok;
}

bool FiveToneSession::ComposeSpecialCall(const SpecialCall& call) {
    return ::ComposeSpecialCall(call, general.selfId, Tone5Edit, codes);
}
