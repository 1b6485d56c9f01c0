#pragma once

// The zone editor's rules (Frm_X_Zone): a zone's name and its up to 16 channels in their order. Every
// commit, also one that makes the zone not present, has UpdateZoneRefs repair the working zone and the
// scan lists (a member whose channel is in no present zone any more leaves its scan list). The zone's
// current channels (CurWorkCH, CurWorkCH_Sub) are never touched.

#include "editors/channel_plan/member_record_editor.h"

class ZoneEditor : public MemberRecordEditor {
  public:
    static constexpr int32_t kCaptionText = 20200;
    static constexpr int32_t kAvailableText = 20201;
    static constexpr int32_t kMembersText = 20202;
    static constexpr int32_t kNameText = 20211;
    static constexpr int kMaxMembers = 16;

    explicit ZoneEditor(Codeplug& cp);

  protected:
    StoredParts Stored() override;
    std::string DefaultName() override;
    ListViewItems AllItems() const override;
    void SplitItems(int count, std::span<const int16_t> entries, ListViewItems& available,
                    ListViewItems& shown) const override;
    void MaintainReferences() override;
    std::unique_ptr<EditedRecord> Edited() override { return EditedEntryOf(&Codeplug::ZoneList); }
};
