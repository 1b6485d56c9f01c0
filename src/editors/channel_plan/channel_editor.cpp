#include "editors/channel_plan/channel_editor.h"

#include <algorithm>
#include <cstddef>

#include "core/default_channel.h"
#include "core/default_names.h"
#include "core/freq_codec.h"
#include "core/language.h"
#include "core/list_checks.h"
#include "core/number_format.h"
#include "core/program_records.h"
#include "core/record_access.h"
#include "editors/channel_plan/channel_choice_lists.h"
#include "editors/digital_lists/contact_picker.h"
#include "main_window/grid/combo_fillers.h"
#include "main_window/grid/lookups.h"

ChannelData EditChannel;

namespace {

void Show(ChoiceBox& box, int value) { box.index = ItemIndexOf(box, value); }

void ShowText(ChoiceBox& box, std::string_view text) { box.index = ItemIndexOfText(box, text, 0); }

}  // namespace

int ItemIndexOf(const ChoiceBox& box, int value) {
    if (box.items.empty()) return -1;
    return value >= 0 && static_cast<std::size_t>(value) < box.items.size() ? value : 0;
}

int ItemIndexOfText(const ChoiceBox& box, std::string_view text, int fallbackIndex) {
    for (std::size_t i = 0; i < box.items.size(); ++i) {
        if (box.items[i].text == text) return static_cast<int>(i);
    }
    return fallbackIndex >= 0 && static_cast<std::size_t>(fallbackIndex) < box.items.size() ? fallbackIndex : -1;
}

ChannelEditor::ChannelEditor(Codeplug& cp)
    : WorkingCopyModel(cp, ListKind::Channel, &Codeplug::ChannelList, EditChannel) {
    // Never shown: boxes kept for the fields they map or for nothing at all.
    for (const int box : {5, 16, 19}) Combo1[static_cast<std::size_t>(box)].visible = false;
    for (const int box : {4, 5, 9}) Check1[static_cast<std::size_t>(box)].visible = false;
    Combo2.visible = false;
    Combo4.visible = false;
}

int32_t ChannelEditor::ComboLabelKey(int box) { return box < 20 ? 20020 + box : 20130 + box; }

int32_t ChannelEditor::CheckCaptionKey(int box) { return box < 10 ? 20040 + box : 20080 + box; }

bool ChannelEditor::HasRecord() const { return DefaultChMode || RecordEditorModel::HasRecord(); }

ChannelData& ChannelEditor::Stored() { return DefaultChMode ? DefaultChannel : WorkingCopyModel::Stored(); }

std::unique_ptr<EditedRecord> ChannelEditor::Edited() {
    return DefaultChMode ? nullptr : WorkingCopyModel::Edited();
}

StepButtons ChannelEditor::Steps() const { return DefaultChMode ? StepButtons{} : RecordEditorModel::Steps(); }

std::string ChannelEditor::Caption(std::string_view captionText) const {
    if (!DefaultChMode) return RecordEditorModel::Caption(captionText);
    std::string caption = GetLanguageText(kDefaultCaptionText);
    std::erase(caption, '&');
    return caption;
}

