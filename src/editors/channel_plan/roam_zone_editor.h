#pragma once

// The roaming-zone editor's rules (Frm_X_RomaZone): a roaming zone's name and its up to 64 roaming
// channels in their order. No other list refers to what it changes, so it runs no reference repair.

#include "editors/channel_plan/member_record_editor.h"

class RoamZoneEditor : public MemberRecordEditor {
  public:
    static constexpr int32_t kCaptionText = 20600;
    static constexpr int32_t kAvailableText = 20601;
    static constexpr int32_t kMembersText = 20602;
    static constexpr int32_t kNameText = 20610;
    static constexpr int kMaxMembers = 64;

    explicit RoamZoneEditor(Codeplug& cp);

  protected:
    StoredParts Stored() override;
    std::string DefaultName() override;
    ListViewItems AllItems() const override;
    void SplitItems(int count, std::span<const int16_t> entries, ListViewItems& available,
                    ListViewItems& shown) const override;
    std::unique_ptr<EditedRecord> Edited() override { return EditedEntryOf(&Codeplug::RoamingZoneList); }
};
