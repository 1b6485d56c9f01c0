// The 2-Tone page on screen: how it opens, the encode grid's editor and its moves and commits, the
// decode grid's editor, OK and Cancel, and its texts in the shipped language files.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "core/record_bytes.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "signalling/tone_dtmf_alarm/ui/frm_2tone.h"
#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"
#include "support/scripted_ui_host.h"

namespace {

class Frm2ToneTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        RegisterToneDtmfAlarmWindows();
        Tone2Infomation& entry = CurrentCodeplug.RadioSet.Tone2.EncodeList[3];
        entry.Valid = 1;
        entry.FirstTone = 1000.0;
        entry.SecondTone = 2000.0;
        entry.ToneShow = "Base";
    }

    static std::vector<uint8_t> Bytes() {
        std::vector<uint8_t> bytes;
        EncodeRecord(CurrentCodeplug.RadioSet.Tone2, bytes);
        for (const auto& entry : CurrentCodeplug.Tone2DecodeList) EncodeRecord(entry, bytes);
        return bytes;
    }

    // The page on its own and active, for typing into it.
    static void RunPage(const std::function<void(Frm2Tone&)>& action) {
        Frm2Tone page;
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        action(page);
    }

    static void ClickCell(QTableWidget* grid, int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row - 1, col)).center());
    }
    static void DoubleClickCell(QTableWidget* grid, int row, int col) {
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, col)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    static QString Cell(QTableWidget* grid, int row, int col) { return grid->item(row - 1, col)->text(); }
    // Replaces the editor's text by typing.
    static void Type(QLineEdit* editor, const QString& text) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
    }
    static void Current(Frm2Tone& page, int row, int col) {
        EXPECT_EQ(page.MSHFlexGrid1->currentRow() + 1, row);
        EXPECT_EQ(page.MSHFlexGrid1->currentColumn(), col);
    }
};

TEST_F(Frm2ToneTest, TheTreeNodeAndTheHiddenEntryOpenItOnTheDecodeTab) {
    Open();
    for (const bool fromMenu : {false, true}) {
        bool shown = false;
        WhenModalOpens([&shown](QDialog* dialog) {
            shown = true;
            auto* page = qobject_cast<Frm2Tone*>(dialog);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->windowTitle(), "2-Tone");
            EXPECT_EQ(page->SSTab1->currentIndex(), 2);
            EXPECT_FALSE(page->SSTab1->isTabEnabled(1));
            EXPECT_FALSE(page->SSTab1->isTabVisible(1));
            EXPECT_TRUE(page->SSTab1->isTabVisible(0) && page->SSTab1->isTabVisible(2));
            // The key to the tab before the decode tab passes over the own pair's.
            QTabBar* tabs = page->SSTab1->tabBar();
            QTest::keyClick(tabs, Qt::Key_Left);
            EXPECT_EQ(page->SSTab1->currentIndex(), 0);
            page->SSTab1->setCurrentIndex(2);
            EXPECT_EQ(page->CommandOK->text(), "OK");
            EXPECT_EQ(page->Text2[0]->text(), "321.7");
            EXPECT_EQ(page->Combo1[2]->currentText(), "1.0");
            EXPECT_EQ(Cell(page->MSHFlexGrid1, 3, 3), "Base");
            page->CommandCancel->click();
        });
        if (fromMenu) {
            window->Action("MnuView2Tone")->trigger();
        } else {
            Click("N22");
        }
        EXPECT_TRUE(shown) << fromMenu;
    }
}

TEST_F(Frm2ToneTest, EveryTextOfThePageIsInEachLanguageFile) {
    for (const int language : {1, 2, 3}) {
        SetLanguage(language);
        for (const int32_t key : Tone2TextKeys()) EXPECT_NE(Tone2Text(key), "") << language << " " << key;
    }
}

