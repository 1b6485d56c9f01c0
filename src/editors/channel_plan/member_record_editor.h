#pragma once

// What the zone and roaming-zone editors share: a name and an ordered list of members, each the
// 0-based index of a record of another list (channels, roaming channels), chosen on the member pane.
// They keep no working copy: the commit writes the name, the members and the valid flag into the
// stored record. The load packs the stored members (repeats and empty entries out) into a copy only;
// the commit writes that packed copy first, so Cancel leaves the record byte for byte as it was.
//
// A stored member list the radio cannot hold (a count outside 0 to the member entries, a counted member
// naming no record of the target list) is shown without those members from the load on, and every
// commit stores the members shown; a record left without members by it is stored not present.
//
// Commit, in order: a name box that is exactly "" or no members makes the record not present (its
// name and stored members stay); else a name another present record of the list bears is refused
// (99000, whatever the duplicate-name option); else the name (cut with CutNullStr, one NUL after it),
// the members in their order (-1 after them) and Valid 1 are stored.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"
#include "editors/editor_frame.h"
#include "editors/member_items.h"
#include "main_window/grid/member_lists.h"

class MemberRecordEditor : public RecordEditorModel {
  public:
    static constexpr int kNameBytes = 16;
    static constexpr int kNameBox = 0;

    // maxMembers: the record's member entries; targetSize: the records a member may name.
    MemberRecordEditor(Codeplug& cp, ListKind kind, int maxMembers, int targetSize);

    int MaxMembers() const { return maxMembers_; }

    // The name box's text.
    std::string nameText;
    // The members in the member list's order, 0-based indexes: what the commit stores.
    std::vector<int16_t> members;
    // The entries the last load shows; each value is the 0-based index of its record.
    MemberLists lists;
    // Counts the loads, so that a dialog refills its lists after a load and not after a refusal.
    int loads = 0;

    // Entering the name box: a name that CutNullStr leaves empty becomes the proposed one.
    void EnterNameBox();
    // The pane's member values (0-based indexes) in their order.
    void TakeMembers(const std::vector<int32_t>& values);

  protected:
    // The parts of the stored record this editor writes.
    struct StoredParts {
        int16_t& valid;
        int16_t& count;
        std::span<int16_t> entries;
        FixedText<16>& name;
        std::string_view membersField;  // the member entries' field name
    };
    virtual StoredParts Stored() = 0;
    virtual std::string DefaultName() = 0;
    // Every present record of the target list, in list order.
    virtual ListViewItems AllItems() const = 0;
    // The present records among the first count entries, in entry order, and every other one.
    virtual void SplitItems(int count, std::span<const int16_t> entries, ListViewItems& available,
                            ListViewItems& shown) const = 0;

    void LoadRecord() override;
    std::optional<Refusal> CheckRecord() override;
    void WriteBack() override;

  private:
    int maxMembers_;
    int targetSize_;
    // The stored members as the load packed them; written by the commit when the record was present.
    bool packed_ = false;
    int16_t packedCount_ = 0;
    std::vector<int16_t> packedEntries_;
};
