#pragma once

// The roaming-channel editor's rules (Frm_X_WanderCH): one roaming channel's two frequencies, colour
// code, time slot and name, edited in a copy of the record. Emptying all three boxes empties the
// record; otherwise the commit refuses, in this order, a receive text that is no number (99122), a
// transmit text that is no number (99123), a name another present roaming channel has (99000,
// whatever the duplicate-name option) and equal frequencies (99124). A frequency box the user typed a
// number into is held against the band (2001 warns and goes on) when he leaves it, and by the commit's
// leave rules, and then shows the frequency as it is stored; a box he did not type into shows the
// stored frequency as it is, which stays. Roaming zones keep the index of a channel emptied
// here and hide it themselves, so no reference repair runs. An empty slot left as loaded (no
// frequencies, the proposed name) stays empty.

#include <array>
#include <optional>
#include <string>

#include "editors/editor_frame.h"

class RoamChannelEditor : public WorkingCopyModel<Wander_Channel, kRoamingChannelCapacity> {
  public:
    static constexpr int32_t kCaptionText = 21900;
    static constexpr int32_t kRxText = 21901;  // then 21902 transmit, 21903 colour code, 21904 slot, 21905 name
    static constexpr int32_t kAnyText = 11912;
    static constexpr int32_t kFirstSlotText = 11910;  // 11910 to 11912
    static constexpr int32_t kRxNotNumberText = 99122;
    static constexpr int32_t kTxNotNumberText = 99123;
    static constexpr int32_t kSameFreqText = 99124;
    // The boxes by their number in TextBox1.
    static constexpr int kRxBox = 0;
    static constexpr int kTxBox = 1;
    static constexpr int kNameBox = 2;
    static constexpr int kFreqLength = 9;
    static constexpr int kNameLength = 16;
    // Combo1(0): "0" to "15", then "Any"; Combo1(1): slot 1, slot 2, any.
    static constexpr int kColourCodes = 17;
    static constexpr int kSlots = 3;

    explicit RoamChannelEditor(Codeplug& cp);

    // TextBox1(0) to (2) as the dialog shows them, and the selected items of the two lists.
    std::array<std::string, 3> TextBox1;
    int colourCode = 0;
    int slot = 0;

    // Leaving the receive or transmit box (see above); a text that is no number stays for the commit.
    void LeaveFreqBox(int box);

  protected:
    void LoadCopy() override;
    void ApplyLeaveRules() override;
    std::optional<Refusal> CheckRecord() override;
    void TakeControls() override;

  private:
    bool emptied_ = false;
    std::string proposedName_;  // the name an empty slot was loaded with, "" for a present record
    std::string name_;  // the checked name, cut with CutNullStr
    // The frequency boxes as the load showed them, until the user leaves each with a text of his own.
    std::array<std::optional<std::string>, 2> loadedFreqTexts_;
};
