#include "editors/digital_lists/contact_editor.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/code_texts.h"
#include "core/default_names.h"
#include "core/fixed_text.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/uniqueness_checks.h"
#include "main_window/list_edit.h"

namespace {

constexpr int kFourRingItems = 4;
constexpr int kTwoRingItems = 2;

// The five optional fields in the order of their boxes.
template <class Contact, class Visit>
void ForEachOptionalField(Contact& contact, Visit visit) {
    visit(ContactEditor::kFirstOptionalBox, contact.City);
    visit(ContactEditor::kFirstOptionalBox + 1, contact.CallSign);
    visit(ContactEditor::kFirstOptionalBox + 2, contact.Prov);
    visit(ContactEditor::kFirstOptionalBox + 3, contact.Country);
    visit(ContactEditor::kFirstOptionalBox + 4, contact.Remarks);
}

// A call ID as the ID box holds it: 0 to 16776415, or the all-call ID.
int32_t BoxCallId(int32_t id) {
    return id == DigiContactData::kAllCallId ? id : std::clamp(id, int32_t{0}, DigiContactData::kMaxCallId);
}

}  // namespace

ContactEditor::ContactEditor(Codeplug& cp) : WorkingCopyModel(cp, ListKind::Contact, &Codeplug::ContactList) {}

int ContactEditor::RingItems() {
    return OptionBlock.Bytes[OptionBlockData::kVibration] != 0 ? kFourRingItems : kTwoRingItems;
}

bool ContactEditor::IsBoxShown(int box) {
    if (box < kFirstOptionalBox) return box >= 0;
    const auto byte = static_cast<std::size_t>(box - kFirstOptionalBox) + OptionBlockData::kCityColumn;
    return box < kBoxes && OptionBlock.Bytes[byte] != 0;
}

bool ContactEditor::OtherHoldsAllCallId() const {
    const auto& contacts = Data().ContactList;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        if (static_cast<int32_t>(i) == Index() || !IsPresent(contacts[i])) continue;
        if (contacts[i].Code == DigiContactData::kAllCallId) return true;
    }
    return false;
}

void ContactEditor::ChooseCallType(int item) {
    std::string& id = texts[kIdBox];
    if (item < kPrivateCall || item > kAllCall) {
        // The stored call type the list lacks is shown (and may be chosen again) in an item of its
        // own, without a ring; any other item outside the list shows the first one.
        if (edit.Valid >= 1 && item == edit.Call_Type) {
            callType = item;
            ringEnabled = false;
            if (id == kAllCallText) id.clear();
            idEnabled = true;
            return;
        }
        item = kPrivateCall;
    }
    if (item == kAllCall) {
        ring = 0;
        ringEnabled = false;
        if (!OtherHoldsAllCallId()) {
            callType = kAllCall;
            id = kAllCallText;
            idEnabled = false;
            return;
        }
        item = kGroupCall;
    }
    ringEnabled = item == kPrivateCall;
    if (!ringEnabled) ring = 0;
    if (id == kAllCallText) id.clear();
    idEnabled = true;
    callType = item;
}

void ContactEditor::EnterIdBox() { idOnEnter_ = texts[kIdBox]; }

std::optional<Refusal> ContactEditor::LeaveIdBox() {
    std::string& id = texts[kIdBox];
    id = FormatNumText(id, 0);
    if (id.empty()) return std::nullopt;
    if (id == kAllCallText) {
        if (!OtherHoldsAllCallId()) {
            ChooseCallType(kAllCall);
            return std::nullopt;
        }
        // Emptying the box would delete the contact on the next OK: the ID it had comes back instead.
        id = idOnEnter_;
        return Refusal{kIdRepeatKey, kIdBox};
    }
    id = GetIdText(std::clamp(GetLongFromText(id, 0), int32_t{0}, DigiContactData::kMaxCallId));
    return std::nullopt;
}

void ContactEditor::LoadRecord() {
    edit = Stored();
    const int32_t id = edit.Code;
    CorrectCopy();
    edit.Code = BoxCallId(id);  // stored by every commit (CorrectedFields)
    LoadCopy();
}

void ContactEditor::LoadCopy() {
    leaveRefusal_.reset();
    ring = 0;
    texts.fill({});
    if (edit.Valid < 1) {
        texts[kNameBox] = GetDefaultContactName(Data(), Index());
        ChooseCallType(kGroupCall);
    } else {
        texts[kIdBox] = GetIdText(edit.Code);
        texts[kNameBox] = edit.Name.text();
        ForEachOptionalField(edit, [this](int box, const auto& field) { texts[box] = field.text(); });
        ring = edit.Ring >= 0 && edit.Ring < RingItems() ? edit.Ring : 0;
        ChooseCallType(edit.Call_Type);
    }
    idOnEnter_ = texts[kIdBox];
}

void ContactEditor::ApplyLeaveRules() { leaveRefusal_ = LeaveIdBox(); }

std::optional<Refusal> ContactEditor::CheckRecord() {
    if (leaveRefusal_) return std::exchange(leaveRefusal_, std::nullopt);
    const std::string& id = texts[kIdBox];
    const std::string name = CutNullStr(texts[kNameBox]);
    if (IsLastGroupContact(Data(), Index())) {
        if (id.empty()) return Refusal{kLastGroupContactText, kIdBox};
        if (name.empty()) return Refusal{kLastGroupContactText, kNameBox};
        if (callType != kGroupCall) return Refusal{kLastGroupContactText, kCallTypeBox};
    }
    if (id.empty() || name.empty()) return std::nullopt;  // deletes the contact: nothing to compare
    RepeatCandidate candidate;
    candidate.name = name;
    candidate.id = id;
    candidate.callType = static_cast<int16_t>(callType);
    const int32_t key = CheckRecordRepeat(Data(), ListKind::Contact, Index(), candidate, AllowSameName);
    if (key == 0) return std::nullopt;
    return Refusal{key, key == kIdRepeatKey ? kIdBox : kNameBox};
}

void ContactEditor::TakeControls() {
    oldValid_ = edit.Valid;
    oldCallType_ = edit.Call_Type;
    const std::string name = CutNullStr(texts[kNameBox]);
    if (texts[kIdBox].empty() || name.empty()) {
        edit.Valid = 0;  // deleted; the other fields keep their values
        return;
    }
    edit.Code = GetLongFromText(texts[kIdBox], 0);
    edit.Name = name + '\0';
    ForEachOptionalField(edit, [this](int box, auto& field) { field = CutNullStr(texts[box]) + '\0'; });
    edit.Ring = static_cast<int16_t>(ringEnabled ? std::clamp(ring, 0, RingItems() - 1) : 0);
    edit.Call_Type = static_cast<int16_t>(callType);
    edit.Valid = 1;
}

void ContactEditor::MaintainReferences() { UpdateContactRefs(Data(), Row(), oldValid_, oldCallType_); }
