// The channel editor's field rules: what the load runs and what each user action stores into the
// working copy. While the loading flag is set, a Combo1 selection stores nothing and runs no rule.

#include <cmath>
#include <cstddef>
#include <string>

#include "core/default_channel.h"
#include "core/default_names.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/text_width.h"
#include "editors/channel_plan/channel_choice_lists.h"
#include "editors/channel_plan/channel_editor.h"
#include "main_window/grid/lookups.h"

namespace {

// The number a list item shows, 0 when the text is not a number.
int ItemNumber(const ChoiceBox& box) {
    if (box.index < 0 || static_cast<std::size_t>(box.index) >= box.items.size()) return 0;
    const auto value = ParseNumber(box.items[static_cast<std::size_t>(box.index)].text);
    return value ? static_cast<int>(*value) : 0;
}

std::string ItemText(const ChoiceBox& box) {
    if (box.index < 0 || static_cast<std::size_t>(box.index) >= box.items.size()) return {};
    return box.items[static_cast<std::size_t>(box.index)].text;
}

int16_t Flag(bool ticked) { return ticked ? 1 : 0; }

}  // namespace

ChoiceBox& ChannelEditor::Box(int box) { return Combo1[static_cast<std::size_t>(box)]; }

int ChannelEditor::DigiEmgKind() const { return Data().RadioSet.Option.DigiEmgKind; }

std::string ChannelEditor::Check_DefindCTCSS(std::string_view rStr) {
    const auto value = ParseNumber(rStr);
    if (!value) return "251.1";
    double hz = *value;
    if (hz < 50) hz = 50.0;
    if (hz > 260) hz = 260.0;
    return FormatFixed(hz, 1);
}

void ChannelEditor::NameRule() {
    if (IsOverByteLen(CutNullStr(Text3), kNameLength)) Text3 = CutByteLen(CutNullStr(Text3), kNameLength);
    frame1Enabled = !CutNullStr(Text3).empty();
}

void ChannelEditor::SetName(std::string_view text) {
    Text3.clear();
    for (const char c : text)
        if (c != '|') Text3.push_back(c);
    NameRule();
}

void ChannelEditor::EnterName() {
    if (CutNullStr(Text3).empty()) SetName(GetDefaultChannelName(Data(), Row() - 1));
}

void ChannelEditor::ChannelTypeRule(int type) {
    for (const int k : {10, 11, 13}) Check1[static_cast<std::size_t>(k)].enabled = true;
    Box(3).enabled = Box(4).enabled = true;
    for (ChoiceBox& tone : Combo3) tone.enabled = true;
    text2Enabled = contactEnabled = true;
    for (const int b : {6, kSquelchModeBox, kSignallingBox}) Box(b).enabled = true;
    SignallingCodeRule(Box(kSignallingBox).index);
    for (const int b : {13, 14, 15, 17, 18, 19, 20}) Box(b).enabled = true;

    const bool keyed = DigiEmgKind() != 0;
    Box(18).enabled = Box(19).enabled = !keyed;
    Box(kAesKeyBox).enabled = keyed;
    const bool multi = keyed && type > 0 && DigiEmgKind() == 1 && Box(kAesKeyBox).index > 0;
    Box(kMultiKeyBox).enabled = Box(kRandomKeyBox).enabled = multi;
    for (int k = 1; k <= 7; ++k) Check1[static_cast<std::size_t>(k)].enabled = true;

    const auto disable = [this](std::initializer_list<int> boxes) {
        for (const int b : boxes) Box(b).enabled = false;
    };
    const auto untick = [this](std::initializer_list<int> checks) {
        for (const int k : checks) Check1[static_cast<std::size_t>(k)].enabled = false;
    };
    const auto scrambleOn = [this] {
        Check1[12].enabled = true;
        Box(kScrambleBox).enabled = true;
        Box(kScrambleFreqBox).enabled = Box(kScrambleBox).index == kUserScramble;
    };
    const auto analogueOff = [&] {
        disable({3, 4, kSquelchModeBox});
        for (ChoiceBox& tone : Combo3) tone.enabled = false;
        text2Enabled = false;
    };
    switch (type) {
    case 0:
        untick({10, 11, 13, 6, 4, 2, 3});
        contactEnabled = false;
        disable({6, 14, 15, 17, 18, 19, kAesKeyBox});
        scrambleOn();
        break;
    case 1:
        analogueOff();
        disable({kSignallingBox, 10, 11, 20, 12, 13, kScrambleBox, kScrambleFreqBox});
        untick({1, 12});
        break;
    case 2:
    case 3:
        Box(kSignallingBox).enabled = false;
        Box(kSignallingBox).index = Box(kSignallingBox).items.empty() ? -1 : 0;
        if (!loading) {
            edit.RPGA = 0;
            BuildSquelchModeList();
        }
        disable({10, 11, 20, 12, 13});
        if (type == 2) {
            untick({4});
            scrambleOn();
        } else {
            untick({1, 12});
            disable({kScrambleBox, kScrambleFreqBox});
        }
        break;
    default:
        break;
    }

    // The busy-lock list by the type's parity; the index is kept where the new list holds it.
    ChoiceBox& lock = Box(kBusyLockBox);
    const int remembered = lock.index;
    const bool digital = (type & 1) != 0;
    busyLockLabel = digital ? 20081 : kBusyLockLabelText;
    lock.items = digital ? LanguageItems({20082, 20083, 20084, 20088}) : LanguageItems({20050, 20066, 20067});
    lock.index = -1;
    if (remembered >= 0) {
        lock.index = static_cast<std::size_t>(remembered) < lock.items.size() ? remembered : 0;
        if (!loading) edit.RepLock = static_cast<int16_t>(lock.index);
    }
}

