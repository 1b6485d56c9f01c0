// The 5-Tone code list: how records show in the grid, how edited cells and the self ID reach them.

#include <string>
#include <vector>

#include "five_tone_fixture.h"
#include "signalling/five_tone/code_list.h"
#include "signalling/five_tone/five_tone_session.h"

namespace {

class CodeListTest : public FiveToneTest {
  protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        Stored().UncodeTones = "12345";
        Stored().UncodeToneCount = 5;
    }

    static void SetCode(Tone5Infomation& code, const std::string& tones, int count = -1) {
        code.Valid = 1;
        code.Tones = tones;
        code.ToneCount = static_cast<uint8_t>(count < 0 ? tones.size() : static_cast<std::size_t>(count));
    }

    FiveToneSession session{cp};
};

TEST(Mid5ToneNoETest, RepeatTonesTakeTheCharacterBeforeThemInTheText) {
    const std::vector<std::tuple<std::string, int, int, std::string>> cases = {
        {"12E4", 1, 4, "1224"}, {"1EE", 1, 3, "11E"}, {"123", 2, 5, "23"},  {"E23", 1, 3, "E23"},
        {"123", 1, 0, ""},      {"123", 1, -2, ""},   {"1E345", 0, 2, "1"}, {"E11E345E", 3, 5, "11345"},
    };
    for (const auto& [text, start, length, expected] : cases) {
        EXPECT_EQ(Mid5ToneNoE(text, start, length), expected) << text << " " << start << " " << length;
    }
}

struct RowCase {
    const char* what;
    std::string tones;
    int count;
    std::string kind;
    std::string code;
};

TEST_F(CodeListTest, EachRowShowsItsKindAndCode) {
    const std::string spaces(8, ' ');
    const std::vector<RowCase> cases = {
        {"ordinary", "1E2E3", 5, "", "1E2E3"},
        {"filled with repeat tones", "12345", 7, "", "12345EE"},
        {"cut to the count", "12345", 3, "", "123"},
        {"short text message", "E1E2345", 7, "", "E1E2345"},
        {"empty text message", "E1E2345E", 8, "O60073", "12345" + spaces + "O60084"},
        {"text message", "E11E345E4142", 12, "O60073", "11345" + spaces + "O60084AB"},
        {"bad pair and odd tail", "E1E2345E41ZZ424", 15, "O60073", "12345" + spaces + "O60084AB"},
        {"E2 is ordinary", "E212345", 7, "", "E212345"},
        {"PTT-ID", "E612345", 7, "PTTID", ""},
        {"own ID by token", "67890SelfID", 11, "ANI", "67890"},
        {"own ID by token with separator", "67890ASelfID", 12, "ANI", "67890A"},
        {"own ID with separator", "67890A12345", 11, "ANI", "67890A"},
        {"own ID", "6789012345", 10, "ANI", "67890"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        SetCode(Stored().Codes[static_cast<int>(i) + 1], cases[i].tones, cases[i].count);
    session.Load();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(session.codes.Cell(row, kKindColumn), cases[i].kind) << cases[i].what;
        EXPECT_EQ(session.codes.Cell(row, kCodeColumn), cases[i].code) << cases[i].what;
        EXPECT_EQ(session.codes.Cell(row, 0), std::to_string(row));
    }
}

TEST_F(CodeListTest, OutOfRangeFieldsAreCorrectedWhenShown) {
    SetCode(Stored().Codes[1], "123");
    Stored().Codes[1].ToneLong = 20;
    Stored().Codes[1].ToneShow = "Name";
    SetCode(Stored().Codes[2], "123");
    Stored().Codes[2].ToneLong = 120;
    Stored().Codes[2].ToneSet = 16;
    SetCode(Stored().Codes[3], "123", 50);
    Stored().Codes[3].ToneSet = 15;
    Stored().Codes[4].ToneShow = "Unused";  // not in use
    Stored().PttIdBegin.ToneCount = 50;
    Stored().PttIdBegin.ToneSet = 16;
    session.Load();
    const auto row = [this](int n) {
        std::vector<std::string> cells;
        for (int column = 1; column < kCodeColumns; ++column) cells.push_back(session.codes.Cell(n, column));
        return cells;
    };
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "123", "ZVEI1", "70", "Name"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "123", "ZVEI1", "70", ""}));
    // A code counting more digits than its place holds shows the digits it has, as OK stores them.
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "123", "User", "70", ""}));
    EXPECT_EQ(row(4), (std::vector<std::string>{"", "", "ZVEI1", "70", ""}));
    EXPECT_EQ(Tone5Edit.Codes[1].ToneLong, 70);
    EXPECT_EQ(Tone5Edit.Codes[2].ToneSet, 0);
    EXPECT_EQ(Tone5Edit.Codes[3].ToneCount, 3);
    EXPECT_EQ(Tone5Edit.PttIdBegin.ToneCount, 0);
    EXPECT_EQ(Tone5Edit.PttIdBegin.ToneSet, 0);
}

