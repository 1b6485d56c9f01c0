#pragma once

// The scan-list editor's rules (Frm_X_Scan): a scan list's name, priority mode and two priority
// channels, revert choice, four times and up to 32 members. A member is a channel together with the
// zone that holds it; only channels of present zones are offered. The editor edits a working copy and
// a second copy of the settings group (the settings as shown); its commit, whatever it stores, has
// UpdateScanListRefs drop scan lists that are no longer present from every channel.
//
// The settings controls, by the items their combo boxes list:
//   priority mode   4 items, item i is mode i;
//   priority 1 / 2  "None" (0), "Selected Channel" (1), then each member's channel (its index + 2);
//   revert          the entries of the eight master choices that the priority mode offers, each
//                   valued by its master position;
//   the four times  items valued item + 5 (look-back A and B, 0.5 s on) or item + 1 (dropout delay and
//                   dwell time, 0.1 s on).
// Scn_Mode is not edited and goes back as loaded. A stored member list the radio cannot hold (a count
// outside 0 to 32, a member naming no channel or zone of the lists) is shown without those members from
// the load on and stored as shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/combo_item.h"
#include "editors/editor_frame.h"
#include "editors/member_items.h"

// One member: a channel and the zone it was found in, both 0-based.
struct ScanMemberRef {
    int16_t channel = -1;
    int16_t zone = -1;

    bool operator==(const ScanMemberRef&) const = default;
};

// The value a pane entry carries for a member, so that both indexes move with it; nullopt for a value
// that names no channel or zone of the lists.
int32_t ScanEntryValue(ScanMemberRef member);
std::optional<ScanMemberRef> ScanMemberOf(int32_t value);

class ScanListEditor : public WorkingCopyModel<Scan, kScanListCapacity> {
  public:
    static constexpr int32_t kCaptionText = 20300;
    static constexpr int32_t kNameText = 20301;
    static constexpr int32_t kAvailableText = 20302;
    static constexpr int32_t kMembersText = 20303;
    static constexpr int32_t kSettingsText = 2402;  // 2402 + i labels Combo1(i), i from 0 to 8
    static constexpr int32_t kNoneText = 2430;
    static constexpr int32_t kPriorityText = 2431;
    static constexpr int32_t kSelectedChannelText = 10320;
    static constexpr int kNameBytes = 16;
    static constexpr int kNameBox = 0;
    static constexpr int kMaxMembers = 32;
    static constexpr int kPriorityModes = 4;
    static constexpr int kRevertChoices = 8;
    static constexpr int kTimes = 4;  // look-back A, look-back B, dropout delay, dwell time

    explicit ScanListEditor(Codeplug& cp);

    // The items of the fixed lists.
    static std::vector<std::string> PriorityModeTexts();
    static std::string RevertText(int value);
    static std::vector<std::string> TimeTexts(int time);

    // The name box's text and whether the settings and members can be edited (`Frame1`).
    std::string nameText;
    bool frameEnabled = true;
    // The members in the member list's order: what the commit stores.
    std::vector<ScanMemberRef> members;
    // The entries the last load shows, valued by ScanEntryValue; and the loads so far.
    MemberLists lists;
    int loads = 0;
    // The settings as shown (the second copy of the settings group).
    ScanTiming settings;
    // The selected items: the priority mode, the two priority channels, the revert entry and the four
    // times (-1 none).
    int priorityMode = 0;
    std::vector<ComboItem> priorityChoices;
    std::array<int, 2> priorityChannel{};
    std::array<bool, 2> priorityEnabled{};
    std::vector<ComboItem> revertChoices;
    int revert = 0;
    std::array<int, kTimes> times{};  // item positions; a stored time the list lacks counted on from its first

    // After the user changed the name (and the byte rule cut it): an empty name disables the frame, a
    // name in a disabled frame enables it and shows the settings as they stand in `settings`.
    void ChangeName(const std::string& text);
    // Entering the name box: an empty name becomes the proposed one.
    void EnterNameBox();
    void ChangePriorityMode(int mode);
    void ChangeRevert(int item);
    // In and Out moved a member: the members as the pane holds them, and the priority channel lists
    // built again (a priority channel that left falls back to "None").
    void MembersMoved(const std::vector<int32_t>& values);
    // Sorting or moving a member up or down: only the order changes.
    void MembersReordered(const std::vector<int32_t>& values);

  protected:
    void LoadCopy() override;
    void ApplyLeaveRules() override { ChangeName(nameText); }
    std::optional<Refusal> CheckRecord() override;
    void TakeControls() override;
    void MaintainReferences() override;

  private:
    void TakeMembers(const std::vector<int32_t>& values);
    void FillPriorityCombos();
    void ShowScanSettings();
    void InitRevertList();
    // The revert entry of the master value when offered, else the first offered one; it becomes the
    // shown value.
    void SelectRevert(int value);
};
