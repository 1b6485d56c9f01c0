// The DTMF page, its composer and the emergency alarm page offscreen, opened as the main window
// opens them.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/program_records.h"
#include "core/ui/missing_keys.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert_voice.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf_special.h"
#include "signalling/tone_dtmf_alarm/ui/tone_dtmf_alarm_windows.h"
#include "support/recording_tone_output.h"
#include "support/scripted_ui_host.h"

namespace {

class DtmfAlarmPages : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetCode(Dtmf().DTMFCodes[0], "1", 1);
        SetCode(Dtmf().DTMFCodes[1], "2", 1);
        Dtmf().DTMFID = "120";
        Dtmf().InterCode = 14;  // "*"
        Dtmf().PTTID = 0;  // the reset value 10 is out of range: OK would store 0
    }
    void TearDown() override {
        OptionBlock = {};
        MainWindowTest::TearDown();
    }

    static DTMFData& Dtmf() { return CurrentCodeplug.RadioSet.DTMF; }
    static void SetCode(DTMFInfomation& code, std::string_view stored, int16_t length) {
        code.Code = stored;
        code.Length = length;
    }
    template <class T = QLineEdit>
    static T* Child(const QWidget& dialog, const QString& name) {
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    static void Show(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    ScriptedUiHost host;
};

TEST_F(DtmfAlarmPages, EqualKillAndStunCodesAreRefused) {
    const DTMFData before = Dtmf();
    FrmDTMF page;
    Show(page);
    Type(Child(page, "Text2_18"), "1234");
    Type(Child(page, "Text2_19"), "1234");
    Type(Child(page, "Text2_2"), "55");
    page.CommandOK->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "The remote kill code and the remote stun code must differ.");
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(Child(page, "Text2_18")->hasFocus());
    EXPECT_FALSE(Child<QTimer>(page, "OKTimer")->isActive());
    EXPECT_EQ(Dtmf(), before);

    // With the stun code emptied the page saves on its timer's first tick.
    Type(Child(page, "Text2_19"), "");
    QTest::keyClick(Child(page, "Text2_19"), Qt::Key_Backspace);
    page.CommandOK->click();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(page.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isVisible(); }));
    EXPECT_EQ(Dtmf().RemoteKill.Code.text(), "1234");
    EXPECT_EQ(Dtmf().DTMFCodes[2].Code.text(), "55");
}

TEST_F(DtmfAlarmPages, CancelBeforeTheSaveTickSavesNothing) {
    Dtmf().GroupCode = 255;
    const DTMFData before = Dtmf();
    FrmDTMF page;
    Show(page);
    Type(Child(page, "Text2_0"), "99");
    page.CommandOK->click();
    page.CommandCancel->click();
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(Child<QTimer>(page, "OKTimer")->isActive());
    EXPECT_EQ(Dtmf(), before);  // 255 stays off: a read codeplug is not changed by looking at it
}

TEST_F(DtmfAlarmPages, TheComposerWritesOnlyTheBoxEnteredLast) {
    const DTMFData before = Dtmf();
    FrmDTMF page;
    Show(page);
    Child(page, "Text2_4")->setFocus(Qt::TabFocusReason);  // M5
    EXPECT_EQ(page.CurDTMFEditID, 4);
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "DTMF Special Call");
        auto* callee = dialog->findChild<QLineEdit*>("Text1");
        EXPECT_EQ(callee->text(), "000");
        callee->setFocus(Qt::TabFocusReason);
        callee->selectAll();
        QTest::keyClicks(callee, "7x");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    Child<QPushButton>(page, "CommandSpecial")->click();
    EXPECT_EQ(Child(page, "Text2_4")->text(), "700*120");
    EXPECT_EQ(Child(page, "Text2_0")->text(), "1");
    EXPECT_EQ(Child(page, "Text2_3")->text(), "");

    // The kill box entered last: the button does nothing.
    page.activateWindow();  // the offscreen platform gives it back no activation after the composer
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    Child(page, "Text2_18")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.CurDTMFEditID == 18; }));
    Child<QPushButton>(page, "CommandSpecial")->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    page.CommandCancel->click();
    EXPECT_EQ(Dtmf(), before);
}

TEST_F(DtmfAlarmPages, AnEmptiedCodeLeavesTheAlarmAndTheChannels) {
    CurrentCodeplug.RadioSet.Alert.ToneType = 1;
    CurrentCodeplug.RadioSet.Alert.Tone_ID = 1;
    CurrentCodeplug.ChannelList[0].DTMFCode = 1;
    FrmDTMF page;
    Show(page);
    Type(Child(page, "Text2_1"), "");
    QTest::keyClick(Child(page, "Text2_1"), Qt::Key_Delete);
    EXPECT_EQ(Child(page, "Text2_1")->text(), "");
    page.CommandOK->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isVisible(); }));
    EXPECT_EQ(Dtmf().DTMFCodes[1].Length, 0);
    EXPECT_EQ(CurrentCodeplug.RadioSet.Alert.Tone_ID, 0);
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].DTMFCode, 0);
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});

    FrmAlert alarm;
    EXPECT_EQ(Child<QComboBox>(alarm, "Combo1_2")->count(), 1);  // only code 1 is left
}

