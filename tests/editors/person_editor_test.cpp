#include "editors/digital_lists/person_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_reset.h"
#include "core/record_access.h"
#include "editor_test_fixture.h"

namespace {

class PersonEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetRadioIds(cp);
        Put(0, 1001, "Base");
        Put(1, 1002, "Mobile");
    }

    void Put(std::size_t index, int32_t code, const char* name, int16_t cc = 0) {
        SelfCodeData& person = cp.RadioIdList[index];
        person.Valid = 1;
        person.Code = code;
        person.Name = std::string(name) + '\0';
        person.CC = cc;
    }

    PersonEditor& Open(int32_t row) {
        OpenOn(ListKind::RadioId, row);
        editor.Load();
        return editor;
    }

    PersonEditor editor{cp};
};

TEST_F(PersonEditorTest, LeavingTheNumberBoxNormalisesAndClamps) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"0", "1"},   {"99999999", "16776415"},
                 {"007", "7"}, {"16776415", "16776415"},
                 {"", ""},     {"12a", ""},
                 {"4.6", "5"}, {" 42 ", "42"}};
    Open(3);
    for (const auto& c : cases) {
        editor.numberText = c.typed;
        editor.LeaveNumberBox();
        EXPECT_EQ(editor.numberText, c.shown) << c.typed;
    }
}

TEST_F(PersonEditorTest, LoadShowsAPresentRecordAndEmptiesAnAbsentOne) {
    Put(2, 5555, "Relay", 7);
    Open(3);
    EXPECT_EQ(editor.numberText, "5555");
    EXPECT_EQ(editor.nameText, "Relay");
    EXPECT_EQ(editor.colourCode, 7);

    cp.RadioIdList[3].Code = 42;  // an absent record shows nothing, whatever it holds
    Open(4);
    EXPECT_EQ(editor.numberText, "");
    EXPECT_EQ(editor.nameText, "");
    EXPECT_EQ(editor.colourCode, 0);
    EXPECT_EQ(editor.Caption("Radio ID"), "Radio ID---4");
}

TEST_F(PersonEditorTest, RepeatedNumberThenNameAreRefused) {
    const struct {
        const char* number;
        const char* name;
        int16_t allowSameName;
        int32_t key;
        int box;
    } cases[] = {
        {"1001", "Fresh", 0, 99001, PersonEditor::kNumberBox},
        {"1001", "Base", 0, 99001, PersonEditor::kNumberBox},  // the number is asked first
        {"2000", "Base", 0, 99000, PersonEditor::kNameBox},
        {"2000", "Base", 1, 99000, PersonEditor::kNameBox},  // names of radio IDs never repeat
    };
    for (const auto& c : cases) {
        AllowSameName = c.allowSameName;
        Open(3);
        editor.numberText = c.number;
        editor.nameText = c.name;
        const Codeplug before = cp;
        const CommitResult result = editor.Commit(PendingAction::Ok);
        EXPECT_EQ(result.end, CommitEnd::Refused) << c.number << " " << c.name;
        EXPECT_EQ(result.refusal, (Refusal{c.key, c.box})) << c.number << " " << c.name;
        EXPECT_TRUE(cp == before);
    }
    EXPECT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.messages.front().text, "The ID is already used. Enter another ID.");
    EXPECT_EQ(host.messages.back().text, "The name is already used. Enter another name.");

    // Its own number and name are no repeat.
    Open(1);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
}

TEST_F(PersonEditorTest, ANewIdStoresTheProposedNameAndTakesTheChannels) {
    ResetRadioIds(cp);
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Own_ID = 9;
    Open(4);
    editor.numberText = "0077";
    editor.nameText = "   ";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);

    const SelfCodeData& person = cp.RadioIdList[3];
    EXPECT_EQ(person.Valid, 1);
    EXPECT_EQ(person.Code, 77);
    EXPECT_EQ(person.Name.text(), "Radio 1");
    EXPECT_EQ(person.Name.raw().substr(0, 8), std::string("Radio 1\0", 8));
    EXPECT_EQ(person.ID, 4);
    // The first radio ID to appear: every channel uses it now.
    EXPECT_EQ(cp.ChannelList[0].Own_ID, 3);

    // The next empty name is made free of the first.
    Open(5);
    editor.numberText = "78";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.RadioIdList[4].Name.text(), "Radio 2");
}

TEST_F(PersonEditorTest, EnteringAnEmptyNameBoxProposesAName) {
    Open(3);
    editor.EnterNameBox();
    EXPECT_EQ(editor.nameText, "Radio 1");
    editor.nameText = "Kept";
    editor.EnterNameBox();
    EXPECT_EQ(editor.nameText, "Kept");
    EXPECT_FALSE(IsPresent(cp.RadioIdList[2]));  // a proposal writes nothing
}

TEST_F(PersonEditorTest, AnEmptyNumberDeletesAndTheChannelsFollow) {
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Own_ID = 1;  // radio ID 2
    cp.ChannelList[1].Valid = 1;
    cp.ChannelList[1].Own_ID = 0;
    Open(2);
    editor.numberText = "";
    editor.nameText = "Base";  // whatever the name box holds: no check, no refusal
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);

    const SelfCodeData& person = cp.RadioIdList[1];
    EXPECT_EQ(person.Valid, 0);
    EXPECT_EQ(person.Code, 1002);  // the other fields keep their values
    EXPECT_EQ(person.Name.text(), "Mobile");
    EXPECT_EQ(cp.ChannelList[0].Own_ID, 0);
    EXPECT_EQ(cp.ChannelList[1].Own_ID, 0);
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});
}

// A colour code outside 0 to 15 is shown and stored as the nearest of them; the user's pick is stored.
TEST_F(PersonEditorTest, ColourCodeKeptOrBroughtIntoRange) {
    for (const auto& [stored, shown] : {std::pair{7, 7}, std::pair{20, 15}, std::pair{-1, 0}, std::pair{15, 15}}) {
        cp.RadioIdList[0].CC = static_cast<int16_t>(stored);
        Open(1);
        EXPECT_EQ(editor.colourCode, shown);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_EQ(cp.RadioIdList[0].CC, shown);
        Open(1);
        editor.colourCode = 3;
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_EQ(cp.RadioIdList[0].CC, 3) << stored;
    }
}

TEST_F(PersonEditorTest, TheCommitAppliesTheNumberLeaveRuleAndStepsOn) {
    Open(3);
    editor.numberText = "0";
    editor.nameText = "Third";
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(cp.RadioIdList[2].Code, 1);
    EXPECT_EQ(RowOf(ListKind::RadioId), 4);
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::RadioId, 3}}));
    EXPECT_EQ(editor.numberText, "");  // record 4 is empty
}

}  // namespace
