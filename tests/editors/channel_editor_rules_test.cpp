// The channel editor's field rules and its commit, driven as the dialog drives them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/default_channel.h"
#include "core/list_checks.h"
#include "core/program_records.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/channel_editor.h"
#include "platform/paths.h"
#include "support/write_failures.h"

namespace {

class ChannelRulesTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        DefaultChMode = false;
        savedBand_ = {BandCode, BandText};
        BandCode = 0;
        BandText = GetBandText(0);  // 400-480 MHz
        ASSERT_TRUE(SetBandLimits());
        DefaultChannel = {};
        DefaultChannel.RX_Fre = 440;
        ChannelData& c = cp.ChannelList[4];
        c.Valid = 1;
        c.ID = 5;
        c.Name = "Five";
        c.RX_Fre = 430;
        c.ExtraFlag[ChannelEditor::kScrambleFreqByte] = 13;
        cp.ContactList[3].Valid = 1;
        cp.ContactList[3].Name = "Dispatch";
        cp.ContactList[3].Code = 1234;
        cp.AesKeyList[4].key_id = 7;
    }
    void TearDown() override {
        DefaultChMode = false;
        BandCode = savedBand_.first;
        BandText = savedBand_.second;
        (void)SetBandLimits();
        EditorTest::TearDown();
    }

    ChannelEditor& Open(int32_t row = 5) {
        OpenOn(ListKind::Channel, row);
        editor_ = std::make_unique<ChannelEditor>(cp);
        editor_->Load();
        return *editor_;
    }

    std::vector<std::string> Texts(const ChoiceBox& box) const {
        std::vector<std::string> texts;
        for (const ComboItem& item : box.items) texts.push_back(item.text);
        return texts;
    }
    std::string Lang(int32_t key) const { return GetLanguageText(key); }

    std::unique_ptr<ChannelEditor> editor_;
    std::pair<int16_t, std::string> savedBand_;
};

TEST_F(ChannelRulesTest, EnablesFollowTheTypeAndTheEncryptionKind) {
    struct Case {
        int type;
        int digiEmgKind;
        bool contact, tones, signalling, code18, key25, scramble, compander;
    };
    const Case cases[] = {
        {0, 0, false, true, true, false, false, true, true},  {1, 0, true, false, false, true, false, false, false},
        {2, 0, true, true, false, true, false, true, true},   {3, 0, true, true, false, true, false, false, false},
        {1, 1, true, false, false, false, true, false, false}, {0, 1, false, true, true, false, false, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << " kind " << k.digiEmgKind);
        cp.RadioSet.Option.DigiEmgKind = static_cast<uint8_t>(k.digiEmgKind);
        ChannelEditor& e = Open();
        e.SelectCombo1(ChannelEditor::kTypeBox, k.type);
        EXPECT_EQ(EditChannel.Type, k.type);
        EXPECT_EQ(e.contactEnabled, k.contact);
        EXPECT_EQ(e.Combo3[0].enabled, k.tones);
        EXPECT_EQ(e.text2Enabled, k.tones);
        EXPECT_EQ(e.Combo1[ChannelEditor::kSignallingBox].enabled, k.signalling);
        EXPECT_EQ(e.Combo1[18].enabled, k.code18);
        EXPECT_EQ(e.Combo1[ChannelEditor::kAesKeyBox].enabled, k.key25);
        EXPECT_EQ(e.Combo1[ChannelEditor::kScrambleBox].enabled, k.scramble);
        EXPECT_EQ(e.Check1[12].enabled, k.compander);
    }
}

