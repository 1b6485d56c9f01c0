#pragma once

// The channel editor's model (Frm_X_CH): one channel of ChannelList, or in default-channel mode the
// template DefaultChannel, copied into the global working copy EditChannel and shown in the dialog's
// controls, which this model mirrors box by box (Combo1(0) to (30), the hidden Combo2 and Combo4, the
// four tone lists Combo3, the check boxes Check1(0) to (13), the text boxes, the contact button and
// the scan-list box List1).
//
// The load runs in the dialog's order with the loading flag set, so the selections it makes store
// nothing: a stored value a list cannot show stays in EditChannel until the user picks another item.
// Only the tone lists store what they show, so a tone index outside its list becomes 0. Where the load
// runs a field rule of the editor (name, channel type, tone display, signalling codes, APRS, squelch
// modes) it calls the hook of that name; the field rules and the commit fill them.

#include <array>
#include <optional>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/combo_item.h"
#include "editors/editor_frame.h"

// The channel being edited: the working copy of the channel editor, its only user.
extern ChannelData EditChannel;

// A drop-down list of the dialog: its items, the selected one (-1 none) and its state.
struct ChoiceBox {
    std::vector<ComboItem> items;
    int index = -1;
    bool enabled = true;
    bool visible = true;

    bool operator==(const ChoiceBox&) const = default;
};

struct TickBox {
    bool ticked = false;
    bool enabled = true;
    bool visible = true;
    int16_t value = 0;  // the field's value; one other than 0 and 1 is named beside the box

    // Ticked or cleared by the user or a rule: the field holds 1 or 0.
    void Set(bool on) {
        ticked = on;
        value = on ? 1 : 0;
    }

    bool operator==(const TickBox&) const = default;
};

class ChannelEditor : public WorkingCopyModel<ChannelData, kChannelCapacity> {
  public:
    static constexpr int32_t kCaptionText = 20000;
    static constexpr int32_t kDefaultCaptionText = 29008;
    static constexpr int kCombo1Count = 31;
    static constexpr int kCheck1Count = 14;
    static constexpr int kToneBoxes = 4;  // Combo3: receive CTCSS, transmit CTCSS, receive DCS, transmit DCS
    static constexpr int kNameLength = 8;
    static constexpr int kUserScramble = 12;
    static constexpr int kFirstScrambleFreq = 13;
    // Combo1 indexes the load and its rules refer to.
    static constexpr int kTypeBox = 0;
    static constexpr int kBusyLockBox = 7;
    static constexpr int kSquelchModeBox = 8;
    static constexpr int kSignallingBox = 9;
    static constexpr int kAprsKindBox = 21;
    static constexpr int kAesKeyBox = 25;
    static constexpr int kMultiKeyBox = 27;
    static constexpr int kRandomKeyBox = 28;
    static constexpr int kScrambleBox = 29;
    static constexpr int kScrambleFreqBox = 30;
    static constexpr int32_t kBusyLockLabelText = 20027;
    // The channel's compander, scramble, scramble frequency (100 Hz) and APRS receive bytes.
    static constexpr std::size_t kCompanderByte = 0;
    static constexpr std::size_t kScrambleByte = 1;
    static constexpr std::size_t kScrambleFreqByte = 2;
    static constexpr std::size_t kAprsReceiveByte = 3;

    explicit ChannelEditor(Codeplug& cp);

    // Label2(i)'s language key: 20020 + i up to 19, 20130 + i from 20 on.
    static int32_t ComboLabelKey(int box);
    // Check1(k)'s caption key: 20040 + k up to 9, 20080 + k from 10 on.
    static int32_t CheckCaptionKey(int box);

