#include "editors/digital_lists/address_book_editor.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/program_state.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/uniqueness_checks.h"

AddressBookEditor::AddressBookEditor(Codeplug& cp) : RecordEditorModel(cp, ListKind::AddressBook) {}

void AddressBookEditor::LoadRecord() {
    const CommunicationUnit& entry = Stored();
    if (entry.Valid < 1) {
        numberText.clear();
        nameText.clear();
        return;
    }
    numberText = GetLeftText(entry.CallID.raw(), entry.Num);
    nameText = entry.CBName.text();
}

void AddressBookEditor::LeaveNumberBox() {
    const bool digits = !numberText.empty() &&
                        std::all_of(numberText.begin(), numberText.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) numberText.clear();
}

std::optional<Refusal> AddressBookEditor::CheckRecord() {
    RepeatCandidate candidate;
    candidate.id = CutNullStr(numberText);
    if (candidate.id.empty()) return std::nullopt;  // deletes the entry: nothing to compare
    candidate.name = CutNullStr(nameText);
    const int32_t key = CheckRecordRepeat(Data(), ListKind::AddressBook, Index(), candidate, AllowSameName);
    if (key == 0) return std::nullopt;
    return Refusal{key, key == kIdRepeatKey ? kNumberBox : kNameBox};
}

void AddressBookEditor::WriteBack() {
    CommunicationUnit& entry = Stored();
    const std::string number = CutNullStr(numberText);
    if (number.empty()) {
        entry.Valid = 0;  // deleted; the other fields keep their values
        return;
    }
    entry.Num = static_cast<int16_t>(std::min(number.size(), std::size_t{kNumberLength}));
    entry.CallID = number + '\0';
    entry.CBName = CutNullStr(nameText) + '\0';
    entry.Valid = 1;
}
