// The alarm-tone editor offscreen, its previews on a recording tone output.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "core/ui/missing_keys.h"
#include "main_window/main_window_fixture.h"
#include "signalling/tone_dtmf_alarm/alarm_tone.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert_voice.h"
#include "support/paint_counter.h"
#include "support/recording_tone_output.h"
#include "support/scripted_ui_host.h"

namespace {

class FrmAlertVoiceTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ToneStopFlag = 0;
    }
    void TearDown() override {
        CancelTonePlayback(RunningTonePlayback());
        ToneStopFlag = 0;
        MainWindowTest::TearDown();
    }

    static AlertTone& Stored(std::size_t t) { return CurrentCodeplug.RadioSet.Alert.AlertTones[t]; }

    template <class T = QWidget>
    static T* Child(const QWidget& dialog, const QString& name) {
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    static QComboBox* Combo(const QWidget& dialog, const char* name, std::size_t index) {
        return Child<QComboBox>(dialog, QString("%1_%2").arg(name).arg(index));
    }
    static QPushButton* Button(const QWidget& dialog, const char* name, std::size_t index) {
        return Child<QPushButton>(dialog, QString("%1_%2").arg(name).arg(index));
    }

    static void Show(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    ScriptedUiHost host;
    RecordingToneOutput output;
};

TEST_F(FrmAlertVoiceTest, OpensOnTheSecondToneWithEveryStoredValueShownAsAnEntry) {
    Stored(0).Freq[2] = 25;
    Stored(4).Num = 0;
    Stored(3).Space = 300;
    const Alert_Information before = CurrentCodeplug.RadioSet.Alert;
    Frm_AlertVoice dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Alarm Tone ");
    auto* tabs = Child<QTabWidget>(dialog, "SSTab1");
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabs->tabText(1), "Alarm Tone 2");
    EXPECT_EQ(Combo(dialog, "Combo3", 2)->currentText(), "250");
    EXPECT_EQ(Combo(dialog, "Combo3", 0)->currentText(), "2500");  // the reset tones: 2500 Hz on even steps
    EXPECT_EQ(Combo(dialog, "Combo4", 0)->currentText(), "100");
    // A count and a frequency the radio holds but the lists lack, each in an item of its own; an
    // interval the radio cannot hold corrected to the nearest it holds.
    EXPECT_EQ(Combo(dialog, "Combo1", 4)->currentText(), "0");
    EXPECT_EQ(Combo(dialog, "Combo1", 4)->count(), kRepeatEntries + 1);
    EXPECT_EQ(Combo(dialog, "Combo1", 3)->count(), kRepeatEntries);
    EXPECT_EQ(Combo(dialog, "Combo2", 3)->currentText(), "2550");
    EXPECT_EQ(Combo(dialog, "Combo3", 14 * 4 + 13)->count(), 217);
    EXPECT_EQ(Child<QLabel>(dialog, "Label5_20")->text(), "Step 6");
    EXPECT_EQ(CurrentCodeplug.RadioSet.Alert, before);  // shown, not stored

    dialog.CommandOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored(0).Freq[2], 25);
    EXPECT_EQ(Stored(4).Num, 0);
    EXPECT_EQ(Stored(3).Space, 255);
}

TEST_F(FrmAlertVoiceTest, AChosenFrequencyIsStoredAndRedrawsItsGraph) {
    Frm_AlertVoice dialog;
    Show(dialog);
    Child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(2);
    QWidget* picture = Child(dialog, "Picture1_2");
    PaintCounter graph(picture);
    QApplication::processEvents();
    graph.paints = 0;
    const QImage before = picture->grab().toImage();

    QComboBox* step3 = Combo(dialog, "Combo3", 14 * 2 + 3);
    step3->setFocus();
    QTest::keyClick(step3, Qt::Key_Down);  // from silence to the first frequency
    EXPECT_EQ(step3->currentText(), "400");
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph.paints > 0; }));
    EXPECT_NE(picture->grab().toImage(), before);  // step 3 now has a bar of its own

    dialog.CommandOK->click();
    EXPECT_EQ(Stored(2).Freq[3], 40);
    EXPECT_EQ(Stored(1).Freq[3], 0);
}

