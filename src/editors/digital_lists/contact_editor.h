#pragma once

// The digital contact editor's rules (Frm_X_Contact): a contact's call ID, name, call type, ring choice
// and five optional texts, edited in a copy of the record and written back whole.
//
// The call type decides the other boxes, and is resolved here in one step: an all-call contact holds
// the all-call ID 16777215 in a locked ID box, which only one present contact may hold (a second one
// falls back to a group call); group and all-call contacts have no ring choice. Entering 16777215 in
// the ID box makes the contact the all-call one while the ID is free; while another contact holds it
// the box gets back the ID it held when the user entered it, and the call type stays.
//
// An empty name or ID deletes the contact, except the only present group-call contact: the radio needs
// one, so it cannot lose its ID, its name or its call type. The optional boxes the option block hides
// still carry their texts through the edit.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editors/editor_frame.h"

class ContactEditor : public WorkingCopyModel<DigiContactData, kContactCapacity> {
  public:
    static constexpr int32_t kCaptionText = 20500;
    static constexpr int32_t kBoxLabelText = 20510;      // the label of box i is 20510 + i
    static constexpr int32_t kChoiceLabelText = 20520;   // the ring choice's, then the call type's
    static constexpr int32_t kCallTypeItemText = 20550;  // private, group, all call
    static constexpr int32_t kRingItemText = 20553;      // two items, four with the vibration accessory
    static constexpr int32_t kLastGroupContactText = 99006;

    // The text boxes in the record's order of their labels: Text1(0) to Text1(6).
    static constexpr int kIdBox = 0;
    static constexpr int kNameBox = 1;
    static constexpr int kFirstOptionalBox = 2;  // City, CallSign, Prov, Country, Remarks
    static constexpr int kBoxes = 7;
    static constexpr int kCallTypeBox = 7;  // the call-type choice, as a refusal's box
    // The byte limit of each box.
    static constexpr std::array<int, kBoxes> kBoxBytes = {8, 16, 15, 8, 16, 16, 16};

    static constexpr int kPrivateCall = 0;
    static constexpr int kGroupCall = 1;
    static constexpr int kAllCall = 2;
    static constexpr const char* kAllCallText = "16777215";

    explicit ContactEditor(Codeplug& cp);

    // The boxes' texts, Text1(0) to Text1(6).
    std::array<std::string, kBoxes> texts;
    // The choices' items and what the call type leaves enabled.
    int callType = kGroupCall;
    int ring = 0;
    bool ringEnabled = false;
    bool idEnabled = true;

    // Two ring items, four when the vibration accessory is fitted.
    static int RingItems();
    // Whether an optional box (2 to 6) is shown: its option block byte is not 0.
    static bool IsBoxShown(int box);

    // The call-type rule, for the user's choice and the load alike.
    void ChooseCallType(int item);
    // The user enters the ID box: the ID it holds is the one a refused all-call ID gives back.
    void EnterIdBox();
    // Leaving the ID box: a whole number up to 16776415, "" when not a number, or the all-call ID as
    // above. A refusal (the all-call ID is taken) for the caller to show; the entered ID is back.
    std::optional<Refusal> LeaveIdBox();
    // Whether a present contact other than the edited one holds the all-call ID, whatever its type.
    bool OtherHoldsAllCallId() const;

  protected:
    // Values the radio cannot hold are shown corrected from the load on: the call type (and any other
    // field of the range table) to the table's range, the call ID by the ID box's own rule, under which
    // New's first contact holds ID 0 (the table's range, the list import's, starts at 1).
    void LoadRecord() override;
    void LoadCopy() override;
    void ApplyLeaveRules() override;
    std::optional<Refusal> CheckRecord() override;
    void TakeControls() override;
    void MaintainReferences() override;
    // The all-call contact's ID and the ring of a group or all call (or beyond the fitted accessory's
    // choices) are stored as the call-type rule leaves them.
    std::vector<std::string_view> CorrectedFields() const override { return {"Code", "Ring"}; }

  private:
    std::string idOnEnter_;
    std::optional<Refusal> leaveRefusal_;
    int16_t oldValid_ = 0;
    int16_t oldCallType_ = 0;
};