TEST_F(Frm2ToneTest, TheEncodeEditorMovesWithEnterAndStartsAFreeRowFromItsFirstTone) {
    RunPage([](Frm2Tone& page) {
        page.SSTab1->setCurrentIndex(0);
        QTableWidget* grid = page.MSHFlexGrid1;
        ClickCell(grid, 5, 3);  // a free row: the first tone
        Current(page, 5, 1);
        EXPECT_TRUE(page.Text1->isVisible());
        EXPECT_TRUE(page.Text1->hasFocus());
        Type(page.Text1, "100");
        QTest::keyClick(page.Text1, Qt::Key_Return);  // committed, one to the right

        Current(page, 5, 2);
        EXPECT_EQ(Cell(grid, 5, 1), "288.0");
        Type(page.Text1, "5000");
        QTest::keyClick(page.Text1, Qt::Key_Return);
        Current(page, 5, 3);
        EXPECT_EQ(Cell(grid, 5, 2), "3106.0");
        EXPECT_TRUE(page.Text3->isVisible());
        QTest::keyClicks(page.Text3, "Ab~\\cdefgh");  // no "~" or "\", seven at most
        EXPECT_EQ(page.Text3->text(), "Abcdefg");
        QTest::keyClick(page.Text3, Qt::Key_Return);
        Current(page, 6, 1);
        EXPECT_EQ(Cell(grid, 5, 3), "Abcdefg");

        grid->setCurrentCell(23, 1);
        Type(page.Text1, "1500");
        QTest::keyClick(page.Text1, Qt::Key_Return);
        Current(page, 24, 2);
        QTest::keyClick(page.Text1, Qt::Key_Return);
        ASSERT_TRUE(page.Text3->isVisible());
        QTest::keyClick(page.Text3, Qt::Key_Return);  // the label of the last row: it stays open there
        Current(page, 24, 3);
        EXPECT_TRUE(page.Text3->isVisible());
        grid->setCurrentCell(23, 1);
        Current(page, 24, 1);
        Type(page.Text1, "");
        QTest::keyClick(page.Text1, Qt::Key_Return);  // empty on the last row: committed, it stays open
        Current(page, 24, 1);
        EXPECT_TRUE(page.Text1->isVisible());
        EXPECT_EQ(Cell(grid, 24, 1), "");
        page.CommandOK->click();
    });
    const Tone2Infomation& entry = CurrentCodeplug.RadioSet.Tone2.EncodeList[5];
    EXPECT_EQ(entry.Valid, 1);
    EXPECT_DOUBLE_EQ(entry.FirstTone, 288.0);
    EXPECT_DOUBLE_EQ(entry.SecondTone, 3106.0);
    EXPECT_EQ(entry.ToneShow.raw(), "Abcdefg ");
}

TEST_F(Frm2ToneTest, FreeingAnEntryAndUsingItAgainShowsItsKeptSecondTone) {
    RunPage([](Frm2Tone& page) {
        page.SSTab1->setCurrentIndex(0);
        QTableWidget* grid = page.MSHFlexGrid1;
        ClickCell(grid, 3, 1);
        Type(page.Text1, "");
        QTest::keyClick(page.Text1, Qt::Key_Return);
        Current(page, 4, 1);
        for (const int col : {1, 2, 3}) EXPECT_EQ(Cell(grid, 3, col), "") << col;
        ClickCell(grid, 3, 1);
        Type(page.Text1, "1200");
        QTest::keyClick(page.Text1, Qt::Key_Return);
        EXPECT_EQ(Cell(grid, 3, 2), "2000.0");
        page.CommandOK->click();
    });
    const Tone2Infomation& entry = CurrentCodeplug.RadioSet.Tone2.EncodeList[3];
    EXPECT_EQ(entry.Valid, 1);
    EXPECT_DOUBLE_EQ(entry.SecondTone, 2000.0);
    EXPECT_EQ(entry.ToneShow.raw(), "        ");
}

TEST_F(Frm2ToneTest, ScrollingAndOkCommitTheOpenEncodeEditor) {
    RunPage([](Frm2Tone& page) {
        page.SSTab1->setCurrentIndex(0);
        QTableWidget* grid = page.MSHFlexGrid1;
        ClickCell(grid, 1, 1);
        Type(page.Text1, "700");
        ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        EXPECT_FALSE(page.Text1->isVisible());
        EXPECT_EQ(Cell(grid, 1, 1), "700.0");
        grid->verticalScrollBar()->setValue(0);
        ClickCell(grid, 2, 1);
        Type(page.Text1, "800");
        page.CommandOK->click();  // the editor still open
    });
    EXPECT_DOUBLE_EQ(CurrentCodeplug.RadioSet.Tone2.EncodeList[1].FirstTone, 700.0);
    EXPECT_DOUBLE_EQ(CurrentCodeplug.RadioSet.Tone2.EncodeList[2].FirstTone, 800.0);
}

// Enter on the last row commits and leaves the editor open there, over its own row.
TEST_F(Frm2ToneTest, EmptyingTheLastEntryKeepsItsEditorOpenAndEntryOneInUse) {
    Tone2Infomation& first = CurrentCodeplug.RadioSet.Tone2.EncodeList[1];
    first.Valid = 1;
    first.FirstTone = 1500.0;
    first.ToneShow = "One";
    Tone2Infomation& last = CurrentCodeplug.RadioSet.Tone2.EncodeList[24];
    last.Valid = 1;
    last.FirstTone = 900.0;
    RunPage([](Frm2Tone& page) {
        page.SSTab1->setCurrentIndex(0);
        QTableWidget* grid = page.MSHFlexGrid1;
        grid->setCurrentCell(23, 1);
        ASSERT_GT(grid->verticalScrollBar()->value(), 0);
        Type(page.Text1, "");
        QTest::keyClick(page.Text1, Qt::Key_Return);
        Current(page, 24, 1);
        EXPECT_TRUE(page.Text1->isVisible());
        EXPECT_EQ(page.Text1->text(), "");
        QTest::keyClick(page.Text1, Qt::Key_Escape);
        EXPECT_TRUE(page.isVisible());
        page.CommandOK->click();
    });
    EXPECT_EQ(first.Valid, 1);
    EXPECT_DOUBLE_EQ(first.FirstTone, 1500.0);
    EXPECT_EQ(first.ToneShow.text(), "One");
    EXPECT_EQ(last.Valid, 0);
}