TEST_F(FrmAlertVoiceTest, CancelKeepsTheStoredTones) {
    Stored(0).Freq[2] = 25;
    const Alert_Information before = CurrentCodeplug.RadioSet.Alert;
    Frm_AlertVoice dialog;
    Show(dialog);
    QComboBox* repeat = Combo(dialog, "Combo1", 1);
    repeat->setFocus();
    QTest::keyClick(repeat, Qt::Key_Down);
    QTest::keyClick(Combo(dialog, "Combo4", 14 + 5), Qt::Key_Down);
    dialog.CommandCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(CurrentCodeplug.RadioSet.Alert, before);
}

TEST_F(FrmAlertVoiceTest, PlayPreviewsTheWorkingCopyAndStopEndsItAfterItsStep) {
    Frm_AlertVoice dialog;
    Show(dialog);
    QComboBox* first = Combo(dialog, "Combo3", 14);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_End);  // 2550 Hz on step 0 of tone 1, not yet stored
    QPushButton* play = Button(dialog, "Command1", 1);
    play->click();
    EXPECT_FALSE(play->isEnabled());
    ASSERT_EQ(output.steps.size(), 1u);
    EXPECT_EQ(output.steps[0], (ToneStep{2550, 100}));
    output.Advance(150);
    EXPECT_EQ(output.steps.size(), 2u);
    EXPECT_EQ(output.steps[1], (ToneStep{0, 100}));

    Button(dialog, "Command2", 1)->click();
    EXPECT_TRUE(play->isEnabled());
    output.RunToEnd();
    EXPECT_EQ(output.steps.size(), 2u);  // the step sounding ends, nothing follows
    EXPECT_EQ(RunningTonePlayback(), 0u);

    // Played to its end: three times both steps, and Play enabled again.
    output.steps.clear();
    play->click();
    output.RunToEnd();
    EXPECT_EQ(output.steps.size(), 3u * 14u);
    EXPECT_TRUE(play->isEnabled());
}

TEST_F(FrmAlertVoiceTest, AToneWithoutDurationsDoesNotPlay) {
    Stored(1).Time.fill(0);
    Frm_AlertVoice dialog;
    Show(dialog);
    QPushButton* play = Button(dialog, "Command1", 1);
    play->click();
    EXPECT_TRUE(output.steps.empty());
    EXPECT_TRUE(play->isEnabled());
}

TEST_F(FrmAlertVoiceTest, ATabChangeStopsThePreviewOfTheTabLeft) {
    Frm_AlertVoice dialog;
    Show(dialog);
    QPushButton* play = Button(dialog, "Command1", 1);
    play->click();
    output.Advance(50);
    Child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(2);
    EXPECT_TRUE(play->isEnabled());
    output.RunToEnd();
    EXPECT_EQ(output.steps.size(), 1u);

    // A new preview on the other tab plays in full.
    output.steps.clear();
    Button(dialog, "Command1", 2)->click();
    output.RunToEnd();
    EXPECT_EQ(output.steps.size(), 3u * 14u);
}

TEST_F(FrmAlertVoiceTest, ClosingDuringAPreviewEndsItAtOnce) {
    const std::pair<const char*, std::function<void(Frm_AlertVoice&)>> closes[] = {
        {"OK", [](Frm_AlertVoice& d) { d.CommandOK->click(); }},
        {"Cancel", [](Frm_AlertVoice& d) { d.CommandCancel->click(); }},
        {"Escape", [](Frm_AlertVoice& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](Frm_AlertVoice& d) { d.close(); }},
    };
    for (const auto& [name, close] : closes) {
        output.steps.clear();
        output.cancels = 0;
        {
            Frm_AlertVoice dialog;
            Show(dialog);
            Button(dialog, "Command1", 1)->click();
            output.Advance(50);
            close(dialog);
            EXPECT_FALSE(dialog.isVisible()) << name;
            EXPECT_EQ(output.cancels, 1) << name;
            EXPECT_FALSE(output.Sounding()) << name;
        }
        output.RunToEnd();
        EXPECT_EQ(output.steps.size(), 1u) << name;
        EXPECT_EQ(RunningTonePlayback(), 0u) << name;
    }
}

TEST_F(FrmAlertVoiceTest, EveryTextIsInEachLanguage) {
    for (int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        StartRecordingMissingKeys();
        {
            Frm_AlertVoice dialog;
            Show(dialog);
        }
        StopRecordingMissingKeys();
        EXPECT_EQ(MissingKeys(), std::vector<int32_t>{}) << language;
    }
}

}  // namespace
