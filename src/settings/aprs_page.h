#pragma once

// The APRS settings page without its window: the entries of its lists, the controls' state as the
// record shows it, the rules the user's choices and the boxes' leaving run, the two position forms
// and the write-back. The controls show AprsInfo with the values the radio cannot hold corrected;
// every control holds its own state here, and only Ok() writes the record. The dialog draws State()
// after each call.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"
#include "core/edited_fields.h"
#include "core/program_records.h"

// The lists (Combo1 n) by their row number.
enum AprsCombo : int {
    kAprsWorkMode = 0,  // never shown
    kAprsTxDelay = 1,
    kAprsToneType = 2,
    kAprsCtcss = 3,
    kAprsDcs = 4,
    kAprsInterval = 5,
    kAprsTimedSend = 6,
    kAprsSideTone = 7,
    kAprsBeacon = 8,
    kAprsLatDegrees = 9,
    kAprsLatKind = 10,
    kAprsLonDegrees = 11,
    kAprsLonKind = 12,
    kAprsDestSsid = 13,
    kAprsOwnSsid = 14,
    kAprsPower = 15,
    kAprsPreCarrier = 16,
    kAprsLatKindTwin = 17,  // on the decimal tab
    kAprsLonKindTwin = 18,
    kAprsCallType = 19,
    kAprsComboCount = 20,
};

// The text boxes (Text1 n).
enum AprsBox : int {
    kAprsFreqBox = 0,
    kAprsDestBox = 1,
    kAprsOwnBox = 2,
    kAprsPathBox = 3,
    kAprsTableBox = 4,
    kAprsSymbolBox = 5,
    kAprsCommentBox = 6,
    kAprsLatMinutesBox = 7,
    kAprsLonMinutesBox = 8,
    kAprsLatDecimalBox = 9,
    kAprsLonDecimalBox = 10,
    kAprsUploadIdBox = 11,
    kAprsBoxCount = 12,
};

inline constexpr int kAprsReportRows = 8;
// The position tabs: degrees and minutes, decimal degrees.
inline constexpr int kAprsMinutesTab = 0;
inline constexpr int kAprsDecimalTab = 1;
inline constexpr int kAprsCallTypeAll = 2;
inline constexpr int32_t kAprsAllCallId = 16777215;
inline constexpr int32_t kAprsMaxUploadId = 16776415;

inline constexpr int32_t kAprsCaptionText = 29900;
inline constexpr int32_t kAprsAnalogueFrameText = 29901;
inline constexpr int32_t kAprsDigitalFrameText = 29902;
inline constexpr int32_t kAprsFirstBoxLabelText = 29910;    // + box number
inline constexpr int32_t kAprsFirstHeadingText = 29925;     // row, channel, slot
inline constexpr int32_t kAprsFirstComboLabelText = 29930;  // + list number
inline constexpr int32_t kAprsNoChannelText = 29998;

// The characters a box takes, typed or pasted.
inline constexpr std::array<int, kAprsBoxCount> kAprsBoxMaxLength{9, 6, 6, 20, 1, 1, 60, 5, 5, 12, 11, 8};
// The printable characters of a numeric box; "" for a text box, which takes every ASCII character.
std::string_view AprsBoxCharacters(int box);

// Entry count and texts of list n; the report slots' three texts.
int AprsComboCount(int combo);
std::vector<std::string> AprsComboTexts(int combo);
std::vector<std::string> AprsSlotTexts();

// What every control shows.
struct AprsPageState {
    std::array<int, kAprsComboCount> combo{};  // each list's selected position in its items
    std::array<std::string, kAprsBoxCount> box;
    std::array<int, kAprsReportRows> channel{};  // each report row's selected position in its items
    std::array<int, kAprsReportRows> slot{};
    int tab = kAprsMinutesTab;
    bool beaconEnabled = true;    // off without the GPS receiver
    bool positionEnabled = true;  // the position tabs, by the fixed-beacon choice
    bool uploadIdEnabled = true;  // off while the call type is all call

    bool operator==(const AprsPageState&) const = default;
};

class AprsPageModel {
  public:
    // Fills the lists and shows AprsInfo; the page's own selections run no rule here.
    explicit AprsPageModel(Codeplug& cp, const OptionBlockData& options = OptionBlock);

    const AprsPageState& State() const { return state_; }
    // The report channel entries: "none" (0), then each present digital channel by number.
    const std::vector<ComboItem>& ChannelItems() const { return channels_; }
    // One report row's channel and slot items: the entries, then an item of its own for a stored
    // channel number or slot they lack.
    const std::vector<ComboItem>& ChannelItems(int row) const { return rowChannels_.at(static_cast<std::size_t>(row)); }
    const std::vector<ComboItem>& SlotItems(int row) const { return rowSlots_.at(static_cast<std::size_t>(row)); }
    // List n's items, their data the value each stores: the entries, then an item of its own for a
    // stored value they lack.
    const std::vector<ComboItem>& ComboItems(int combo) const { return lists_.at(static_cast<std::size_t>(combo)); }

    // The user's choice in list n, with the rule it runs (an index outside the list is ignored).
    void SelectCombo(int combo, int index);
    void SelectChannel(int row, int index);
    void SelectSlot(int row, int index);
    // The user changed a box: it keeps only its characters, up to its length; returns what it keeps.
    const std::string& EditBox(int box, std::string_view text);
    // The box lost the focus.
    void LeaveBox(int box);
    // Another tab became active: the form of the tab left is converted into the other one.
    void SwitchTab(int tab);
    // Writes into AprsInfo what the user changed (the frequency check may warn first); a field left
    // alone keeps its stored value, unless it is a frequency outside the band or the beacon's position
    // source without the GPS accessory.
    void Ok();

  private:
    void Show();
    void ConvertFrom(int tab);
    // The value list n's selected item stores.
    int32_t ComboValue(int combo) const;
    double FrequencyFallback() const;
    void LeaveFrequency(bool warn);
    void LeaveUploadId();
    // The record as the controls write it, the boxes' leave rules run first.
    APRS_Information Collect(bool warn);

    Codeplug& cp_;
    bool gps_;
    std::vector<ComboItem> channels_;
    std::array<std::vector<ComboItem>, kAprsComboCount> lists_;
    std::array<std::vector<ComboItem>, kAprsReportRows> rowChannels_;
    std::array<std::vector<ComboItem>, kAprsReportRows> rowSlots_;
    // The record as the page shows it: the stored one with the corrections of values the radio
    // cannot hold, which OK stores (edits_ names them).
    APRS_Information shown_;
    EditedFields edits_;
    // The decimal boxes as the page last filled them: a position the user did not type there is
    // neither re-formed nor converted back, so a stored position the box cannot show stays as it is.
    std::array<std::string, 2> decimalFilled_;
    AprsPageState state_;
    double lastFreq_ = 0;  // the last accepted frequency
    APRS_Information untouched_;  // what OK writes with no edit
};