void ChannelEditor::FillChoiceLists() {
    const Codeplug& cp = Data();
    const auto items = [this](int box) -> std::vector<ComboItem>& {
        return Combo1[static_cast<std::size_t>(box)].items;
    };
    items(0) = LanguageItems({20053, 20054, 20055, 20056});
    items(1) = LanguageItems({20057, 20058, 20059, 20060});
    items(2) = LanguageItems({20061, 20062});
    items(3) = LanguageItems({20050, 20079, 20080});
    items(4) = items(3);
    // The busy-lock and squelch-mode lists are the channel-type and squelch-mode rules' to build.
    items(kBusyLockBox).clear();
    items(kSquelchModeBox).clear();
    Combo4.items = LanguageItems({20068, 20069, 20070, 20071, 20072});
    items(6) = PersonItems(cp);
    items(9) = LanguageItems({20050, 20063, 20064, 20065});
    items(10) = CodeNumberItems(ShowDTMFCodeCombo(cp));
    items(11) = CodeNumberItems(Show2ToneCodeCombo(cp));
    items(12) = CodeNumberItems(Show5ToneCodeCombo(cp));
    items(13) = LanguageItems({20050, 20073, 20074, 20075});
    items(14) = NumberItems(0, 0, 15, 0);
    items(15) = LanguageItems({20077, 20078});
    items(16) = ShowScanListCombo(cp);
    items(17) = GroupCallItems(cp);
    items(18) = NumberItems(20050, 1, 32, 0);
    items(19) = LanguageItems({20086, 20087});
    items(20) = Tone2DecodeItems(cp);
    items(21) = LanguageItems({20050, 20053, 20054});
    items(22) = LanguageItems({20050, 20073, 20074});
    items(23) = LanguageItems({20050, 20085});
    items(24) = NumberItems(0, 1, 8, -1);
    items(kAesKeyBox) = AesKeyIdItems(cp);
    Combo2.items = AesKeyItems(cp);
    items(26) = LanguageItems({20050, 20085});
    items(kMultiKeyBox) = LanguageItems({39006, 39007});
    items(kRandomKeyBox) = items(kMultiKeyBox);
    items(kScrambleBox) = NumberItems(39006, 1, 11, 0);
    items(kScrambleBox).push_back({GetLanguageText(39083), kUserScramble});
    items(kScrambleFreqBox) = ScrambleFreqItems();
    static const std::vector<ComboItem> kCtcss = CTCSSItems();
    static const std::vector<ComboItem> kDcs = DCSItems();
    Combo3[0].items = kCtcss;
    Combo3[1].items = kCtcss;
    Combo3[2].items = kDcs;
    Combo3[3].items = kDcs;
}

void ChannelEditor::LoadRecord() {
    loading = true;
    aprsShown = OptionBlock.Bytes[OptionBlockData::kAprs] != 0;
    for (int box = kAprsKindBox; box <= kAprsKindBox + 3; ++box)
        Combo1[static_cast<std::size_t>(box)].visible = aprsShown;
    busyLockLabel = kBusyLockLabelText;
    FillChoiceLists();
    edit = Stored();
    // An empty slot is proposed as the template under a name of its own.
    if (!IsPresent(edit)) edit = GetDefaultChannelRec(Data(), Row());
    CorrectCopy();
    LoadCopy();
    if (DefaultChMode) {
        // The template as a commit without an edit would store it.
        storedTemplate_ = Stored();
        for (const std::string_view field : CorrectedFields()) MarkEdited(field);
        const ChannelData loaded = edit;
        TakeNameAndContact();
        untouchedTemplate_ = edit;
        edit = loaded;
    }
    loading = false;
}