void ChannelEditor::ToneSquelchDisplayRule() {
    Combo3[0].visible = Box(3).index == 1;
    Combo3[2].visible = Box(3).index == 2;
    Combo3[1].visible = Box(4).index == 1;
    Combo3[3].visible = Box(4).index == 2;
}

void ChannelEditor::SignallingCodeRule(int signalling) {
    Box(10).enabled = signalling == 1;
    Box(11).enabled = signalling == 2;
    Box(12).enabled = signalling == 3;
}

void ChannelEditor::AprsRule(int kind) {
    Box(22).enabled = kind == 1;
    Box(23).enabled = Box(24).enabled = kind == 2;
}

void ChannelEditor::BuildSquelchModeList() {
    const int tone = Check1[1].ticked ? Box(4).index : Box(3).index;
    const int signalling = Box(kSignallingBox).index;
    ChoiceBox& modes = Box(kSquelchModeBox);
    const auto item = [this](int i) { return Combo4.items[static_cast<std::size_t>(i)]; };
    modes.items = {item(0)};
    if (tone > 0 && signalling <= 0) modes.items.push_back(item(1));
    if (tone > 0 && signalling > 0)
        for (int i = 1; i <= 4; ++i) modes.items.push_back(item(i));
    if (tone <= 0 && signalling > 0) modes.items.push_back(item(2));
    modes.index = ItemIndexOfText(modes, ItemText(Combo4), 0);
    if (!loading) TakeSquelchMode();
}

void ChannelEditor::TakeSquelchMode() {
    Combo4.index = ItemIndexOfText(Combo4, ItemText(Box(kSquelchModeBox)), Combo4.index);
    edit.SQLCON = static_cast<int16_t>(Combo4.index);
}

void ChannelEditor::SelectCombo1(int box, int index) {
    if (box < 0 || box >= kCombo1Count) return;
    ChoiceBox& b = Box(box);
    if (index < -1 || index >= static_cast<int>(b.items.size())) return;
    b.index = index;
    if (loading) return;
    const auto value = static_cast<int16_t>(index);
    const auto byte = static_cast<uint8_t>(index < 0 ? 0 : index);
    switch (box) {
    case kTypeBox: edit.Type = value; ChannelTypeRule(index); break;
    case 1: edit.Power = value; break;
    case 2: edit.WN = value; break;
    case kBusyLockBox: edit.RepLock = value; break;
    case 13: edit.Ptt_ID = value; break;
    case 14: edit.CC = value; break;
    case 15: edit.Slot = value; break;
    case 3:
    case 4:
        (box == 3 ? edit.Dec_Type : edit.Enc_Type) = value;
        ToneSquelchDisplayRule();
        BuildSquelchModeList();
        break;
    case 6: edit.Own_ID = static_cast<int16_t>(FindPersonByName(Data(), ItemText(b), 0)); break;
    case kSquelchModeBox: TakeSquelchMode(); break;
    case kSignallingBox:
        edit.RPGA = value;
        if (b.enabled) SignallingCodeRule(index);
        BuildSquelchModeList();
        break;
    case 10: edit.DTMFCode = static_cast<int16_t>(ItemNumber(b) > 0 ? ItemNumber(b) - 1 : 0); break;
    case 11: edit.RPGRCODE_2T = static_cast<int16_t>(ItemNumber(b) > 0 ? ItemNumber(b) - 1 : 0); break;
    case 12: edit.RPGRCODE_5T = static_cast<int16_t>(ItemNumber(b) > 0 ? ItemNumber(b) - 1 : 0); break;
    case 17: edit.GroupID = static_cast<int16_t>(FindGCallByName(Data(), ItemText(b), 0)); break;
    case 18: edit.NormalEmgCode = byte; break;
    case 19: edit.EMG_Kind = value; break;
    case 20: edit.R2ToneDecGroup = static_cast<int16_t>(ItemNumber(b)); break;
    case kAprsKindBox: edit.AprsUpDateKind = byte; AprsRule(index); break;
    case 22: edit.AnaAprsUpDate = byte; break;
    case 23: edit.DigiAprsUpDate = byte; break;
    case 24: edit.DigiAprsUpNum = byte; break;
    case kAesKeyBox: {
        // The first AES key entry with that ID; item 0 is no key.
        Combo2.index = index <= 0 ? 0 : ItemIndexOfText(Combo2, ItemText(b), 0);
        edit.EMG_Key = static_cast<int16_t>(Combo2.index < 0 ? 0 : Combo2.index);
        const bool keyChosen = Box(kTypeBox).index > 0 && index > 0;
        Box(kMultiKeyBox).enabled = Box(kRandomKeyBox).enabled = keyChosen;
        break;
    }
    case 26: edit.roam_forbid = byte; break;
    case kMultiKeyBox: edit.mul_emg = byte; break;
    case kRandomKeyBox: edit.random_emg = byte; break;
    case kScrambleBox:
        edit.ExtraFlag[kScrambleByte] = byte;
        Box(kScrambleFreqBox).enabled = index == kUserScramble;
        break;
    case kScrambleFreqBox: edit.ExtraFlag[kScrambleFreqByte] = static_cast<uint8_t>(byte + kFirstScrambleFreq); break;
    default: break;  // the boxes that store nothing
    }
}