TEST_F(ChannelRulesTest, TheKeyEnablesMultiAndRandomKeyOnDigitalTypes) {
    cp.RadioSet.Option.DigiEmgKind = 1;
    ChannelEditor& e = Open();
    e.SelectCombo1(ChannelEditor::kTypeBox, 1);
    EXPECT_FALSE(e.Combo1[ChannelEditor::kMultiKeyBox].enabled);
    e.SelectCombo1(ChannelEditor::kAesKeyBox, 1);  // key ID 7: AES key entry 5
    EXPECT_EQ(EditChannel.EMG_Key, 5);
    EXPECT_TRUE(e.Combo1[ChannelEditor::kMultiKeyBox].enabled);
    EXPECT_TRUE(e.Combo1[ChannelEditor::kRandomKeyBox].enabled);
    e.SelectCombo1(ChannelEditor::kAesKeyBox, 0);
    EXPECT_EQ(EditChannel.EMG_Key, 0);
    EXPECT_FALSE(e.Combo1[ChannelEditor::kRandomKeyBox].enabled);
}

TEST_F(ChannelRulesTest, TheBusyLockListFollowsTheTypesParity) {
    cp.ChannelList[4].Type = 1;
    ChannelEditor& e = Open();
    EXPECT_EQ(e.busyLockLabel, 20081);
    EXPECT_EQ(e.Combo1[ChannelEditor::kBusyLockBox].items.size(), 4u);
    e.SelectCombo1(ChannelEditor::kBusyLockBox, 3);
    EXPECT_EQ(EditChannel.RepLock, 3);
    e.SelectCombo1(ChannelEditor::kTypeBox, 3);  // same parity: kept
    EXPECT_EQ(e.Combo1[ChannelEditor::kBusyLockBox].index, 3);
    EXPECT_EQ(EditChannel.RepLock, 3);
    e.SelectCombo1(ChannelEditor::kTypeBox, 0);  // shorter list: item 0
    EXPECT_EQ(e.busyLockLabel, ChannelEditor::kBusyLockLabelText);
    EXPECT_EQ(Texts(e.Combo1[ChannelEditor::kBusyLockBox]),
              (std::vector<std::string>{Lang(20050), Lang(20066), Lang(20067)}));
    EXPECT_EQ(e.Combo1[ChannelEditor::kBusyLockBox].index, 0);
    EXPECT_EQ(EditChannel.RepLock, 0);
}

TEST_F(ChannelRulesTest, TypesTwoAndThreeDropTheSignalling) {
    cp.ChannelList[4].RPGA = 1;
    ChannelEditor& e = Open();
    EXPECT_TRUE(e.Combo1[10].enabled);
    e.SelectCombo1(ChannelEditor::kTypeBox, 2);
    EXPECT_EQ(EditChannel.RPGA, 0);
    EXPECT_EQ(e.Combo1[ChannelEditor::kSignallingBox].index, 0);
    EXPECT_FALSE(e.Combo1[10].enabled);
}

