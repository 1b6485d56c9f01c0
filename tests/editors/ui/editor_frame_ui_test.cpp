// The dialog base of the record editors, through a probe editor of one box over the encryption codes.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "editors/ui/editor_frame_ui.h"
#include "main_window/main_window_fixture.h"
#include "support/scripted_ui_host.h"
#include "support/qt_wait.h"

namespace {

// Its box holds the normal code in decimal; its leave rule, which the model's commit does not apply,
// doubles a typed value.
class ProbeModel : public WorkingCopyModel<EMG_Code, kEncryptCodeCapacity> {
  public:
    explicit ProbeModel(Codeplug& cp) : WorkingCopyModel(cp, ListKind::EncryptCode, &Codeplug::EncryptCodeList) {}
    std::string text;
    int commits = 0;

  protected:
    // Every commit writes, so that each one counts.
    std::unique_ptr<EditedRecord> Edited() override { return nullptr; }
    void LoadCopy() override { text = std::to_string(edit.Code_N); }
    void TakeControls() override {
        ++commits;
        edit.Code_N = std::stoi(text.empty() ? "0" : text);
    }
};

class ProbeDialog : public RecordEditorDialog {
  public:
    explicit ProbeDialog(BoxRule rule = {.keys = kDigitKeys, .maxLength = 4}, int timer = 0)
        : RecordEditorDialog(21600), box(new QLineEdit(this)), model(CurrentCodeplug) {
        AddField("Label1_0", 21610, box, "Text1_0");
        other = new QLineEdit(this);
        AddField("Label1_1", 21611, other, "Text1_1");
        rule.changed = [this](const QString& text) { model.text = text.toStdString(); };
        rule.leave = [this] {
            ++leaves;
            if (!model.text.empty()) model.text = std::to_string(std::stoi(model.text) * 2);
            box->setText(FromUtf8(model.text));
        };
        rule.enter = [this] { ++enters; };
        SetBoxRule(box, std::move(rule));
        SetBoxRule(other, {});
        if (timer > 0) UseCommitTimer(timer);
        SetTabChain({box, other});
        Open(model, box);
    }

    QLineEdit* box;
    QLineEdit* other;
    ProbeModel model;
    int leaves = 0;
    int enters = 0;

  protected:
    void ShowRecord() override { box->setText(FromUtf8(model.text)); }
};

class EditorFrameUi : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CurListKind = ListKind::EncryptCode;
        CurListRow[16] = 2;
    }

    static void Show(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    ScriptedUiHost host;
};

TEST_F(EditorFrameUi, ButtonsCaptionsAndTheFirstFocus) {
    ProbeDialog dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Encryption Code---2");
    EXPECT_EQ(dialog.CommandOK->text(), "OK");
    EXPECT_EQ(dialog.CommandCancel->text(), "Cancel");
    EXPECT_EQ(dialog.Command_Prev->text(), "&Previous");
    EXPECT_EQ(dialog.Command_Next->text(), "&Next");
    EXPECT_TRUE(dialog.Command_Prev->isEnabled());
    EXPECT_TRUE(dialog.Command_Next->isEnabled());
    EXPECT_TRUE(dialog.box->hasFocus());
    EXPECT_EQ(dialog.enters, 1);  // opening counts as entering the first box
    EXPECT_EQ(dialog.box->selectedText(), QString("65535"));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) EXPECT_FALSE(button->autoDefault());
}

