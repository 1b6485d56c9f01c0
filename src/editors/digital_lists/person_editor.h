#pragma once

// The radio-ID editor's rules (Frm_X_Person): one of the radio's own IDs, its number, name and colour
// code. It keeps no working copy: the load reads the stored record and the commit writes Code, CC,
// Name and Valid straight into it once the checks have passed; an empty number deletes the ID. A number
// or colour code outside the range the radio holds is shown corrected from the load on and stored so.

#include <string>

#include "editors/editor_frame.h"

class PersonEditor : public RecordEditorModel {
  public:
    static constexpr int32_t kCaptionText = 20100;
    static constexpr int32_t kColourCodeText = 20101;
    static constexpr int32_t kNumberText = 20110;  // then 20111 for the name
    static constexpr int kNumberBox = 0;
    static constexpr int kNameBox = 1;
    static constexpr int kNumberLength = 8;
    static constexpr int kNameBytes = 16;
    static constexpr int kColourCodes = 16;

    explicit PersonEditor(Codeplug& cp);

    // The boxes' texts and the colour-code item, as the dialog shows them.
    std::string numberText;
    std::string nameText;
    int colourCode = 0;

    // Leaving the number box: a whole number clamped to 1 to 16776415, or "" when the text is no number.
    void LeaveNumberBox();
    // Entering the name box: an empty name gets the proposed one.
    void EnterNameBox();

  protected:
    void LoadRecord() override;
    void ApplyLeaveRules() override { LeaveNumberBox(); }
    std::optional<Refusal> CheckRecord() override;
    void WriteBack() override;
    std::unique_ptr<EditedRecord> Edited() override { return EditedEntryOf(&Codeplug::RadioIdList); }
    void MaintainReferences() override;

  private:
    SelfCodeData& Stored();
    int16_t oldValid_ = 0;
};