TEST_F(ChannelRulesTest, TheSquelchModesOfferWhatToneAndSignallingAllow) {
    struct Case {
        int rxTone, txTone, signalling;
        bool invert;
        std::vector<int> modes;  // Combo4 items offered
    };
    const Case cases[] = {
        {1, 0, 0, false, {0, 1}},       {0, 0, 1, false, {0, 2}},   {2, 0, 3, false, {0, 1, 2, 3, 4}},
        {0, 0, 0, false, {0}},          {0, 1, 0, true, {0, 1}},    {1, 0, 0, true, {0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.rxTone << "/" << k.txTone << "/" << k.signalling << "/" << k.invert);
        ChannelEditor& e = Open();
        e.SelectCombo1(3, k.rxTone);
        e.SelectCombo1(4, k.txTone);
        e.SelectCombo1(ChannelEditor::kSignallingBox, k.signalling);
        e.ClickCheck1(1, k.invert);
        std::vector<std::string> expected;
        for (const int m : k.modes) expected.push_back(e.Combo4.items[static_cast<std::size_t>(m)].text);
        EXPECT_EQ(Texts(e.Combo1[ChannelEditor::kSquelchModeBox]), expected);
    }
}

TEST_F(ChannelRulesTest, ASquelchModeTheNewListLacksBecomesModeZero) {
    cp.ChannelList[4].Dec_Type = 1;
    cp.ChannelList[4].RPGA = 1;
    cp.ChannelList[4].SQLCON = 4;
    ChannelEditor& e = Open();
    EXPECT_EQ(e.Combo1[ChannelEditor::kSquelchModeBox].index, 4);
    EXPECT_EQ(EditChannel.SQLCON, 4);  // the load stores nothing
    e.SelectCombo1(ChannelEditor::kSignallingBox, 0);
    EXPECT_EQ(EditChannel.SQLCON, 0);
    e.SelectCombo1(ChannelEditor::kSquelchModeBox, 1);
    EXPECT_EQ(EditChannel.SQLCON, 1);
}

TEST_F(ChannelRulesTest, InvertAndTalkaroundExcludeEachOther) {
    ChannelEditor& e = Open();
    e.ClickCheck1(7, true);
    e.ClickCheck1(1, true);
    EXPECT_EQ(EditChannel.Invert, 1);
    EXPECT_EQ(EditChannel.TalkAround, 0);
    EXPECT_FALSE(e.Check1[7].ticked);
    e.ClickCheck1(7, true);
    EXPECT_EQ(EditChannel.Invert, 0);
    EXPECT_FALSE(e.Check1[1].ticked);
}

TEST_F(ChannelRulesTest, TheFrequenciesGiveDuplexAndOffset) {
    struct Case {
        std::string rx, tx;
        std::string shownRx, shownTx;
        int dup;
        double offset;
        bool warned;
    };
    const Case cases[] = {
        {"430", "435", "430.00000", "435.00000", 1, 5, false},
        {"430", "425", "430.00000", "425.00000", 2, 5, false},
        {"430.00001", "430", "430.00000", "430.00000", 0, 0, false},  // snapped to 50 Hz
        {"431", "", "431.00000", "431.00000", 0, 0, false},
        {"431", "abc", "431.00000", "431.00000", 0, 0, false},
        {"", "430", "430.00000", "430.00000", 0, 0, false},           // the old receive frequency
        {"500", "430", "430.00000", "430.00000", 0, 0, true},         // out of band: the old one
        {"430", "500", "430.00000", "430.00000", 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rx + " / " + k.tx);
        host.messages.clear();
        ChannelEditor& e = Open();
        e.ClickCheck1(7, true);
        e.Text1 = {k.rx, k.tx};
        e.LeaveFrequencies();
        EXPECT_EQ(e.Text1[0], k.shownRx);
        EXPECT_EQ(e.Text1[1], k.shownTx);
        EXPECT_EQ(EditChannel.Dup, k.dup);
        EXPECT_DOUBLE_EQ(EditChannel.Offset_Fre, k.offset);
        EXPECT_EQ(EditChannel.TalkAround, k.dup == 0 ? 1 : 0);
        EXPECT_EQ(e.Check1[7].ticked, k.dup == 0);
        EXPECT_EQ(Messages().size(), k.warned ? 1u : 0u);
    }
    // With no old receive frequency the nearest band edge stands in.
    cp.ChannelList[4].RX_Fre = 0;
    ChannelEditor& e = Open();
    e.Text1 = {"390", ""};
    e.LeaveFrequencies();
    EXPECT_EQ(e.Text1[0], "400.00000");

    // A receive frequency a file held far outside any band stays, and the offset is still the difference.
    cp.ChannelList[4].RX_Fre = 1e15;
    ChannelEditor& far = Open();
    far.Text1[1] = "430";
    far.LeaveFrequencies();
    EXPECT_DOUBLE_EQ(EditChannel.RX_Fre, 1e15);
    EXPECT_EQ(EditChannel.Dup, 2);
    EXPECT_DOUBLE_EQ(EditChannel.Offset_Fre, 1e15 - 430);
}

TEST_F(ChannelRulesTest, UserDefinedCtcssIsClampedOrReplaced) {
    const std::pair<std::string, std::pair<std::string, int>> cases[] = {
        {"45", {"50.0", 500}},   {"300", {"260.0", 2600}}, {"abc", {"251.1", 2511}},
        {"", {"251.1", 2511}},   {"88.5", {"88.5", 885}},
    };
    ChannelEditor& e = Open();
    for (const auto& [typed, expected] : cases) {
        e.Text2 = typed;
        e.LeaveText2();
        EXPECT_EQ(e.Text2, expected.first) << typed;
        EXPECT_EQ(EditChannel.Define_CTCSS, expected.second) << typed;
    }
}

TEST_F(ChannelRulesTest, ScrambleAndAprsChoices) {
    OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
    ChannelEditor& e = Open();
    EXPECT_FALSE(e.Combo1[ChannelEditor::kScrambleFreqBox].enabled);
    e.SelectCombo1(ChannelEditor::kScrambleBox, ChannelEditor::kUserScramble);
    EXPECT_EQ(EditChannel.ExtraFlag[ChannelEditor::kScrambleByte], 12);
    EXPECT_TRUE(e.Combo1[ChannelEditor::kScrambleFreqBox].enabled);
    const int last = static_cast<int>(e.Combo1[ChannelEditor::kScrambleFreqBox].items.size()) - 1;
    e.SelectCombo1(ChannelEditor::kScrambleFreqBox, last);
    EXPECT_EQ(EditChannel.ExtraFlag[ChannelEditor::kScrambleFreqByte], 41);
    e.SelectCombo1(ChannelEditor::kScrambleFreqBox, 0);
    EXPECT_EQ(EditChannel.ExtraFlag[ChannelEditor::kScrambleFreqByte], 13);

    e.SelectCombo1(ChannelEditor::kAprsKindBox, 2);
    EXPECT_EQ(EditChannel.AprsUpDateKind, 2);
    EXPECT_FALSE(e.Combo1[22].enabled);
    EXPECT_TRUE(e.Combo1[23].enabled);
    e.SelectCombo1(ChannelEditor::kAprsKindBox, 1);
    EXPECT_TRUE(e.Combo1[22].enabled);
    EXPECT_FALSE(e.Combo1[24].enabled);
    OptionBlock = {};
}

TEST_F(ChannelRulesTest, TheNameDropsBarsAndIsCutToEightBytes) {
    ChannelEditor& e = Open();
    e.SetName("ab|cdefghijk");
    EXPECT_EQ(e.Text3, "abcdefgh");
    EXPECT_TRUE(e.frame1Enabled);
    e.SetName("  ");
    EXPECT_FALSE(e.frame1Enabled);
    e.EnterName();
    EXPECT_FALSE(e.Text3.empty());
    EXPECT_TRUE(e.frame1Enabled);
}

TEST_F(ChannelRulesTest, TheCommitStoresTheEditWithItsContact) {
    ChannelEditor& e = Open();
    e.SetName("Renamed");
    e.Text1 = {"431", "436"};
    e.LeaveFrequencies();
    e.contactIndex = 3;
    ASSERT_EQ(e.Commit(PendingAction::Ok).end, CommitEnd::Close);
    const ChannelData& c = cp.ChannelList[4];
    EXPECT_EQ(c.Name.text(), "Renamed");
    EXPECT_EQ(c.Name.raw().substr(0, 8), std::string("Renamed\0", 8));
    EXPECT_EQ(c.Valid, 1);
    EXPECT_DOUBLE_EQ(c.RX_Fre, 431);
    EXPECT_EQ(c.Dup, 1);
    EXPECT_EQ(c.Call_ID, 3);

    // A picked index that names no present contact: the button's contact is looked up.
    ChannelEditor& again = Open();
    again.contactIndex = 70000;
    again.contactName = "Dispatch";
    again.contactTip = "1234";
    ASSERT_EQ(again.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.ChannelList[4].Call_ID, 3);
}

TEST_F(ChannelRulesTest, TheSameNameOnTheSameFrequenciesIsRefusedOnlyWhenNamesMustDiffer) {
    cp.ChannelList[1] = cp.ChannelList[4];
    cp.ChannelList[1].ID = 2;
    struct Case {
        int16_t allowSameName;
        std::string tx;
        bool refused;
    };
    for (const Case& k : {Case{1, "430", true}, Case{1, "431", false}, Case{0, "430", false}}) {
        SCOPED_TRACE(testing::Message() << k.allowSameName << " " << k.tx);
        AllowSameName = k.allowSameName;
        cp.ChannelList[4].Dup = 0;
        cp.ChannelList[4].Offset_Fre = 0;
        // Moved onto channel 2's frequencies by the edit: a record that already shared them would keep them.
        cp.ChannelList[4].RX_Fre = 435;
        const ChannelData before = cp.ChannelList[4];
        ChannelEditor& e = Open();
        e.Text1 = {"430", k.tx};
        e.LeaveFrequencies();
        e.ClickCheck1(0, true);
        const CommitResult result = e.Commit(PendingAction::Ok);
        if (k.refused) {
            EXPECT_EQ(result.end, CommitEnd::Refused);
            EXPECT_EQ(result.refusal.messageKey, 99013);
            ASSERT_FALSE(Messages().empty());
            EXPECT_NE(Messages().back(), "");  // the user reads why
            EXPECT_EQ(cp.ChannelList[4], before);
        } else {
            EXPECT_EQ(result.end, CommitEnd::Close);
            EXPECT_EQ(cp.ChannelList[4].OVIE, 1);
        }
    }
}

TEST_F(ChannelRulesTest, AnEmptyNameOnlyClearsTheValidFlagAndTheReferencesFollow) {
    cp.ZoneList[0].Valid = 1;
    cp.ZoneList[0].ZoneName = "Z";
    cp.ZoneList[0].Members.CH_Count = 2;
    cp.ZoneList[0].Members.Chs.fill(-1);
    cp.ZoneList[0].Members.Chs[0] = 4;
    cp.ZoneList[0].Members.Chs[1] = 0;
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Name = "One";
    ChannelData expected = cp.ChannelList[4];
    expected.Valid = 0;
    ChannelEditor& e = Open();
    e.ClickCheck1(0, true);
    e.SetName("");
    ASSERT_EQ(e.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.ChannelList[4], expected);
    EXPECT_EQ(cp.ZoneList[0].Members.CH_Count, 1);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[0], 0);
}