TEST_F(DtmfAlarmPages, PastedCharactersOutsideTheBoxesAreRefused) {
    FrmDTMF page;
    Show(page);
    QGuiApplication::clipboard()->setText("1a2x#*y");
    QLineEdit* code = Child(page, "Text2_0");
    code->clear();
    code->paste();
    EXPECT_EQ(code->text(), "1A2#*");
    QLineEdit* ownId = Child(page, "Text3");
    ownId->clear();
    ownId->paste();
    EXPECT_EQ(ownId->text(), "12");
    QTest::keyClicks(code, "b-c");
    EXPECT_EQ(code->text(), "1A2#*BC");
    page.CommandOK->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isVisible(); }));
    EXPECT_EQ(Dtmf().DTMFCodes[0].Code.text(), "1A2FEBC");
    EXPECT_EQ(Dtmf().DTMFID.text(), "120");  // the own ID left the box padded

    FrmAlert alarm;
    Show(alarm);
    QGuiApplication::clipboard()->setText("-5");
    QLineEdit* target = Child(alarm, "Text1_0");
    target->clear();
    target->paste();
    EXPECT_EQ(target->text(), "5");
    alarm.CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.RadioSet.Alert.DigiContact.Code, 5);
}

TEST_F(DtmfAlarmPages, AToneConfirmedInTheToneEditorStaysWhateverTheAlarmPageDoes) {
    RecordingToneOutput output;
    for (const bool ok : {false, true}) {
        CurrentCodeplug.RadioSet.Alert.AlertTones[1].Num = 3;
        FrmAlert page;
        Show(page);
        WhenModalOpens([](QDialog* dialog) {
            auto* repeat = dialog->findChild<QComboBox*>("Combo1_1");
            repeat->setFocus();
            QTest::keyClick(repeat, Qt::Key_Home);
            dialog->findChild<QPushButton*>("CommandOK")->click();
        });
        Child<QPushButton>(page, "Command_RB")->click();
        EXPECT_EQ(CurrentCodeplug.RadioSet.Alert.AlertTones[1].Num, 1);
        (ok ? page.CommandOK : page.CommandCancel)->click();
        EXPECT_EQ(CurrentCodeplug.RadioSet.Alert.AlertTones[1].Num, 1) << ok;
    }
}

TEST_F(DtmfAlarmPages, TheAlarmPageShowsManDownRowsOnlyWithTheAccessory) {
    CurrentCodeplug.RadioSet.Option.FailAlarm = 1;
    CurrentCodeplug.RadioSet.Option.ManDownWait = 9;
    for (const uint8_t fitted : {0, 1}) {
        OptionBlock.Bytes[OptionBlockData::kManDown] = fitted;
        FrmAlert page;
        Show(page);
        EXPECT_EQ(Child<QCheckBox>(page, "Check1")->isVisible(), fitted != 0);
        EXPECT_EQ(Child<QComboBox>(page, "Combo4")->isVisible(), fitted != 0);
        EXPECT_EQ(Child<QComboBox>(page, "Combo4")->currentText(), "9");
        page.CommandOK->click();
        EXPECT_EQ(CurrentCodeplug.RadioSet.Option.FailAlarm, 1);
        EXPECT_EQ(CurrentCodeplug.RadioSet.Option.ManDownWait, 9);
    }
    // A group call has no ring: its list is never shown, and the kind rule turns rows off.
    FrmAlert page;
    auto* kind = Child<QComboBox>(page, "Combo1_0");
    EXPECT_TRUE(Child<QComboBox>(page, "Combo1_3")->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(page, "Combo1_1")->isEnabled());
    Show(page);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_FALSE(Child<QComboBox>(page, "Combo1_3")->isEnabled());
    EXPECT_TRUE(Child<QComboBox>(page, "Combo1_1")->isEnabled());
}

TEST_F(DtmfAlarmPages, TheTreeAndTheEditEntriesOpenThePages) {
    RegisterToneDtmfAlarmWindows();
    frmMain& main = Open();
    const std::pair<const char*, const char*> pages[] = {{"N23", "FrmDTMF"}, {"N25", "FrmAlert"}};
    for (const auto& [node, name] : pages) {
        QString opened;
        WhenModalOpens([&opened](QDialog* dialog) { opened = dialog->objectName(); });
        Click(node);
        EXPECT_EQ(opened, name) << node;
    }
    const std::pair<const char*, const char*> entries[] = {{"MnuViewDTMF", "FrmDTMF"}, {"MnuViewAlert", "FrmAlert"}};
    for (const auto& [entry, name] : entries) {
        QString opened;
        WhenModalOpens([&opened](QDialog* dialog) { opened = dialog->objectName(); });
        main.findChild<QAction*>(entry)->trigger();
        EXPECT_EQ(opened, name) << entry;
    }
}

TEST_F(DtmfAlarmPages, EveryTextIsInEachLanguage) {
    OptionBlock.Bytes[OptionBlockData::kManDown] = 1;
    for (int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        StartRecordingMissingKeys();
        {
            FrmDTMF dtmf;
            for (int i = 0; i < 4; ++i) EXPECT_FALSE(Child<QLabel>(dtmf, QString("Label4_%1").arg(i))->text().isEmpty());
            FrmDTMFSpecial special('*', "120");
            EXPECT_FALSE(Child<QLabel>(special, "Label1")->text().isEmpty());
            EXPECT_FALSE(Child<QLabel>(special, "Label2")->text().isEmpty());
            FrmAlert alarm;
        }
        StopRecordingMissingKeys();
        EXPECT_EQ(MissingKeys(), std::vector<int32_t>{}) << language;
    }
}

}  // namespace