void ChannelEditor::LoadCopy() {
    const Codeplug& cp = Data();
    const auto box = [this](int index) -> ChoiceBox& { return Combo1[static_cast<std::size_t>(index)]; };

    Text3 = edit.Name.text();
    if (!DefaultChMode) {
        text3Enabled = true;
        if (Text3.empty()) Text3 = GetDefaultChannelName(cp, Row() - 1);
    }
    NameRule();

    Text1[0] = FormatFreq(edit.RX_Fre);
    Text1[1] = GetTxFreqText(edit.RX_Fre, edit.Dup, edit.Offset_Fre);

    Show(box(kTypeBox), edit.Type);
    ChannelTypeRule(box(kTypeBox).index);

    Show(box(kBusyLockBox), edit.RepLock);
    Show(box(1), edit.Power);
    Show(box(2), edit.WN);
    Show(box(3), edit.Dec_Type);
    Show(box(4), edit.Enc_Type);
    ShowTones();
    ToneSquelchDisplayRule();

    contactIndex = edit.Call_ID;
    contactName = GetContactName(cp, edit.Call_ID);
    contactTip = std::to_string(GetContactCallId(cp, edit.Call_ID));

    ShowText(box(6), GetPersonName(cp, edit.Own_ID));
    Show(Combo4, edit.SQLCON);
    Show(box(kSignallingBox), edit.RPGA);

    ShowText(box(10), std::to_string(edit.DTMFCode + 1));
    ShowText(box(11), std::to_string(edit.RPGRCODE_2T + 1));
    ShowText(box(12), std::to_string(edit.RPGRCODE_5T + 1));
    if (box(kSignallingBox).enabled) SignallingCodeRule(box(kSignallingBox).index);

    Show(box(13), edit.Ptt_ID);
    Show(box(14), edit.CC);
    Show(box(15), edit.Slot);
    ShowText(box(17), GetGCallName(cp, edit.GroupID));
    Show(box(18), edit.NormalEmgCode);
    Show(box(19), edit.EMG_Kind);
    ShowText(box(20), std::to_string(edit.R2ToneDecGroup));

    Text2 = FormatFixed(edit.Define_CTCSS / 10.0, 1);
    ShowChecks();

    Show(box(kAprsKindBox), edit.AprsUpDateKind);
    Show(box(22), edit.AnaAprsUpDate);
    Show(box(23), edit.DigiAprsUpDate);
    Show(box(24), edit.DigiAprsUpNum);
    AprsRule(box(kAprsKindBox).index);

    // The hidden list maps the stored entry number to its key ID; the visible one offers the IDs.
    Show(Combo2, edit.EMG_Key);
    box(kAesKeyBox).index =
        ItemIndexOfText(box(kAesKeyBox), Combo2.items[static_cast<std::size_t>(Combo2.index)].text, 0);
    const bool keyChosen = box(kTypeBox).index > 0 && box(kAesKeyBox).index > 0;
    box(kMultiKeyBox).enabled = keyChosen;
    box(kRandomKeyBox).enabled = keyChosen;

    Show(box(26), edit.roam_forbid);
    Show(box(kMultiKeyBox), edit.mul_emg);
    Show(box(kRandomKeyBox), edit.random_emg);
    BuildSquelchModeList();
    Show(box(kScrambleBox), edit.ExtraFlag[kScrambleByte]);
    Show(box(kScrambleFreqBox), edit.ExtraFlag[kScrambleFreqByte] - kFirstScrambleFreq);

    PackChannelScanLists(cp, edit.ScanListSlot);
    List1 = FillChannelScanListBox(cp);

    stepsShown = !DefaultChMode;
    box(kScrambleFreqBox).enabled = box(kScrambleBox).index == kUserScramble;
}

// The tone lists store what they show, as a change by the user would.
void ChannelEditor::ShowTones() {
    int16_t* fields[kToneBoxes] = {&edit.Dec_CTCSS, &edit.Enc_CTCSS, &edit.Dec_DCS, &edit.Enc_DCS};
    for (std::size_t i = 0; i < Combo3.size(); ++i) {
        Show(Combo3[i], *fields[i]);
        *fields[i] = static_cast<int16_t>(Combo3[i].index);
    }
}

void ChannelEditor::ShowChecks() {
    const int16_t values[kCheck1Count] = {edit.OVIE,
                                          edit.Invert,
                                          edit.TDMA,
                                          edit.TRUNK,
                                          edit.BS_Mode,
                                          0,
                                          edit.OacsuSet,
                                          edit.TalkAround,
                                          edit.Alone,
                                          edit.GPS_Report,
                                          edit.emgonoff,
                                          edit.auto_scan,
                                          edit.ExtraFlag[kCompanderByte],
                                          edit.ExtraFlag[kAprsReceiveByte]};
    for (std::size_t k = 0; k < Check1.size(); ++k) {
        Check1[k].ticked = values[k] == 1;
        Check1[k].value = values[k];
    }
}

void ChannelEditor::TakeContactChoice() {
    if (!ContactSelOK) return;
    contactName = ContactSelName;
    contactTip = std::to_string(ContactSelId);
    contactIndex = ContactSelIndex;
}

void ChannelEditor::TakeScanListChoice() {
    if (!ChScanListEditOK) return;
    StoreChannelScanLists(edit.ScanListSlot);
    List1 = FillChannelScanListBox(Data());
}