TEST_F(ChannelRulesTest, TheDefaultChannelIsSavedEvenUnnamedAndAFailedSaveIsReported) {
    DefaultChMode = true;
    ChannelEditor& e = Open(0);
    e.SetName("");
    e.ClickCheck1(0, true);
    ASSERT_EQ(e.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(DefaultChannel.OVIE, 1);
    EXPECT_EQ(DefaultChannel.Name.text(), "");
    EXPECT_TRUE(std::filesystem::exists(dirs.userDir().file("Default.ini")));
    EXPECT_TRUE(host.refreshedRows.empty());

    std::filesystem::remove(dirs.userDir().file("Default.ini"));
    std::filesystem::create_directory(dirs.userDir().file("Default.ini"));  // cannot be replaced by a file
    const ChannelData before = DefaultChannel;
    ChannelEditor& failing = Open(0);
    failing.ClickCheck1(0, false);
    const CommitResult result = failing.Commit(PendingAction::Ok);
    EXPECT_EQ(result.end, CommitEnd::Refused);
    EXPECT_EQ(result.refusal.messageKey, ChannelEditor::kSaveFailedText);
    EXPECT_EQ(DefaultChannel, before);
}

TEST_F(ChannelRulesTest, ADefaultChannelSaveThatCannotBeWrittenNamesTheFileAndWhy) {
    DefaultChMode = true;
    ExpectWriteFailuresNameTheFileAndWhy(
        [this](const std::filesystem::path& file) {
            SetUserConfigDirOverride(file.parent_path());
            const ChannelData before = DefaultChannel;
            ChannelEditor& e = Open(0);
            e.ClickCheck1(0, DefaultChannel.OVIE == 0);
            EXPECT_EQ(e.Commit(PendingAction::Ok).end, CommitEnd::Refused);
            EXPECT_EQ(DefaultChannel, before);
            SetUserConfigDirOverride(dirs.userDir().path());
        },
        kDefaultChannelFile);
}

}  // namespace
