// The roaming-channel editor without its dialog: what a load shows, the order of the refusals, the
// band check of both frequencies and what the commit stores.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/band.h"
#include "core/program_state.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/roam_channel_editor.h"

namespace {

class RoamChannelEditorTest : public UhfBandEditorTest {
  protected:
    void SetUp() override {
        UhfBandEditorTest::SetUp();
        Put(0, "Taken", 431, 436);
        Put(1, "Roam Channel 1", 432, 437);
    }
    void Put(std::size_t index, const char* name, double rx, double tx, uint8_t cc = 1, uint8_t slot = 1) {
        Wander_Channel& channel = cp.RoamingChannelList[index];
        channel.Valid = 1;
        channel.WCName = name;
        channel.RX_Freq = rx;
        channel.TX_Freq = tx;
        channel.CC = cc;
        channel.Slot = slot;
    }

    RoamChannelEditor& Open(int32_t row) {
        OpenOn(ListKind::RoamingChannel, row);
        editor.Load();
        return editor;
    }
    void Type(const char* rx, const char* tx, const char* name) { editor.TextBox1 = {rx, tx, name}; }

    RoamChannelEditor editor{cp};
};

TEST_F(RoamChannelEditorTest, LoadShowsTheRecordOrAnEmptyOneWithAProposedName) {
    const struct {
        uint8_t cc, slot;
        int shownCc, shownSlot;
    } cases[] = {{0, 0, 0, 0}, {15, 2, 15, 2}, {16, 1, 16, 1}, {17, 3, 16, 2}, {255, 200, 16, 2}};  // past the lists: the nearest item
    for (const auto& c : cases) {
        Put(4, "Five", 430.0125, 435, c.cc, c.slot);
        Open(5);
        EXPECT_EQ(editor.TextBox1, (std::array<std::string, 3>{"430.01250", "435.00000", "Five"}));
        EXPECT_EQ(editor.colourCode, c.shownCc) << int{c.cc};
        EXPECT_EQ(editor.slot, c.shownSlot) << int{c.slot};
    }

    // An empty record shows no frequencies, "Any" in both lists and a name no present channel has.
    cp.RoamingChannelList[7] = {};
    cp.RoamingChannelList[7].RX_Freq = 440;
    Open(8);
    EXPECT_EQ(editor.TextBox1, (std::array<std::string, 3>{"", "", "Roam Channel 2"}));
    EXPECT_EQ(editor.colourCode, 16);
    EXPECT_EQ(editor.slot, 2);
    EXPECT_EQ(editor.Caption("Roaming Channel"), "Roaming Channel---8");
    Open(2);  // a present record shows its own name
    EXPECT_EQ(editor.TextBox1[2], "Roam Channel 1");
    EXPECT_EQ(Open(250).Steps(), (StepButtons{true, false}));
    EXPECT_EQ(Open(1).Steps(), (StepButtons{false, true}));
}

TEST_F(RoamChannelEditorTest, RefusalsComeInTheirOrderAndWriteNothing) {
    const struct {
        const char* rx;
        const char* tx;
        const char* name;
        int32_t key;
        int box;
    } cases[] = {
        {"", "", "Roam Channel", 99122, RoamChannelEditor::kRxBox},  // a name without frequencies
        {"4x0", "4x0", "Taken", 99122, RoamChannelEditor::kRxBox},
        {"430", "", "", 99123, RoamChannelEditor::kTxBox},
        {"430", "abc", "Taken", 99123, RoamChannelEditor::kTxBox},
        {"430", "430", "Taken", 99000, RoamChannelEditor::kNameBox},
        {"430", "430", "Fresh", 99124, -1},
        {"430.00001", "430.00002", "Fresh", 99124, -1},  // equal once snapped to 50 Hz
    };
    for (const int16_t allowSameName : {0, 1}) {
        AllowSameName = allowSameName;  // roaming channel names never repeat, whatever it says
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.rx) + "/" + c.tx + "/" + c.name);
            const Codeplug before = cp;
            host.messages.clear();
            Open(9);
            Type(c.rx, c.tx, c.name);
            const CommitResult result = editor.Commit(PendingAction::Ok);
            EXPECT_EQ(result.end, CommitEnd::Refused);
            EXPECT_EQ(result.refusal, (Refusal{c.key, c.box}));
            EXPECT_EQ(Messages(), std::vector<std::string>{GetLanguageText(c.key)});
            EXPECT_TRUE(cp == before);
        }
    }
    // An empty record opened and closed with OK as it was loaded stays empty.
    const Codeplug before = cp;
    host.messages.clear();
    Open(9);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(cp == before);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RoamChannelEditorTest, EqualFrequenciesAfterTheBandCheckShowTheFormattedTexts) {
    Put(4, "Five", 440, 0);
    Open(5);
    Type("500", "440.00001", "Five");  // 500 is outside the band: the stored 440 takes its place
    EXPECT_EQ(editor.Commit(PendingAction::Ok).refusal.messageKey, 99124);
    EXPECT_EQ(Messages(), (std::vector<std::string>{GetLanguageText(2001), GetLanguageText(99124)}));
    EXPECT_EQ(editor.TextBox1, (std::array<std::string, 3>{"440.00000", "440.00000", "Five"}));
    EXPECT_EQ(cp.RoamingChannelList[4].RX_Freq, 440);
}

