#include "editors/editor_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor_test_fixture.h"

namespace {

TEST(EditorFrame, StepButtonsAndCaptionsOfEveryEditedList) {
    const struct {
        ListKind kind;
        int32_t last;
        const char* firstNumber;
        const char* lastNumber;
    } lists[] = {
        {ListKind::Channel, 256, "001", "256"},
        {ListKind::RadioId, 250, "1", "250"},
        {ListKind::Zone, 16, "1", "16"},
        {ListKind::ScanList, 16, "1", "16"},
        {ListKind::AddressBook, 128, "1", "128"},
        {ListKind::Contact, 1000, "1", "1000"},
        {ListKind::RoamingZone, 64, "1", "64"},
        {ListKind::RoamingChannel, 250, "1", "250"},
        {ListKind::GpsZone, 16, "1", "16"},
        {ListKind::PrefabSms, 100, "1", "100"},
        {ListKind::GroupCall, 250, "1", "250"},
        {ListKind::EncryptCode, 32, "1", "32"},
        {ListKind::RepeaterOffset, 250, "1", "250"},
        {ListKind::AesKey, 255, "1", "255"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(static_cast<int>(list.kind));
        EXPECT_EQ(LastRecordNumber(list.kind), list.last);
        EXPECT_EQ(GetStepButtons(list.kind, 1), (StepButtons{false, true}));
        EXPECT_EQ(GetStepButtons(list.kind, 2), (StepButtons{true, true}));
        EXPECT_EQ(GetStepButtons(list.kind, list.last - 1), (StepButtons{true, true}));
        EXPECT_EQ(GetStepButtons(list.kind, list.last), (StepButtons{true, false}));
        EXPECT_EQ(EditorCaption("Edit", list.kind, 1, 0), std::string("Edit---") + list.firstNumber);
        EXPECT_EQ(EditorCaption("Edit", list.kind, list.last, 0), std::string("Edit---") + list.lastNumber);
        EXPECT_TRUE(IsEditorRow(list.kind, 1));
        EXPECT_TRUE(IsEditorRow(list.kind, list.last));
        EXPECT_FALSE(IsEditorRow(list.kind, 0));
        EXPECT_FALSE(IsEditorRow(list.kind, list.last + 1));
    }
    // A sub-list adds 20000 per index; lists without editor open none.
    EXPECT_EQ(EditorCaption("Contact", ListKind::Contact, 7, 2), "Contact---40007");
    EXPECT_EQ(LastRecordNumber(ListKind::Recording), 0);
    EXPECT_FALSE(IsEditorRow(ListKind::Unused17, 1));
}

// An editor of the encryption-code list whose check refuses while `refuse` is set; it logs the
// frame's calls.
class LoggingEditor : public WorkingCopyModel<EMG_Code, kEncryptCodeCapacity> {
  public:
    explicit LoggingEditor(Codeplug& cp) : WorkingCopyModel(cp, ListKind::EncryptCode, &Codeplug::EncryptCodeList) {}

    int32_t typed = 0;  // the control's value
    bool refuse = false;
    std::vector<std::string> calls;

  protected:
    void LoadCopy() override {
        typed = edit.Code_N;
        calls.push_back("load " + std::to_string(Row()));
    }
    void ApplyLeaveRules() override { calls.push_back("leave"); }
    std::optional<Refusal> CheckRecord() override {
        calls.push_back("check");
        return refuse ? std::optional<Refusal>(Refusal{99000, 1}) : std::nullopt;
    }
    void TakeControls() override {
        calls.push_back("write");
        edit.Code_N = typed;
    }
    void MaintainReferences() override { calls.push_back("maintain"); }
};

class Pipeline : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (std::size_t i = 0; i < cp.EncryptCodeList.size(); ++i) cp.EncryptCodeList[i] = {int32_t(i + 1), 0};
        OpenOn(ListKind::EncryptCode, 5);
        editor.Load();
        editor.calls.clear();
    }

    LoggingEditor editor{cp};
};

TEST_F(Pipeline, ARefusedNextWritesNothingAndStays) {
    editor.typed = 0x1234;
    editor.refuse = true;
    const Codeplug before = cp;

    const CommitResult result = editor.Commit(PendingAction::Next);

    EXPECT_EQ(result.end, CommitEnd::Refused);
    EXPECT_EQ(result.refusal, (Refusal{99000, 1}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The name is already used. Enter another name."});
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"leave", "check"}));
    EXPECT_TRUE(host.refreshedRows.empty());
    EXPECT_EQ(RowOf(ListKind::EncryptCode), 5);
    EXPECT_TRUE(cp == before);
    EXPECT_EQ(editor.typed, 0x1234);  // the user's input stays on screen
}

