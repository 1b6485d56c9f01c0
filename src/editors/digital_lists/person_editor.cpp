#include "editors/digital_lists/person_editor.h"

#include <algorithm>
#include <string_view>

#include "core/code_texts.h"
#include "core/default_names.h"
#include "core/fixed_text.h"
#include "core/program_state.h"
#include "core/reference_maintenance.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/uniqueness_checks.h"

namespace {

// The number nearest `wanted` that no other present radio ID holds: a corrected number must not make
// OK refuse the record as a repeat of another.
int32_t NearestFreeNumber(const Codeplug& cp, int32_t index, int32_t wanted) {
    const auto taken = [&](int64_t number) {
        for (std::size_t i = 0; i < cp.RadioIdList.size(); ++i) {
            const SelfCodeData& other = cp.RadioIdList[i];
            if (static_cast<int32_t>(i) != index && other.Valid > 0 && other.Code == number) return true;
        }
        return false;
    };
    for (int64_t step = 0; step <= DigiContactData::kMaxCallId; ++step) {
        if (wanted + step <= DigiContactData::kMaxCallId && !taken(wanted + step)) return static_cast<int32_t>(wanted + step);
        if (wanted - step >= 1 && !taken(wanted - step)) return static_cast<int32_t>(wanted - step);
    }
    return wanted;
}

}  // namespace

PersonEditor::PersonEditor(Codeplug& cp) : RecordEditorModel(cp, ListKind::RadioId) {}

SelfCodeData& PersonEditor::Stored() { return EntryOf(&Codeplug::RadioIdList); }

void PersonEditor::LoadRecord() {
    // A number or colour code the radio cannot hold is shown corrected from the start, and stored so.
    SelfCodeData person = Stored();
    bool numberCorrected = false;
    for (const std::string_view field : CorrectToRanges(person)) {
        MarkEdited(field);
        numberCorrected = numberCorrected || field == "Code";
    }
    if (person.Valid < 1) {
        numberText.clear();
        nameText.clear();
        colourCode = 0;
        return;
    }
    numberText = GetIdText(person.Code);
    // The number box's own rule, which OK applies, holds a corrected number tighter than the range.
    if (numberCorrected) {
        LeaveNumberBox();
        numberText = GetIdText(NearestFreeNumber(Data(), Index(), GetLongFromText(numberText, 0)));
    }
    colourCode = person.CC;
    nameText = person.Name.text();
}

void PersonEditor::LeaveNumberBox() {
    numberText = FormatNumText(numberText, 0);
    if (numberText.empty()) return;
    const int32_t number = GetLongFromText(numberText, 0);
    numberText = GetIdText(std::clamp(number, int32_t{1}, DigiContactData::kMaxCallId));
}

void PersonEditor::EnterNameBox() {
    if (CutNullStr(nameText).empty()) nameText = GetDefaultPersonName(Data(), Index());
}

std::optional<Refusal> PersonEditor::CheckRecord() {
    RepeatCandidate candidate;
    candidate.id = CutNullStr(numberText);
    if (candidate.id.empty()) return std::nullopt;  // deletes the ID: nothing to compare
    candidate.name = CutNullStr(nameText);
    const int32_t key = CheckRecordRepeat(Data(), ListKind::RadioId, Index(), candidate, AllowSameName);
    if (key == 0) return std::nullopt;
    return Refusal{key, key == kIdRepeatKey ? kNumberBox : kNameBox};
}

void PersonEditor::WriteBack() {
    SelfCodeData& person = Stored();
    oldValid_ = person.Valid;
    const std::string number = CutNullStr(numberText);
    if (number.empty()) {
        person.Valid = 0;  // deleted; the other fields keep their values
        return;
    }
    std::string name = CutNullStr(nameText);
    if (name.empty()) name = GetDefaultPersonName(Data(), Index());
    person.Code = GetLongFromText(number, 0);
    person.CC = static_cast<int16_t>(std::clamp(colourCode, 0, kColourCodes - 1));
    person.Name = name + '\0';
    person.Valid = 1;
}

void PersonEditor::MaintainReferences() { UpdatePersonRefs(Data(), Row(), oldValid_); }
