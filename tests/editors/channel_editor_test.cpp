// The channel editor's load: a channel in every control, the empty slot, the default channel, and
// the steps between channels.

#include "editors/channel_plan/channel_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/default_channel.h"
#include "core/list_checks.h"
#include "core/program_records.h"
#include "editor_test_fixture.h"
#include "window_edit_property.h"
#include "editors/digital_lists/contact_picker.h"

namespace {

using window_property::ChangedFieldNames;

class ChannelEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        DefaultChMode = false;
        OptionBlock = {};
        OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
        DefaultChannel = {};
        DefaultChannel.Valid = 1;
        DefaultChannel.RX_Fre = 440.5;
        DefaultChannel.Name = "Simplex";
        DefaultChannel.ExtraFlag[2] = 13;

        cp.RadioIdList[0] = Person("Radio A");
        cp.RadioIdList[2] = Person("Radio B");
        cp.ContactList[3].Valid = 1;
        cp.ContactList[3].Name = "Dispatch";
        cp.ContactList[3].Code = 1234;
        cp.GroupCallList[1].Valid = 1;
        cp.GroupCallList[1].G_Name = "Fire";
        cp.GroupCallList[1].G_Count = 1;
        for (const int code : {0, 2}) cp.RadioSet.DTMF.DTMFCodes[static_cast<std::size_t>(code)].Length = 3;
        cp.Tone2DecodeList[3].Valid = 1;
        cp.AesKeyList[0].key_id = 0;
        cp.AesKeyList[4].key_id = 7;
        cp.AesKeyList[9].key_id = 7;  // a repeated ID: the visible list offers it twice
        for (const int index : {2, 6}) {
            cp.ScanLists[static_cast<std::size_t>(index)].valid = 1;
            cp.ScanLists[static_cast<std::size_t>(index)].name = "Scan " + std::to_string(index);
        }
    }
    void TearDown() override {
        DefaultChMode = false;
        OptionBlock = {};
        ChScanListCount = 0;
        EditorTest::TearDown();
    }

    static SelfCodeData Person(const char* name) {
        SelfCodeData person;
        person.Valid = 1;
        person.Code = 100;
        person.Name = name;
        return person;
    }

    // Channel 5 with a value in every field the dialog shows.
    ChannelData& FixtureChannel() {
        ChannelData& c = cp.ChannelList[4];
        c.ID = 5;
        c.Valid = 1;
        c.Name = "Ch Five";
        c.RX_Fre = 430.5125;
        c.Dup = 1;
        c.Offset_Fre = 5;
        c.Type = 1;
        c.Power = 2;
        c.WN = 1;
        c.Dec_Type = 2;
        c.Dec_DCS = 531;
        c.Enc_Type = 1;
        c.Enc_CTCSS = 9;
        c.Dec_CTCSS = 60;  // outside the tone list
        c.Enc_DCS = 3;
        c.Define_CTCSS = 885;
        c.Call_ID = 3;
        c.Own_ID = 2;
        c.Ptt_ID = 3;
        c.RepLock = 2;
        c.SQLCON = 3;
        c.GroupID = 2;
        c.RPGA = 1;
        c.RPGRCODE_2T = 5;  // no 2-Tone code is offered
        c.DTMFCode = 2;
        c.CC = 7;
        c.Slot = 1;
        c.TDMA = 1;
        c.OacsuSet = 1;
        c.EMG_Key = 10;  // entry 10 holds key ID 7
        c.EMG_Kind = 1;
        c.R2ToneDecGroup = 4;
        c.AprsUpDateKind = 2;
        c.AnaAprsUpDate = 1;
        c.DigiAprsUpDate = 1;
        c.DigiAprsUpNum = 5;
        c.emgonoff = 1;
        c.roam_forbid = 1;
        c.NormalEmgCode = 32;
        c.ScanListSlot = {6, 255, 6, 9, 2, 255, 255, 255};
        c.mul_emg = 1;
        c.ExtraFlag = {1, 12, 20, 1};  // compander, user-defined scramble at 2 kHz, APRS receive
        return c;
    }

    static std::string Text(const ChoiceBox& box) {
        return box.index >= 0 ? box.items[static_cast<std::size_t>(box.index)].text : std::string("<none>");
    }
};

