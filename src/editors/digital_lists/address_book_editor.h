#pragma once

// The address-book entry editor's rules (Frm_X_CB): a number of up to 14 digits and a name of up to 15
// characters. It keeps no working copy: the load reads the stored entry and the commit writes Num,
// CallID, CBName and Valid straight into it once the checks have passed; an empty number deletes it.
// Numbers are texts: "012" and "12" are different numbers, and leading zeros are kept.

#include <string>

#include "editors/editor_frame.h"

class AddressBookEditor : public RecordEditorModel {
  public:
    static constexpr int32_t kCaptionText = 20400;
    static constexpr int32_t kNumberText = 20410;  // then 20411 for the name
    static constexpr int kNumberBox = 0;
    static constexpr int kNameBox = 1;
    static constexpr int kNumberLength = 14;
    // CBName holds 15 characters, and the codeplug file stores it in 15 code-page bytes.
    static constexpr int kNameLength = 15;

    explicit AddressBookEditor(Codeplug& cp);

    std::string numberText;
    std::string nameText;

    // Leaving the number box: a text that is not a number of digits is emptied; a number stays as typed.
    void LeaveNumberBox();

  protected:
    void LoadRecord() override;
    void ApplyLeaveRules() override { LeaveNumberBox(); }
    std::optional<Refusal> CheckRecord() override;
    void WriteBack() override;
    std::unique_ptr<EditedRecord> Edited() override { return EditedEntryOf(&Codeplug::AddressBook); }

  private:
    CommunicationUnit& Stored() { return EntryOf(&Codeplug::AddressBook); }
};
