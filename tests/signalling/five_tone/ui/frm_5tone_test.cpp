// The 5-Tone editor and the user-defined standard dialog as the user meets them: opened from the
// main window, the order of the load, the self-ID refusals, OK and Cancel.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "signalling/five_tone/five_tone_session.h"
#include "signalling/five_tone/ui/five_tone_windows.h"
#include "signalling/five_tone/ui/frm_5tone.h"
#include "signalling/five_tone/ui/frm_5tone_def_ts.h"
#include "support/scripted_ui_host.h"
#include "support/qt_wait.h"

namespace {

class Frm5ToneTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        RegisterFiveToneWindows();
        // The 5-Tone record as a reset leaves it, whatever an earlier test left in it.
        Tone5() = Tone5Data{};
        InitFiveToneDefault(CurrentCodeplug);
        Tone5().UncodeTones = "12345";
        Tone5().UncodeToneCount = 5;
    }

    static Tone5Data& Tone5() { return CurrentCodeplug.RadioSet.Tone5; }

    template <class T>
    static T* Find(QWidget* dialog, const char* name) {
        auto* control = dialog->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QString FirstLine(QPlainTextEdit* box) { return box->toPlainText().section('\n', 0, 0); }

    // Types into the box as the user would: entered with the mouse's focus, its text replaced.
    static void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    ScriptedUiHost host;
};

TEST_F(Frm5ToneTest, NodeAndMenuOpenTheEditorWhichShowsThePttIdEndTableAfterTheLoad) {
    Tone5().UncodeToneSet = 6;  // CCIR1 proposes 100 ms
    Tone5().UncodeToneLong = 50;
    Tone5().PttIdBegin.ToneSet = 9;
    Tone5().PttIdEnd.ToneSet = 11;
    Tone5().StopTimeCode = 0;
    Open();
    int opened = 0;
    const auto check = [&opened](QDialog* dialog) {
        ++opened;
        EXPECT_EQ(dialog->objectName(), "Frm5Tone");
        EXPECT_EQ(FirstLine(Find<QPlainTextEdit>(dialog, "Text1")), "NATEL");
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1_1")->currentText(), "CCIR1");
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1_3")->currentText(), "50");
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo4_0")->currentText(), "EEA");
        EXPECT_FALSE(Find<QComboBox>(dialog, "Combo1_9")->isEnabled());
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1_1")->count(), 16);
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo4_1")->itemText(15), "User Defined");
        EXPECT_EQ(Find<QLineEdit>(dialog, "Text2")->text(), "12345");
        auto* grid = Find<QTableWidget>(dialog, "MSHFlexGrid1");
        EXPECT_EQ(grid->rowCount(), 100);
        EXPECT_EQ(grid->item(99, 0)->text(), "100");
        EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Standard");
        Find<QPushButton>(dialog, "CommandCancel")->click();
    };
    WhenModalOpens(check);
    Click("N21");
    WhenModalOpens(check);
    window->Action("MnuView5Tone")->trigger();
    EXPECT_EQ(opened, 2);
}

TEST_F(Frm5ToneTest, ChoosingStandardsProposesPeriodsAndThePauseCodeEnablesThePauseTime) {
    Frm5Tone dialog;
    dialog.show();
    auto* standard = Find<QComboBox>(&dialog, "Combo1_1");
    auto* text1 = Find<QPlainTextEdit>(&dialog, "Text1");
    emit standard->activated(14);
    EXPECT_EQ(Find<QComboBox>(&dialog, "Combo1_3")->currentText(), "33");
    EXPECT_EQ(FirstLine(text1), "EIA");
    emit Find<QComboBox>(&dialog, "Combo4_1")->activated(9);
    EXPECT_EQ(Find<QComboBox>(&dialog, "Combo5_1")->currentText(), "40");
    EXPECT_EQ(Find<QComboBox>(&dialog, "Combo5_0")->currentText(), "0");  // the stored period, which the list lacks
    EXPECT_EQ(Find<QComboBox>(&dialog, "Combo1_3")->currentText(), "33");
    emit Find<QComboBox>(&dialog, "Combo1_10")->activated(2);
    EXPECT_TRUE(Find<QComboBox>(&dialog, "Combo1_9")->isEnabled());
}

