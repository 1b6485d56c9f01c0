#include "editors/channel_plan/roam_channel_editor.h"

#include "core/default_names.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "main_window/grid/uniqueness_checks.h"

RoamChannelEditor::RoamChannelEditor(Codeplug& cp)
    : WorkingCopyModel(cp, ListKind::RoamingChannel, &Codeplug::RoamingChannelList) {}

void RoamChannelEditor::LoadCopy() {
    proposedName_.clear();
    if (edit.Valid < 1) {
        proposedName_ = GetDefaultRoamChName(Data(), Index());
        TextBox1 = {"", "", proposedName_};
        colourCode = kColourCodes - 1;
        slot = kSlots - 1;
        loadedFreqTexts_ = {TextBox1[kRxBox], TextBox1[kTxBox]};
        return;
    }
    TextBox1 = {FormatFreq(edit.RX_Freq), FormatFreq(edit.TX_Freq), edit.WCName.text()};
    loadedFreqTexts_ = {TextBox1[kRxBox], TextBox1[kTxBox]};
    // The load corrected a stored choice past the lists; the guard keeps an index inside them.
    colourCode = edit.CC < kColourCodes ? edit.CC : 0;
    slot = edit.Slot < kSlots ? edit.Slot : 0;
}

std::optional<Refusal> RoamChannelEditor::CheckRecord() {
    const std::string rx = CutNullStr(TextBox1[kRxBox]);
    const std::string tx = CutNullStr(TextBox1[kTxBox]);
    RepeatCandidate candidate;
    candidate.name = CutNullStr(TextBox1[kNameBox]);
    emptied_ = rx.empty() && tx.empty() &&
               (candidate.name.empty() || (!proposedName_.empty() && candidate.name == proposedName_));
    if (emptied_) return std::nullopt;
    if (!ParseNumber(rx)) return Refusal{kRxNotNumberText, kRxBox};
    if (!ParseNumber(tx)) return Refusal{kTxNotNumberText, kTxBox};
    if (const int32_t key = CheckRecordRepeat(Data(), Kind(), Index(), candidate, AllowSameName); key != 0) {
        return Refusal{key, kNameBox};
    }
    name_ = candidate.name;
    if (rx == tx) return Refusal{kSameFreqText, -1};
    return std::nullopt;
}

void RoamChannelEditor::LeaveFreqBox(int box) {
    if (box != kRxBox && box != kTxBox) return;
    std::optional<std::string>& loaded = loadedFreqTexts_[static_cast<std::size_t>(box)];
    std::string& text = TextBox1[static_cast<std::size_t>(box)];
    if (loaded && text == *loaded) return;
    const std::string typed = CutNullStr(text);
    if (!ParseNumber(typed)) return;
    loaded.reset();
    text = FormatFreqText(typed, box == kRxBox ? edit.RX_Freq : edit.TX_Freq, true);
}

void RoamChannelEditor::ApplyLeaveRules() {
    LeaveFreqBox(kRxBox);
    LeaveFreqBox(kTxBox);
}

void RoamChannelEditor::TakeControls() {
    if (emptied_) {
        edit.Valid = 0;  // the other fields keep their values
        return;
    }
    edit.Valid = 1;
    edit.WCName = name_;
    edit.RX_Freq = ParseNumber(TextBox1[kRxBox]).value_or(edit.RX_Freq);
    edit.TX_Freq = ParseNumber(TextBox1[kTxBox]).value_or(edit.TX_Freq);
    edit.CC = static_cast<uint8_t>(colourCode >= 0 && colourCode < kColourCodes ? colourCode : 0);
    edit.Slot = static_cast<uint8_t>(slot >= 0 && slot < kSlots ? slot : 0);
}
