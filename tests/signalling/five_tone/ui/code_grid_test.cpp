// The 5-Tone editor's code grid: its cell editors, their Enter moves, the scroll and reset, and the
// PTT-ID code boxes.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "main_window/main_window_fixture.h"
#include "signalling/five_tone/five_tone_session.h"
#include "signalling/five_tone/ui/frm_5tone.h"
#include "support/scripted_ui_host.h"

namespace {

class CodeGridTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The 5-Tone record as a reset leaves it, whatever an earlier test left in it.
        Tone5() = Tone5Data{};
        InitFiveToneDefault(CurrentCodeplug);
        Tone5().UncodeTones = "12345";
        Tone5().UncodeToneCount = 5;
    }

    static Tone5Data& Tone5() { return CurrentCodeplug.RadioSet.Tone5; }
    static void SetCode(Tone5Infomation& code, const std::string& tones) {
        code.Valid = 1;
        code.Tones = tones;
        code.ToneCount = static_cast<uint8_t>(tones.size());
    }

    void OpenEditor() {
        dialog = std::make_unique<Frm5Tone>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        grid = dialog->MSHFlexGrid1;
    }
    template <class T>
    T* Find(const char* name) const {
        auto* control = dialog->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // As a click does: the grid takes the focus, then its current cell moves.
    void Enter(int row, int column) {
        grid->setFocus(Qt::MouseFocusReason);
        grid->setCurrentCell(row - 1, column);
    }
    int CurrentRow() const { return grid->currentRow() + 1; }
    QString Cell(int row, int column) const { return grid->item(row - 1, column)->text(); }

    ScriptedUiHost host;
    std::unique_ptr<Frm5Tone> dialog;
    QTableWidget* grid = nullptr;
};

TEST_F(CodeGridTest, EnterMovesBetweenCellsAndStaysOnTheLastRow) {
    SetCode(Tone5().Codes[100], "123");
    SetCode(Tone5().Codes[5], "456");
    OpenEditor();

    // The empty code editor of row 100 is committed and stays open there.
    Enter(100, 2);
    ASSERT_TRUE(dialog->Text3->isVisible());
    dialog->Text3->selectAll();
    QTest::keyClick(dialog->Text3, Qt::Key_Backspace);
    QTest::keyClick(dialog->Text3, Qt::Key_Return);
    EXPECT_EQ(CurrentRow(), 100);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_TRUE(dialog->Text3->isVisible());
    EXPECT_EQ(Tone5Edit.Codes[100].Valid, 0);

    // A typed code goes on to the standard, the standard to the period, the period to the next code.
    Enter(5, 2);
    QTest::keyClicks(dialog->Text3, "1aAg3G");
    EXPECT_EQ(dialog->Text3->text(), "1AA3");
    QTest::keyClick(dialog->Text3, Qt::Key_Return);
    EXPECT_EQ(Cell(5, 2), "1AE3");
    EXPECT_TRUE(dialog->Combo2->isVisible());
    QTest::keyClick(dialog->Combo2, Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 4);
    ASSERT_TRUE(dialog->Combo3->isVisible());
    QTest::keyClick(dialog->Combo3, Qt::Key_Return);
    EXPECT_EQ(CurrentRow(), 6);
    EXPECT_EQ(grid->currentColumn(), 2);
}

TEST_F(CodeGridTest, ThePeriodEditorOfTheLastRowStaysOpenAndTheNameGoesToTheNextKind) {
    SetCode(Tone5().Codes[100], "123");
    SetCode(Tone5().Codes[7], "77");
    OpenEditor();
    Enter(100, 4);
    ASSERT_TRUE(dialog->Combo3->isVisible());
    emit dialog->Combo3->activated(10);
    QTest::keyClick(dialog->Combo3, Qt::Key_Return);
    EXPECT_EQ(CurrentRow(), 100);
    EXPECT_EQ(grid->currentColumn(), 4);
    EXPECT_TRUE(dialog->Combo3->isVisible());
    EXPECT_EQ(Tone5Edit.Codes[100].ToneLong, 40);
    EXPECT_EQ(Cell(100, 4), "40");

    Enter(7, 5);
    ASSERT_TRUE(dialog->Text6->isVisible());
    QTest::keyClicks(dialog->Text6, "Na\\~me");
    QTest::keyClick(dialog->Text6, Qt::Key_Return);
    EXPECT_EQ(CurrentRow(), 8);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(Tone5Edit.Codes[7].ToneShow.text(), "Name");
    EXPECT_FALSE(dialog->Text6->isVisible());
}

TEST_F(CodeGridTest, ScrollingCommitsTheOpenEditorOnce) {
    OpenEditor();
    Enter(1, 2);
    QTest::keyClicks(dialog->Text3, "11223");
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 10);
    EXPECT_FALSE(dialog->Text3->isVisible());
    EXPECT_EQ(Tone5Edit.Codes[1].Tones.text(), "1E2E3");
    EXPECT_EQ(Tone5Edit.Codes[1].ToneCount, 5);
    EXPECT_EQ(Tone5Edit.Codes[1].Valid, 1);
    EXPECT_EQ(Cell(1, 2), "1E2E3");
    Find<QPushButton>("CommandOK")->click();
    EXPECT_EQ(Tone5().Codes[1].Tones.text(), "1E2E3");
}

TEST_F(CodeGridTest, DoubleClickResetsASpecialCodeOnlyAfterOk) {
    SetCode(Tone5().Codes[3], "E612345");
    OpenEditor();
    EXPECT_EQ(Cell(3, 1), "PTTID");
    // A double-click as the mouse gives it: a click, then the double-click.
    const auto doubleClick = [this] {
        const QPoint centre = grid->visualItemRect(grid->item(2, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    };
    host.QueueAnswer(MsgAnswer::Cancel);
    doubleClick();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(Cell(3, 1), "PTTID");
    EXPECT_FALSE(dialog->Text3->isVisible());

    host.QueueAnswer(MsgAnswer::Ok);
    doubleClick();
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(3, 2), "");
    EXPECT_TRUE(dialog->Text3->isVisible());
    EXPECT_EQ(Tone5Edit.Codes[3].ToneCount, 0);
}

TEST_F(CodeGridTest, ALongPttIdCodeAndAUserStandardRowSurviveOpenAndOkByteForByte) {
    const std::string code = "E1E2345E4142434445464748494A303132333435";
    SetCode(Tone5().PttIdBegin, code);
    Tone5().PttIdBegin.ToneLong = 33;
    SetCode(Tone5().Codes[2], "1E2");
    Tone5().Codes[2].ToneSet = 15;
    Tone5().Codes[2].ToneShow = "Two";
    const Tone5Data before = Tone5();
    OpenEditor();
    EXPECT_EQ(dialog->Text4[0]->text().toStdString(), code);
    EXPECT_EQ(Cell(2, 3), "User Defined");
    // Typing is held to 24 characters; the loaded code is kept whole.
    dialog->Text4[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->Text4[1], QString(30, 'b'));
    EXPECT_EQ(dialog->Text4[1]->text(), QString(24, 'B'));
    Find<QPushButton>("CommandOK")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Tone5().PttIdBegin, before.PttIdBegin);
    EXPECT_EQ(Tone5().Codes[2], before.Codes[2]);
    EXPECT_EQ(Tone5().PttIdEnd.Tones.text(), "BEBEBEBEBEBEBEBEBEBEBEBE");
}

}  // namespace
