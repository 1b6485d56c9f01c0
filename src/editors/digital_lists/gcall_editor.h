#pragma once

// The group-call list editor's rules (Frm_X_GCall): a list's name and its members, up to 64 contacts.
// The available list offers the present group contacts that are not members; both lists are kept in
// name order. Each entry carries its contact's index, so a member is found again by the contact it
// is, not by its call ID: a private member that shares its ID with a group contact, two contacts with
// one ID, and a member whose contact has no name all stay listed as the contacts they are.

#include <cstdint>
#include <string>
#include <vector>

#include "editors/editor_frame.h"
#include "editors/member_items.h"

class GCallEditor : public WorkingCopyModel<GCall, kGroupCallCapacity> {
  public:
    static constexpr int32_t kCaptionText = 21500;
    static constexpr int32_t kAvailableText = 21501;  // then 21502 for the members
    static constexpr int32_t kNameText = 21503;
    static constexpr int32_t kNothingToAddText = 99002;
    static constexpr int32_t kNoMemberText = 99003;
    static constexpr int kNameBox = 0;
    static constexpr int kNameLength = 35;
    static constexpr int kMaxMembers = 64;

    explicit GCallEditor(Codeplug& cp);

    std::string nameText;
    // Both lists as loaded, each in name order.
    MemberLists lists;
    // The members' contact indexes in the member list's order; the dialog keeps it in step.
    std::vector<int32_t> members;

  protected:
    void LoadCopy() override;
    std::optional<Refusal> CheckRecord() override;
    void TakeControls() override;
    void MaintainReferences() override;

  private:
    std::string CommitName() const;
};

// A contact as an entry of either list: its index, its name and its call ID (keys "M" and "C" with the ID).
MemberItem GCallContactItem(const DigiContactData& contact, int32_t index);
// The lists' order: names by their UTF-16 code units, equal names by contact index.
bool GCallItemBefore(const MemberItem& a, const MemberItem& b);