TEST_F(CodeListTest, ACommittedCodeCellStoresTheStoredFormItsCountAndValid) {
    const std::vector<std::tuple<std::string, std::string, int, int>> cases = {
        {"11223", "1E2E3", 5, 1},
        {"11111", "1E1E1", 5, 1},
        {"A", "A", 1, 1},
        {"", "", 0, 0},
    };
    session.Load();
    for (const auto& [typed, stored, count, valid] : cases) {
        ASSERT_TRUE(session.EnterCell(9, kCodeColumn));
        session.editorValue = typed;
        ASSERT_TRUE(session.EnterCell(10, kCodeColumn));
        EXPECT_EQ(Tone5Edit.Codes[9].Tones.text(), stored) << typed;
        EXPECT_EQ(Tone5Edit.Codes[9].ToneCount, count) << typed;
        EXPECT_EQ(Tone5Edit.Codes[9].Valid, valid) << typed;
        EXPECT_EQ(session.codes.Cell(9, kCodeColumn), stored) << typed;
    }
}

TEST_F(CodeListTest, TheCellEditorsOpenWhereACellMayBeEditedAndCommitOnceOnEveryWayOut) {
    SetCode(Stored().Codes[1], "12345");
    SetCode(Stored().Codes[2], "E612345");
    SetCode(Stored().Codes[3], "67890SelfID");
    Stored().Codes[3].ToneShow = "Ani";
    session.Load();

    // A row without a code opens no standard, period or name editor; a PTT-ID call does.
    EXPECT_TRUE(session.EnterCell(5, kStandardColumn));
    EXPECT_EQ(session.openEditor, 0);
    EXPECT_TRUE(session.EnterCell(2, kStandardColumn));
    EXPECT_EQ(session.openEditor, kStandardColumn);
    // The code of a special code is not edited in place.
    EXPECT_FALSE(session.EnterCell(3, kCodeColumn));
    EXPECT_EQ(session.CurTone5Row, 2);

    // Opening the standard editor selects the cell's standard without proposing its period.
    Tone5Edit.Codes[1].ToneLong = 55;
    session.codes.SetCell(1, kPeriodColumn, "55");
    ASSERT_TRUE(session.EnterCell(1, kStandardColumn));
    EXPECT_EQ(session.editorValue, "ZVEI1");
    EXPECT_EQ(session.codes.Cell(1, kPeriodColumn), "55");
    // A pick does; Escape takes it back with its period and tone table.
    const std::string table = session.toneTable;
    session.PickCellStandard(14);
    EXPECT_EQ(session.codes.Cell(1, kPeriodColumn), "33");
    EXPECT_EQ(Tone5Edit.Codes[1].ToneLong, 33);
    EXPECT_EQ(session.toneTable.substr(0, 3), "EIA");
    session.DropCellEditor();
    EXPECT_EQ(session.openEditor, 0);
    EXPECT_EQ(session.codes.Cell(1, kPeriodColumn), "55");
    EXPECT_EQ(Tone5Edit.Codes[1].ToneLong, 55);
    EXPECT_EQ(session.toneTable, table);
    ASSERT_TRUE(session.EnterCell(1, kStandardColumn));
    session.PickCellStandard(14);
    // A commit for another cell takes nothing from this editor.
    session.CommitCell(2, kStandardColumn);
    EXPECT_EQ(session.openEditor, kStandardColumn);
    EXPECT_NE(Tone5Edit.Codes[2].ToneSet, 14);
    session.CommitCell(1, kStandardColumn);
    EXPECT_EQ(Tone5Edit.Codes[1].ToneSet, 14);
    EXPECT_EQ(session.openEditor, 0);
    EXPECT_EQ(session.CurTone5Row, 1);
    // Once committed by the scroll, nothing is committed again.
    Tone5Edit.Codes[1].ToneSet = 3;
    session.CommitCell(1, kStandardColumn);
    EXPECT_EQ(Tone5Edit.Codes[1].ToneSet, 3);

    ASSERT_TRUE(session.EnterCell(3, kNameColumn));
    session.editorValue = "Name7";
    session.CommitCodeEditor();  // only the code editor
    EXPECT_EQ(Tone5Edit.Codes[3].ToneShow.text(), "Ani");
    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    EXPECT_EQ(Stored().Codes[3].ToneShow.text(), "Name7");
    // The name edited, the code left alone keeps its stored tones.
    EXPECT_EQ(Stored().Codes[3].Tones.text(), "67890SelfID");
    EXPECT_EQ(Stored().Codes[3].ToneCount, 11);
}