    std::array<ChoiceBox, kCombo1Count> Combo1;
    ChoiceBox Combo2;  // every AES key's ID by entry number, never shown
    std::array<ChoiceBox, kToneBoxes> Combo3;
    ChoiceBox Combo4;  // the five squelch modes, never shown
    std::array<TickBox, kCheck1Count> Check1;
    std::string Text3;                 // name
    std::array<std::string, 2> Text1;  // receive, transmit frequency
    std::string Text2;                 // user-defined CTCSS in Hz
    bool text3Enabled = true;
    // Command_Contact: the contact's name as caption, its call ID as tool tip; the contact's index.
    std::string contactName;
    std::string contactTip;
    int32_t contactIndex = 0;
    std::vector<std::string> List1;  // names of the channel's scan lists
    bool frame1Enabled = true;
    bool aprsShown = false;
    bool stepsShown = true;
    int32_t busyLockLabel = kBusyLockLabelText;  // Label2(7)
    bool loading = false;

    StepButtons Steps() const override;
    std::string Caption(std::string_view captionText) const override;

    // The contact picker closed with a choice (ContactSelOK): the button shows it, the index is kept.
    void TakeContactChoice();
    // The membership dialog closed: with OK (ChScanListEditOK) the working copy takes the slots and
    // List1 their names; otherwise nothing changes.
    void TakeScanListChoice();

    // User actions: each stores into the working copy and runs the rules that follow it. A Combo1
    // selection while loading only selects.
    void SelectCombo1(int box, int index);
    void SelectCombo3(int box, int index);
    void ClickCheck1(int box, bool ticked);
    // The name as typed: "|" is dropped, the trimmed name cut to 8 bytes; Frame1 follows it.
    void SetName(std::string_view text);
    // The name box entered while empty: the channel's default name.
    void EnterName();
    // Either frequency box left: both texts checked against the band, duplex and offset from them.
    void LeaveFrequencies();
    // The user-defined CTCSS box left: normalised, stored in 0.1 Hz.
    void LeaveText2();
    // A user-defined CTCSS text: a number clamped to 50.0..260.0 as "#0.0", anything else "251.1".
    static std::string Check_DefindCTCSS(std::string_view rStr);
    // The digital encryption kind the type rule offers: 0 encryption codes, else AES keys.
    int DigiEmgKind() const;

    static constexpr int32_t kSaveFailedText = 99126;
    bool text2Enabled = true;
    bool contactEnabled = true;

  protected:
    bool HasRecord() const override;
    ChannelData& Stored() override;
    // The template of new channels is written whole with its file.
    std::unique_ptr<EditedRecord> Edited() override;
    // The contact is always one that is present: the one picked, else the one the button names.
    std::vector<std::string_view> CorrectedFields() const override { return {"Call_ID"}; }
    void LoadRecord() override;
    void LoadCopy() override;
    // The commit: 99013 for a same-named channel on the same frequencies (AllowSameName > 0); in
    // default-channel mode the template and "Default.ini" are written here, refused when the file is not.
    std::optional<Refusal> CheckRecord() override;
    void WriteBack() override;
    void MaintainReferences() override;

    // The field rules the load runs, at its steps: after the name is shown, with the channel type's
    // item, after the tone lists, with the signalling item (while that box is enabled), with the APRS
    // report kind's item, and when the squelch-mode list is due.
    virtual void NameRule();
    virtual void ChannelTypeRule(int type);
    virtual void ToneSquelchDisplayRule();
    virtual void SignallingCodeRule(int signalling);
    virtual void AprsRule(int kind);
    virtual void BuildSquelchModeList();

  private:
    // The template of new channels as stored, and as a commit without an edit would store it.
    ChannelData storedTemplate_;
    ChannelData untouchedTemplate_;
    ChoiceBox& Box(int box);
    void TakeSquelchMode();
    // The name and contact the commit stores into the working copy.
    void TakeNameAndContact();
    void FillChoiceLists();
    int16_t oldValid_ = 0;
    void ShowTones();
    void ShowChecks();
};

// The selection a stored choice index gives: the item at that index, item 0 for an index outside the
// list, none for an empty list.
int ItemIndexOf(const ChoiceBox& box, int value);
// The first item with the text, else fallbackIndex's item (when the list holds it), none for an empty list.
int ItemIndexOfText(const ChoiceBox& box, std::string_view text, int fallbackIndex);