TEST_F(RoamChannelEditorTest, TheCommitStoresBothFrequenciesHeldAgainstTheBand) {
    const struct {
        const char* rx;
        const char* tx;
        double storedRx, storedTx;
        double rx_, tx_;
        int warnings;
    } cases[] = {
        {"430.01234", "435", 0, 0, 430.01235, 435, 0},  // snapped to 50 Hz
        {"500", "435", 441, 0, 441, 435, 1},            // outside: the stored value
        {"500", "390", 0, 0, 480, 400, 2},              // outside, nothing stored: the nearest limit
        {"430", "1000", 0, 436, 430, 436, 1},           // the transmit frequency is held to the receive ranges
        // A stored value that is no number (as a file may hold) is no frequency to fall back on.
        {"500", "435", std::numeric_limits<double>::quiet_NaN(), 0, 480, 435, 1},
        {"430", "390", 0, -std::numeric_limits<double>::infinity(), 430, 400, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + "/" + c.tx);
        Put(4, "Five", c.storedRx, c.storedTx, 3, 0);
        host.messages.clear();
        Open(5);
        Type(c.rx, c.tx, "Five");
        editor.colourCode = 16;
        editor.slot = 2;
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        const Wander_Channel& stored = cp.RoamingChannelList[4];
        EXPECT_DOUBLE_EQ(stored.RX_Freq, c.rx_);
        EXPECT_DOUBLE_EQ(stored.TX_Freq, c.tx_);
        EXPECT_EQ(stored.CC, 16);
        EXPECT_EQ(stored.Slot, 2);
        EXPECT_EQ(host.messages.size(), static_cast<std::size_t>(c.warnings));
    }
}

TEST_F(RoamChannelEditorTest, ShownChoicesAreStoredAndNamesArePaddedWithBlanks) {
    Put(4, "Five", 430, 435, 17, 9);  // shown corrected: "Any" and either slot
    Open(5);
    editor.TextBox1[2] = "Sixteen chars ab";
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    const Wander_Channel& stored = cp.RoamingChannelList[4];
    // The choices the user left store what they showed.
    EXPECT_EQ(stored.CC, 16);
    EXPECT_EQ(stored.Slot, 2);
    EXPECT_EQ(stored.WCName.raw(), "Sixteen chars ab");
    EXPECT_EQ(RowOf(ListKind::RoamingChannel), 6);
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::RoamingChannel, 5}}));

    Open(5);
    editor.TextBox1[2] = "Five";
    editor.Commit(PendingAction::Ok);
    EXPECT_EQ(cp.RoamingChannelList[4].WCName.raw(), "Five            ");
}

TEST_F(RoamChannelEditorTest, BlankBoxesEmptyTheRecordAndABlankNameIsAnEmptyName) {
    Put(4, "Five", 430, 435, 3, 1);
    Wander_Channel emptied = cp.RoamingChannelList[4];
    emptied.Valid = 0;
    Open(5);
    Type("", " ", "   ");
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(cp.RoamingChannelList[4] == emptied);  // only Valid changes

    // With frequencies a blank name is stored as an empty one, and a second empty name is refused.
    Open(5);
    Type("430", "435", "  ");
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.RoamingChannelList[4].Valid, 1);
    EXPECT_EQ(cp.RoamingChannelList[4].WCName.text(), "");
    Open(6);
    Type("440", "445", "");
    EXPECT_EQ(editor.Commit(PendingAction::Ok).refusal, (Refusal{99000, RoamChannelEditor::kNameBox}));
    EXPECT_EQ(cp.RoamingChannelList[5].Valid, 0);
}

}  // namespace