TEST_F(CodeListTest, ASpecialCodeIsResetOnlyWhenTheUserSaysOk) {
    SetCode(Stored().Codes[4], "E612345");
    Stored().Codes[4].ToneSet = 6;
    Stored().Codes[4].ToneShow = "Keep";
    session.Load();
    EXPECT_FALSE(session.ResetSpecialCode(4, kStandardColumn));
    EXPECT_FALSE(session.ResetSpecialCode(5, kCodeColumn));
    EXPECT_TRUE(host.messages.empty());

    host.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_FALSE(session.ResetSpecialCode(4, kCodeColumn));
    EXPECT_EQ(session.codes.Cell(4, kKindColumn), "PTTID");
    EXPECT_EQ(Tone5Edit.Codes[4].Tones.text(), "E612345");

    host.QueueAnswer(MsgAnswer::Ok);
    EXPECT_TRUE(session.ResetSpecialCode(4, kCodeColumn));
    EXPECT_EQ(host.messages.back().text, "Reset the special call?");
    EXPECT_EQ(session.codes.Cell(4, kKindColumn), "");
    EXPECT_EQ(session.openEditor, kCodeColumn);
    EXPECT_EQ(session.editorValue, "");
    const Tone5Infomation& code = Tone5Edit.Codes[4];
    EXPECT_EQ(code.ToneCount, 0);
    EXPECT_EQ(code.Tones.text(), "");
    EXPECT_EQ(code.Valid, 1);
    EXPECT_EQ(code.ToneSet, 6);
    EXPECT_EQ(code.ToneShow.text(), "Keep");
}

TEST_F(CodeListTest, ANewSelfIdRewritesEveryCodeThatCarriesTheOldOne) {
    SetCode(Stored().Codes[1], "67890SelfID");
    SetCode(Stored().Codes[2], "6789012345");
    SetCode(Stored().Codes[3], "E212345");
    SetCode(Stored().Codes[4], "E612345");
    SetCode(Stored().Codes[5], "67890A12345");
    SetCode(Stored().Codes[6], "1E2E3");
    SetCode(Stored().PttIdBegin, "E612345");
    SetCode(Stored().PttIdEnd, "6789012345");
    session.Load();

    session.general.selfId = "5432";
    EXPECT_EQ(session.LeaveSelfId(), SelfIdLeave::Refused);
    const Tone5Data before = Tone5Edit;
    EXPECT_EQ(Tone5Edit, before);

    session.general.selfId = "54321";
    ASSERT_EQ(session.LeaveSelfId(), SelfIdLeave::Committed);
    EXPECT_EQ(session.codes.pttIdCode[0], "E654321");
    EXPECT_EQ(session.codes.pttIdCode[1], "6789054321");
    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    const auto tones = [](const Tone5Infomation& code) { return code.Tones.text(); };
    EXPECT_EQ(tones(Stored().Codes[1]), "6789054321");
    EXPECT_EQ(tones(Stored().Codes[2]), "6789054321");
    EXPECT_EQ(tones(Stored().Codes[3]), "E254321");
    EXPECT_EQ(tones(Stored().Codes[4]), "E654321");
    EXPECT_EQ(tones(Stored().Codes[5]), "67890A54321");
    EXPECT_EQ(tones(Stored().Codes[6]), "1E2E3");
    EXPECT_EQ(Stored().Codes[1].ToneCount, 10);
    EXPECT_EQ(tones(Stored().PttIdBegin), "E654321");
    EXPECT_EQ(tones(Stored().PttIdEnd), "6789054321");
}

TEST_F(CodeListTest, ALongPttIdCodeAndAUserStandardRowSurviveOpenAndOk) {
    const std::string code = "E1E2345E4142434445464748494A303132333435";
    ASSERT_EQ(code.size(), 40u);
    SetCode(Stored().PttIdEnd, code);
    Stored().PttIdEnd.ToneSet = 15;
    Stored().PttIdEnd.ToneLong = 45;
    SetCode(Stored().Codes[7], "1E2E3");
    Stored().Codes[7].ToneSet = 15;
    Stored().Codes[7].ToneLong = 80;
    Stored().Codes[7].ToneShow = "Seven";
    const Tone5Data before = Stored();
    session.Load();
    EXPECT_EQ(session.codes.pttIdCode[1], code);
    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    EXPECT_EQ(Stored().PttIdEnd, before.PttIdEnd);
    EXPECT_EQ(Stored().Codes[7], before.Codes[7]);
}

}  // namespace