void ChannelEditor::SelectCombo3(int box, int index) {
    if (box < 0 || box >= kToneBoxes) return;
    ChoiceBox& b = Combo3[static_cast<std::size_t>(box)];
    if (index < -1 || index >= static_cast<int>(b.items.size())) return;
    b.index = index;
    int16_t* fields[kToneBoxes] = {&edit.Dec_CTCSS, &edit.Enc_CTCSS, &edit.Dec_DCS, &edit.Enc_DCS};
    *fields[box] = static_cast<int16_t>(index < 0 ? 0 : index);
}

void ChannelEditor::ClickCheck1(int box, bool ticked) {
    if (box < 0 || box >= kCheck1Count) return;
    Check1[static_cast<std::size_t>(box)].Set(ticked);
    const int16_t v = Flag(ticked);
    const auto u8 = static_cast<uint8_t>(v);
    switch (box) {
    case 0: edit.OVIE = v; break;
    case 1:
        edit.Invert = v;
        if (v == 1) {
            edit.TalkAround = 0;
            Check1[7].Set(false);
        }
        BuildSquelchModeList();
        break;
    case 2: edit.TDMA = v; break;
    case 3: edit.TRUNK = v; break;
    case 4: edit.BS_Mode = v; break;
    case 6: edit.OacsuSet = v; break;
    case 7:
        edit.TalkAround = v;
        if (v == 1) {
            edit.Invert = 0;
            Check1[1].Set(false);
        }
        break;
    case 8: edit.Alone = v; break;
    case 9: edit.GPS_Report = u8; break;
    case 10: edit.emgonoff = u8; break;
    case 11: edit.auto_scan = u8; break;
    case 12: edit.ExtraFlag[kCompanderByte] = u8; break;
    case 13: edit.ExtraFlag[kAprsReceiveByte] = u8; break;
    default: break;
    }
}

void ChannelEditor::LeaveFrequencies() {
    Text1[0] = FormatFreqText(Text1[0], edit.RX_Fre, true);
    edit.RX_Fre = ParseNumber(Text1[0]).value_or(edit.RX_Fre);
    Text1[1] = FormatFreqText(Text1[1], edit.RX_Fre, true);
    // Compared in 10 Hz steps as shown, so rounding leaves no offset between equal texts. The steps
    // stay doubles: a receive frequency a file held far outside any band must not overflow them.
    const double tx = ParseNumber(Text1[1]).value_or(edit.RX_Fre);
    const auto steps = [](double mhz) { return std::round(mhz * 100000.0); };
    const double diff = steps(tx) - steps(edit.RX_Fre);
    edit.Dup = diff > 0 ? 1 : diff < 0 ? 2 : 0;
    edit.Offset_Fre = edit.Dup == 0 ? 0.0 : std::fabs(diff) / 100000.0;
    if (edit.Dup > 0) {
        Check1[7].Set(false);
        edit.TalkAround = 0;
    }
}

void ChannelEditor::LeaveText2() {
    Text2 = Check_DefindCTCSS(Text2);
    const double hz = ParseNumber(Text2).value_or(251.1);
    edit.Define_CTCSS = static_cast<int16_t>(hz * 10.0 + 0.5);
}