TEST_F(EditorFrameUi, KeysTypedLengthAndReturn) {
    ProbeDialog dialog;
    Show(dialog);
    dialog.box->clear();
    QTest::keyClicks(dialog.box, "1a2-b3");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(dialog.box, &accented);
    QTest::keyClicks(dialog.box, "4 5");
    EXPECT_EQ(dialog.box->text(), "1234");  // digits only, at most 4 typed
    EXPECT_EQ(dialog.model.text, "1234");
    QTest::keyClick(dialog.box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(dialog.box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(dialog.box->text(), "1234");
    EXPECT_FALSE(dialog.box->acceptDrops());

    // Return moves on (the leave rule runs), and never presses a button.
    QTest::keyClick(dialog.box, Qt::Key_Return);
    EXPECT_TRUE(dialog.other->hasFocus());
    EXPECT_EQ(dialog.leaves, 1);
    EXPECT_EQ(dialog.box->text(), "2468");
    QTest::keyClick(dialog.other, Qt::Key_Return);  // a box without key rule: nothing happens
    QTest::keyClick(dialog.other, Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CurrentCodeplug.EncryptCodeList[1].Code_N, 0xFFFF);
}

TEST_F(EditorFrameUi, ALoadedTextLongerThanTheTypedLimitIsShownWhole) {
    CurrentCodeplug.EncryptCodeList[1].Code_N = 65535;
    ProbeDialog dialog;
    Show(dialog);
    EXPECT_EQ(dialog.box->text(), "65535");
    dialog.box->setCursorPosition(5);
    QTest::keyClick(dialog.box, Qt::Key_8);
    EXPECT_EQ(dialog.box->text(), "65535");
}

TEST_F(EditorFrameUi, TheByteRuleCutsWhatTheUserTyped) {
    ProbeDialog dialog({.keys = kPlainKeys, .maxBytes = 4});
    Show(dialog);
    dialog.box->clear();
    QTest::keyClicks(dialog.box, " 12");
    EXPECT_EQ(dialog.box->text(), " 12");  // within the limit, blanks stay
    QTest::keyClicks(dialog.box, "345");
    EXPECT_EQ(dialog.box->text(), "1234");
    EXPECT_EQ(dialog.model.text, "1234");
}

TEST_F(EditorFrameUi, OkFirstRunsTheFocusedBoxLeaveRule) {
    ProbeDialog dialog;
    Show(dialog);
    dialog.box->clear();
    QTest::keyClicks(dialog.box, "21");
    dialog.CommandOK->click();  // as a shortcut does: the focus stays in the box
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentCodeplug.EncryptCodeList[1].Code_N, 42);
    EXPECT_EQ(dialog.leaves, 1);
}

TEST_F(EditorFrameUi, NextMovesInPlaceAndCancelKeepsWhatWasCommitted) {
    ProbeDialog dialog;
    Show(dialog);
    dialog.box->clear();
    QTest::keyClicks(dialog.box, "5");
    dialog.Command_Next->click();
    EXPECT_EQ(CurrentCodeplug.EncryptCodeList[1].Code_N, 10);
    EXPECT_EQ(CurListRow[16], 3);
    EXPECT_EQ(dialog.windowTitle(), "Encryption Code---3");
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::EncryptCode, 2}}));
    EXPECT_TRUE(dialog.isVisible());

    dialog.box->setFocus();
    dialog.box->selectAll();
    QTest::keyClicks(dialog.box, "7");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(CurrentCodeplug.EncryptCodeList[2].Code_N, 0xFFFF);
    EXPECT_EQ(dialog.model.commits, 1);
}

TEST_F(EditorFrameUi, StepButtonsFollowTheBounds) {
    for (const auto& [row, previous, next] : {std::tuple{1, false, true}, std::tuple{32, true, false}}) {
        CurListRow[16] = row;
        ProbeDialog dialog;
        EXPECT_EQ(dialog.Command_Prev->isEnabled(), previous) << row;
        EXPECT_EQ(dialog.Command_Next->isEnabled(), next) << row;
    }
}

TEST_F(EditorFrameUi, ACommitTimerCommitsOnceWithTheLastAction) {
    ProbeDialog dialog({.keys = kDigitKeys}, 200);
    Show(dialog);
    auto* timer = dialog.findChild<QTimer*>("Timer_OK");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    dialog.CommandOK->click();
    dialog.Command_Next->click();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(dialog.model.commits, 0);
    WAIT_EQ(dialog.model.commits, 1);
    EXPECT_EQ(CurListRow[16], 3);  // Next, the last one clicked
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(timer->isActive());
}

// A settings page: OK and Cancel only; OK runs the focused box's leave rule, then the page's Apply.
class ProbePage : public EditorPage {
  public:
    ProbePage() : box(new QLineEdit(this)) {
        AddField("Label1_0", 21801, box, "Text1_0");
        SetBoxRule(box, {.keys = kFrequencyKeys, .leave = [this] { box->setText(box->text() + "!"); }});
        SetTabChain({box});
        LoadLanguage();
    }
    QLineEdit* box;
    bool accept = false;
    QString applied;

  protected:
    bool Apply() override {
        applied = box->text();
        return accept;
    }
};

TEST_F(EditorFrameUi, APageHasNoStepButtonsAndClosesWhenItsApplyAgrees) {
    ProbePage page;
    Show(page);
    EXPECT_EQ(page.findChild<QPushButton*>("Command_Prev"), nullptr);
    EXPECT_EQ(page.findChild<QPushButton*>("Command_Next"), nullptr);
    EXPECT_EQ(page.findChild<QLabel*>("Label1_0")->text(), "Offset (MHz)");
    page.box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(page.box, "1.5");
    QTest::keyClick(page.box, Qt::Key_Return);  // moves on to OK, presses nothing
    EXPECT_EQ(page.box->text(), "1.5!");
    EXPECT_TRUE(page.isVisible());
    page.box->setFocus(Qt::TabFocusReason);
    page.CommandOK->click();
    EXPECT_EQ(page.applied, "1.5!!");
    EXPECT_TRUE(page.isVisible());
    page.accept = true;
    page.CommandOK->click();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.result(), QDialog::Accepted);
}

}  // namespace