TEST_F(Frm2ToneTest, TheDecodeEditorOpensOnDemandAndCommitsAtItsPoints) {
    tone2_Decode& kept = CurrentCodeplug.Tone2DecodeList[1];
    kept.SecondTone = 900.0;
    kept.ToneShow = "Gate";
    RunPage([](Frm2Tone& page) {
        QTableWidget* grid = page.MSHFlexGrid2;
        DoubleClickCell(grid, 2, 4);  // a free row: the first tone
        EXPECT_EQ(grid->currentColumn(), 1);
        ASSERT_TRUE(page.Text2[2]->isVisible());
        Type(page.Text2[2], "100");
        QTest::keyClick(page.Text2[2], Qt::Key_Return);  // commits, on to the next row's editor
        EXPECT_EQ(grid->currentRow(), 2);
        EXPECT_EQ(grid->currentColumn(), 1);
        EXPECT_TRUE(page.Text2[2]->isVisible());
        QTest::keyClick(page.Text2[2], Qt::Key_Escape);
        // The entry in use again shows what it kept.
        EXPECT_EQ(Cell(grid, 2, 1), "288.0");
        EXPECT_EQ(Cell(grid, 2, 2), "900.0");
        EXPECT_EQ(Cell(grid, 2, 3), "None");
        EXPECT_EQ(Cell(grid, 2, 4), "Gate");

        grid->setCurrentCell(1, 3);
        QTest::keyClick(grid, Qt::Key_Return);
        ASSERT_TRUE(page.Combo2[1]->isVisible());
        page.Combo2[1]->setCurrentIndex(2);
        QTest::keyClick(page.Combo2[1], Qt::Key_Return);
        EXPECT_EQ(Cell(grid, 2, 3), "Alert and Reply");
        if (QWidget* next = QApplication::focusWidget(); next != grid) QTest::keyClick(next, Qt::Key_Escape);

        grid->setCurrentCell(1, 2);
        QTest::keyClick(grid, Qt::Key_Return);
        Type(page.Text2[3], "0.5");
        page.SSTab1->setCurrentIndex(0);  // a tab change commits
        EXPECT_EQ(Cell(grid, 2, 2), "");
        EXPECT_FALSE(page.Text2[3]->isVisible());
        page.SSTab1->setCurrentIndex(2);

        DoubleClickCell(grid, 3, 1);
        Type(page.Text2[2], "1500");
        page.CommandOK->click();
    });
    EXPECT_EQ(kept.Valid, 1);
    EXPECT_DOUBLE_EQ(kept.FirstTone, 288.0);
    EXPECT_DOUBLE_EQ(kept.SecondTone, 0.5);
    EXPECT_EQ(kept.Decode_ACK, 2);
    EXPECT_EQ(CurrentCodeplug.Tone2DecodeList[2].Valid, 1);
    EXPECT_DOUBLE_EQ(CurrentCodeplug.Tone2DecodeList[2].FirstTone, 1500.0);
}

TEST_F(Frm2ToneTest, OkFreeingAUsedDecodeEntryClearsTheChannelsReference) {
    tone2_Decode& used = CurrentCodeplug.Tone2DecodeList[0];
    used.Valid = 1;
    used.FirstTone = 1000.0;
    CurrentCodeplug.ChannelList[0].R2ToneDecGroup = 1;
    ScriptedUiHost host;
    RunPage([](Frm2Tone& page) {
        DoubleClickCell(page.MSHFlexGrid2, 1, 1);
        Type(page.Text2[2], "");
        page.CommandOK->click();
    });
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].R2ToneDecGroup, 0);
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});
}

TEST_F(Frm2ToneTest, CancelAfterEditsLeavesBothListsAsTheyWere) {
    const std::vector<uint8_t> before = Bytes();
    RunPage([](Frm2Tone& page) {
        DoubleClickCell(page.MSHFlexGrid2, 1, 1);
        Type(page.Text2[2], "1000");
        QTest::keyClick(page.Text2[2], Qt::Key_Return);
        page.SSTab1->setCurrentIndex(0);
        ClickCell(page.MSHFlexGrid1, 3, 1);
        Type(page.Text1, "");
        QTest::keyClick(page.Text1, Qt::Key_Return);
        for (QComboBox* combo : page.Combo1) combo->setCurrentIndex(3);
        page.Check1->setChecked(true);
        page.CommandCancel->click();
    });
    EXPECT_EQ(Bytes(), before);
}

}  // namespace