TEST_F(Frm5ToneTest, AShortSelfIdIsRefusedOnLeaveAndOnOkWhileCancelStillCloses) {
    Tone5().UncodeTones = "";
    const Tone5Data before = Tone5();
    Frm5Tone dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text2 = Find<QLineEdit>(&dialog, "Text2");
    TypeInto(text2, "12a3-");
    EXPECT_EQ(text2->text(), "123");
    Find<QComboBox>(&dialog, "Combo1_2")->setFocus(Qt::TabFocusReason);
    WAIT_EQ(host.messages.size(), std::size_t{1});
    EXPECT_EQ(host.messages[0].text, "The ID must have 5 digits.");
    WAIT_TRUE(text2->hasFocus());

    Find<QPushButton>(&dialog, "CommandOK")->click();
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(text2->hasFocus());

    // A sixth digit cannot be typed.
    TypeInto(text2, "1234567");
    EXPECT_EQ(text2->text(), "12345");
    TypeInto(text2, "12");
    Find<QPushButton>(&dialog, "CommandCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    QTest::qWait(0);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(Tone5(), before);
}

TEST_F(Frm5ToneTest, OkFromTheMenuWritesTheRecordAndRepairsAChannelsFiveToneReference) {
    Tone5().Codes[3].Valid = 1;
    CurrentCodeplug.ChannelList[0].Valid = 1;
    CurrentCodeplug.ChannelList[0].RPGRCODE_5T = 5;
    Open();
    WhenModalOpens([](QDialog* dialog) {
        Find<QCheckBox>(dialog, "Check1")->click();
        TypeInto(Find<QLineEdit>(dialog, "Text2"), "54321");
        Find<QPushButton>(dialog, "CommandOK")->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    window->Action("MnuView5Tone")->trigger();
    EXPECT_EQ(Tone5().Beep, 1);
    EXPECT_EQ(Tone5().UncodeTones.raw(), "54321 ");
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].RPGRCODE_5T, 2);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Frm5ToneTest, UserTonesReachTheTableAtOnceAndCancelLeavesTheRecordAsItWas) {
    Tone5().UncodeToneSet = 15;
    Tone5().PttIdEnd.ToneSet = 0;
    const Tone5Data before = Tone5();
    Frm5Tone dialog;
    dialog.show();
    auto* text1 = Find<QPlainTextEdit>(&dialog, "Text1");
    EXPECT_EQ(FirstLine(text1), "ZVEI1");
    WhenModalOpens([](QDialog* tones) {
        EXPECT_EQ(tones->objectName(), "Frm5ToneDefTS");
        EXPECT_EQ(tones->windowTitle(), "User-Defined Standard");
        auto* box = Find<QLineEdit>(tones, "Text1_0");
        EXPECT_EQ(box->text(), "2400.0");
        TypeInto(box, "1500");
        Find<QPushButton>(tones, "CommandOK")->click();
    });
    Find<QPushButton>(&dialog, "Command4")->click();
    EXPECT_EQ(Tone5Edit.DefineTone[0], 15000);
    EXPECT_EQ(FirstLine(text1), "User Defined");
    EXPECT_TRUE(text1->toPlainText().contains("0 1500.0"));
    EXPECT_EQ(Find<QComboBox>(&dialog, "Combo1_1")->currentText(), "User Defined");

    Find<QPushButton>(&dialog, "CommandCancel")->click();
    EXPECT_EQ(Tone5(), before);
}

TEST_F(Frm5ToneTest, TheToneBoxesTakeDigitsAndPointsClampOnLeaveAndOkStoresTheFocusedBox) {
    Tone5Edit = Tone5();
    Tone5Edit.DefineTone[1] = -32768;
    Tone5Edit.DefineTone[2] = 0;
    Frm5ToneDefTS dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(Find<QLineEdit>(&dialog, "Text1_1")->text(), "-3276.8");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "Text1_2")->text(), ".0");
    auto* first = Find<QLineEdit>(&dialog, "Text1_0");
    TypeInto(first, "a1-0,0");
    EXPECT_EQ(first->text(), "100");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "288.5");
    EXPECT_TRUE(Find<QLineEdit>(&dialog, "Text1_1")->hasFocus());
    auto* last = Find<QLineEdit>(&dialog, "Text1_15");
    TypeInto(last, "9999");
    QTest::keyClick(last, Qt::Key_Tab);
    TypeInto(last, "5000");
    Find<QPushButton>(&dialog, "CommandOK")->click();
    EXPECT_EQ(Tone5Edit.DefineTone[0], 2885);
    // Entered and left: clamped. Never entered: kept.
    EXPECT_EQ(Tone5Edit.DefineTone[1], 2885);
    EXPECT_EQ(Tone5Edit.DefineTone[2], 0);
    EXPECT_EQ(Tone5Edit.DefineTone[15], 31060);
}

TEST_F(Frm5ToneTest, BothWindowsRenderToPng) {
    Frm5Tone editor;
    editor.show();
    Frm5ToneDefTS tones(&editor);
    tones.show();
    for (QWidget* shown : {static_cast<QWidget*>(&editor), static_cast<QWidget*>(&tones)}) {
        QApplication::processEvents();
        const QImage image = shown->grab().toImage();
        EXPECT_FALSE(image.isNull());
        const QString path = dirs.userDir().path().string().c_str() + QString("/%1.png").arg(shown->objectName());
        EXPECT_TRUE(image.save(path));
    }
}

}  // namespace