TEST_F(ChannelEditorTest, AChannelShowsInEveryControl) {
    const ChannelData stored = FixtureChannel();
    const Codeplug before = cp;
    OpenOn(ListKind::Channel, 5);
    ChannelEditor editor(cp);
    editor.Load();
    EXPECT_FALSE(editor.loading);
    EXPECT_EQ(editor.Caption("Channel"), "Channel---005");
    EXPECT_EQ(editor.Text3, "Ch Five");
    EXPECT_EQ(editor.Text1[0], "430.51250");
    EXPECT_EQ(editor.Text1[1], "435.51250");
    EXPECT_EQ(editor.Text2, "88.5");

    const struct {
        int box;
        std::string text;
    } combos[] = {
        {0, "Digital"}, {1, "High"},     {2, "Wide"},   {3, "DCS"},     {4, "CTCSS"},
        {6, "Radio B"}, {9, "DTMF"},     {10, "3"},     {11, "<none>"}, {13, "Begin and End"},
        {14, "7"},      {15, "Slot 2"},  {17, "Fire"},  {18, "32"},     {19, "Enhanced"},
        {20, "4"},      {21, "Digital"}, {22, "Begin"}, {23, "On"},     {24, "6"},
        {25, "7"},      {26, "On"},      {27, "On"},    {28, "Off"},    {29, "User Defined"},
        {30, "2k"},     {7, "Colour Code Free"}, {8, "CTCSS/DCS and Optional Signalling"},
    };
    for (const auto& c : combos) {
        EXPECT_EQ(Text(editor.Combo1[static_cast<std::size_t>(c.box)]), c.text) << "Combo1(" << c.box << ")";
    }
    EXPECT_EQ(Text(editor.Combo3[0]), "62.5");  // outside the list: item 0, and stored so
    EXPECT_EQ(Text(editor.Combo3[1]), "88.5");
    EXPECT_EQ(editor.Combo3[2].index, 531);
    EXPECT_EQ(Text(editor.Combo3[2]), "D023I");
    EXPECT_EQ(Text(editor.Combo3[3]), "D003N");
    EXPECT_EQ(editor.Combo4.index, 3);
    EXPECT_EQ(editor.Combo2.index, 10);
    EXPECT_TRUE(editor.Combo1[ChannelEditor::kMultiKeyBox].enabled);  // a digital type with a key
    EXPECT_TRUE(editor.Combo1[ChannelEditor::kScrambleFreqBox].enabled);
    EXPECT_EQ(editor.contactName, "Dispatch");
    EXPECT_EQ(editor.contactTip, "1234");
    EXPECT_EQ(editor.contactIndex, 3);

    std::vector<int> ticked;
    for (int k = 0; k < ChannelEditor::kCheck1Count; ++k) {
        if (editor.Check1[static_cast<std::size_t>(k)].ticked) ticked.push_back(k);
    }
    EXPECT_EQ(ticked, (std::vector<int>{2, 6, 10, 12, 13}));

    // The scan lists pack: list 9 is not present, list 6 comes once.
    EXPECT_EQ(editor.List1, (std::vector<std::string>{"Scan 6", "Scan 2"}));
    ChannelData expected = stored;
    expected.Dec_CTCSS = 0;
    expected.ScanListSlot = {6, 2, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(EditChannel, expected);  // every value a list cannot show stays
    EXPECT_TRUE(cp == before);
}

TEST_F(ChannelEditorTest, StoredValuesNoListShowsGiveItemZeroAndStay) {
    ChannelData& c = FixtureChannel();
    c.R2ToneDecGroup = 9;  // an entry that is not valid
    c.ExtraFlag[2] = 0;    // scramble frequency 0
    c.EMG_Key = 1;         // entry 1 has key ID 0
    c.Type = 0;
    c.GroupID = 7;
    c.Own_ID = 40;
    OptionBlock.Bytes[OptionBlockData::kAprs] = 0;
    OpenOn(ListKind::Channel, 5);
    ChannelEditor editor(cp);
    editor.Load();
    EXPECT_EQ(editor.Combo1[20].index, 0);
    EXPECT_EQ(Text(editor.Combo1[20]), "Off");
    EXPECT_EQ(Text(editor.Combo1[30]), "1.3k");
    EXPECT_EQ(editor.Combo1[ChannelEditor::kAesKeyBox].index, 0);
    EXPECT_FALSE(editor.Combo1[ChannelEditor::kMultiKeyBox].enabled);
    EXPECT_EQ(Text(editor.Combo1[17]), "None");
    EXPECT_EQ(Text(editor.Combo1[6]), "Radio A");
    EXPECT_EQ(EditChannel.R2ToneDecGroup, 9);
    EXPECT_EQ(EditChannel.ExtraFlag[2], 0);
    EXPECT_EQ(EditChannel.EMG_Key, 1);
    EXPECT_EQ(EditChannel.GroupID, 7);
    EXPECT_EQ(EditChannel.Own_ID, 40);
    // Without the APRS option its four rows are hidden, yet loaded.
    for (int box = 21; box <= 24; ++box) EXPECT_FALSE(editor.Combo1[static_cast<std::size_t>(box)].visible);
    EXPECT_EQ(Text(editor.Combo1[21]), "Digital");
    EXPECT_EQ(Text(editor.Combo1[24]), "6");
}

// A tone kind the user picks is stored with the tone its list shows, not with the stored byte the
// list could not show (a radio leaves any byte in the tone of a channel without tone squelch).
TEST_F(ChannelEditorTest, APickedToneKindIsStoredWithTheToneShown) {
    ChannelData& c = FixtureChannel();
    c.Dec_Type = 0;
    c.Dec_CTCSS = 255;
    c.Enc_Type = 0;
    c.Enc_DCS = 900;
    const ChannelData stored = c;
    OpenOn(ListKind::Channel, 5);
    ChannelEditor editor(cp);
    editor.Load();
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(c == stored);  // left alone, the bytes stay

    OpenOn(ListKind::Channel, 5);
    editor.Load();
    editor.SelectCombo1(3, 1);  // receive: CTCSS
    editor.SelectCombo1(4, 2);  // transmit: DCS
    ASSERT_EQ(editor.Combo3[0].index, 0);  // the first tone shown for the byte the list lacks
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(c.Dec_Type, 1);
    EXPECT_EQ(c.Dec_CTCSS, editor.Combo3[0].index);
    EXPECT_EQ(c.Enc_Type, 2);
    EXPECT_EQ(c.Enc_DCS, editor.Combo3[3].index);
    EXPECT_EQ(c.Enc_CTCSS, stored.Enc_CTCSS);  // a list the user's kind does not use
}

TEST_F(ChannelEditorTest, AnEmptySlotProposesTheDefaultChannelUnderAUniqueName) {
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Name = "Simplex";
    OpenOn(ListKind::Channel, 3);
    ChannelEditor editor(cp);
    editor.Load();
    EXPECT_EQ(EditChannel.ID, 3);
    EXPECT_EQ(EditChannel.Valid, 0);
    EXPECT_EQ(EditChannel.RX_Fre, 440.5);
    EXPECT_FALSE(editor.Text3.empty());
    EXPECT_NE(editor.Text3, "Simplex");
    EXPECT_EQ(editor.Text3, GetDefaultChannelRec(cp, 3).Name.text());
    EXPECT_TRUE(editor.frame1Enabled);

    // A template without a name: the proposed channel name.
    DefaultChannel.Name = "";
    editor.Load();
    EXPECT_EQ(editor.Text3, "Channel ");  // "Channel 1" cut to the radio's 8 bytes
}

TEST_F(ChannelEditorTest, TheDefaultModeEditsTheTemplateWithoutStepsOrProposedName) {
    // A menu text with an accelerator: the caption drops it.
    std::string english = dirs.programDir().read("language/english.ini");
    english.replace(english.find("29008=Default Channel"), 21, "29008=&Default Channel");
    dirs.programDir().write("language/english.ini", english);
    FixtureChannel();
    DefaultChannel.Name = "";
    DefaultChMode = true;
    OpenOn(ListKind::Channel, 0);  // no row: the template needs none
    ChannelEditor editor(cp);
    editor.Load();
    EXPECT_EQ(editor.Caption("Channel"), "Default Channel");
    EXPECT_EQ(editor.Steps(), StepButtons{});
    EXPECT_FALSE(editor.stepsShown);
    EXPECT_EQ(editor.Text3, "");
    EXPECT_EQ(Text(editor.Combo1[0]), "Analog");
    EXPECT_EQ(editor.Text1[0], "440.50000");

    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(DefaultChannel.Name.text(), "");
    EXPECT_DOUBLE_EQ(DefaultChannel.RX_Fre, 440.5);
    EXPECT_TRUE(host.refreshedRows.empty());
}

// The template keeps what the window cannot show (a tone outside its list, scan-list slots with a gap)
// when the user edits another control, as a channel of the list does.
TEST_F(ChannelEditorTest, TheDefaultModeStoresOnlyWhatTheUserEdited) {
    DefaultChannel.Dec_Type = 1;
    DefaultChannel.Dec_CTCSS = 60;
    DefaultChannel.ScanListSlot = {255, 2, 255, 255, 255, 255, 255, 255};
    DefaultChannel.Call_ID = 3;
    const ChannelData stored = DefaultChannel;
    DefaultChMode = true;
    OpenOn(ListKind::Channel, 0);
    ChannelEditor editor(cp);
    editor.Load();
    editor.SelectCombo1(1, 3);
    ASSERT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    ChannelData expected = stored;
    expected.Power = 3;
    EXPECT_EQ(ChangedFieldNames(expected, DefaultChannel), std::set<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(dirs.userDir().file("Default.ini")));  // written with its file
}

TEST_F(ChannelEditorTest, StepsMoveWithinTheListAndWriteEachChannelLeft) {
    FixtureChannel();
    OpenOn(ListKind::Channel, 256);
    ChannelEditor editor(cp);
    editor.Load();
    EXPECT_EQ(editor.Steps(), (StepButtons{true, false}));
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Ignored);
    OpenOn(ListKind::Channel, 4);
    editor.Load();
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(RowOf(ListKind::Channel), 5);
    EXPECT_EQ(editor.Text3, "Ch Five");
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.ChannelList[3].Valid, 0);  // the proposed channel, left without an edit, stays empty
    EXPECT_EQ(cp.ChannelList[4].Name.text(), "Ch Five");
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::Channel, 4}}));
}