TEST_F(Pipeline, ACommitWithoutAnEditWritesNothingAndMaintainsNothing) {
    const Codeplug before = cp;
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Next}) {
        editor.calls.clear();
        EXPECT_NE(editor.Commit(action).end, CommitEnd::Refused);
        EXPECT_TRUE(cp == before);
        EXPECT_EQ(std::count(editor.calls.begin(), editor.calls.end(), "maintain"), 0);
        OpenOn(ListKind::EncryptCode, 5);
        editor.Load();
    }
}

TEST_F(Pipeline, NextWritesRedrawsTheRowLeftMovesAndLoads) {
    editor.typed = 0x1234;
    const CommitResult result = editor.Commit(PendingAction::Next);

    EXPECT_EQ(result.end, CommitEnd::Moved);
    // Each load ends with the loaded window's record form, written once and undone; the record is not
    // loaded again.
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"leave", "check", "write", "maintain", "load 6", "leave",
                                                      "check", "write"}));
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::EncryptCode, 5}}));
    EXPECT_EQ(RowOf(ListKind::EncryptCode), 6);
    EXPECT_EQ(cp.EncryptCodeList[4].Code_N, 0x1234);
    EXPECT_EQ(editor.typed, 6);  // record 6 is on screen

    // The user changes record 6 and cancels: only record 5 was written.
    editor.typed = 0x4321;
    EXPECT_EQ(cp.EncryptCodeList[5].Code_N, 6);

    editor.calls.clear();
    EXPECT_EQ(editor.Commit(PendingAction::Previous).end, CommitEnd::Moved);
    EXPECT_EQ(std::count(editor.calls.begin(), editor.calls.end(), "load 5"), 1);
    EXPECT_EQ(host.refreshedRows.back(), (std::pair<ListKind, int32_t>{ListKind::EncryptCode, 6}));
    EXPECT_EQ(cp.EncryptCodeList[5].Code_N, 0x4321);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Pipeline, OkWritesAndLeavesTheRedrawToTheMainWindow) {
    editor.typed = 77;
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"leave", "check", "write", "maintain"}));
    EXPECT_TRUE(host.refreshedRows.empty());
    EXPECT_EQ(RowOf(ListKind::EncryptCode), 5);
    EXPECT_EQ(cp.EncryptCodeList[4].Code_N, 77);
}

TEST_F(Pipeline, NoStepBeyondTheList) {
    for (const auto& [row, action] : {std::pair{1, PendingAction::Previous}, std::pair{32, PendingAction::Next}}) {
        OpenOn(ListKind::EncryptCode, row);
        editor.Load();
        editor.calls.clear();
        editor.typed = 99;
        EXPECT_EQ(editor.Commit(action).end, CommitEnd::Ignored);
        EXPECT_TRUE(editor.calls.empty());
        EXPECT_EQ(RowOf(ListKind::EncryptCode), row);
        EXPECT_EQ(cp.EncryptCodeList[static_cast<std::size_t>(row - 1)].Code_N, row);
    }
    EXPECT_TRUE(host.refreshedRows.empty());
}

TEST_F(Pipeline, ARowOutsideTheListIsNeitherReadNorWritten) {
    const Codeplug before = cp;
    for (const int32_t row : {0, -1, 33}) {
        SCOPED_TRACE(row);
        OpenOn(ListKind::EncryptCode, row);
        editor.Load();
        for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
            EXPECT_EQ(editor.Commit(action).end, CommitEnd::Ignored);
        }
        EXPECT_TRUE(editor.calls.empty());
        EXPECT_EQ(RowOf(ListKind::EncryptCode), row);
    }
    EXPECT_TRUE(cp == before);
    EXPECT_TRUE(host.refreshedRows.empty());
}

TEST_F(Pipeline, ThePendingActionCanChangeBeforeTheCommit) {
    // A commit timer: OK, then Next before the tick; the commit runs once, as Next.
    editor.SetPendingAction(PendingAction::Ok);
    editor.SetPendingAction(PendingAction::Next);
    EXPECT_EQ(editor.Commit().end, CommitEnd::Moved);
    EXPECT_EQ(RowOf(ListKind::EncryptCode), 6);
    EXPECT_EQ(host.refreshedRows.size(), 1u);
}

}  // namespace