TEST_F(ChannelEditorTest, PickerAndMembershipResultsReachTheWorkingCopyOnlyWhenConfirmed) {
    FixtureChannel();
    OpenOn(ListKind::Channel, 5);
    ChannelEditor editor(cp);
    editor.Load();

    ContactSelOK = false;
    ContactSelName = "Other";
    editor.TakeContactChoice();
    EXPECT_EQ(editor.contactName, "Dispatch");
    ContactSelOK = true;
    ContactSelId = 1234;
    ContactSelIndex = 8;
    editor.TakeContactChoice();
    EXPECT_EQ(editor.contactName, "Other");
    EXPECT_EQ(editor.contactTip, "1234");
    EXPECT_EQ(editor.contactIndex, 8);

    ChScanListSlots[0] = 2;
    ChScanListCount = 1;
    ChScanListEditOK = false;
    editor.TakeScanListChoice();
    EXPECT_EQ(editor.List1.size(), 2u);
    EXPECT_EQ(EditChannel.ScanListSlot[1], 2);
    ChScanListEditOK = true;
    editor.TakeScanListChoice();
    EXPECT_EQ(editor.List1, (std::vector<std::string>{"Scan 2"}));
    EXPECT_EQ(EditChannel.ScanListSlot, (ChannelScanSlots{2, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(cp.ChannelList[4].ScanListSlot[0], 6);  // the list entry waits for the commit
}

}  // namespace
