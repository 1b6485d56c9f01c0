#include "core/ui/frm_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/ui_test_support.h"
#include "support/scripted_ui_host.h"

namespace {

// Every test starts in band 7 (UHF "Band 8") with channel 10 present, and leaves the globals as it
// found them.
class FrmModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyShippedLanguageFiles(dirs_);
        SetLanguage(1);
        savedCodeplug_ = std::make_unique<Codeplug>(CurrentCodeplug);
        savedBuf_ = std::make_unique<Codeplug>(CodeplugBuf);
        bandCode_ = BandCode;
        bandText_ = BandText;
        modelName_ = ModelName;
        ModelName = "VR70M";
        UseBand(7);
        CurrentCodeplug.ChannelList[9].Valid = 1;
    }
    void TearDown() override {
        StopRecordingMissingKeys();
        CurrentCodeplug = *savedCodeplug_;
        CodeplugBuf = *savedBuf_;
        BandCode = bandCode_;
        BandText = bandText_;
        ModelName = modelName_;
        if (IsKnownBandCode(BandCode)) {
            EXPECT_TRUE(SetBandLimits());
        }
    }

    static void UseBand(int16_t code) {
        BandCode = code;
        BandText = GetBandText(code);
        ASSERT_TRUE(SetBandLimits());
    }

    template <typename T>
    static T* Child(const FrmModel& dialog, const char* name) {
        auto* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // A button that failed to close the dialog ends it with -1 instead of hanging the test.
    static void Click(FrmModel& dialog, const char* button) {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
        if (dialog.isVisible()) dialog.done(-1);
    }

    // A choice as the user makes it: the arrow keys move a closed list and report the pick.
    static void Pick(QComboBox* combo, int index) {
        while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
    }

    static bool WasReset(const ScriptedUiHost& ui) {
        return std::count(ui.events.begin(), ui.events.end(), UiEvent::CodeplugReplaced) > 0;
    }

    ScopedConfigDirs dirs_;
    std::unique_ptr<Codeplug> savedCodeplug_;
    std::unique_ptr<Codeplug> savedBuf_;
    int16_t bandCode_ = 0;
    std::string bandText_;
    std::string modelName_;
};

TEST(BandVariantCount, PerFamily) {
    EXPECT_EQ(BandVariantCount(0), 12);
    EXPECT_EQ(BandVariantCount(1), 5);
    EXPECT_EQ(BandVariantCount(2), 1);
    EXPECT_EQ(BandVariantCount(3), 5);
    EXPECT_EQ(BandVariantCount(4), 0);
    EXPECT_EQ(BandVariantCount(-1), 0);
}

TEST_F(FrmModelTest, OpensOnTheCurrentModelAndBand) {
    StartRecordingMissingKeys();
    FrmModel dialog;
    EXPECT_TRUE(MissingKeys().empty());
    EXPECT_EQ(dialog.windowTitle(), "Model and Band");
    EXPECT_EQ(Child<QLabel>(dialog, "Label1_0")->text(), UiText(2301));
    EXPECT_EQ(Child<QLabel>(dialog, "Label1_1")->text(), UiText(2302));
    EXPECT_EQ(Child<QPushButton>(dialog, "CommandOK")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(dialog, "CommandCancel")->text(), "Cancel");
    auto* models = Child<QComboBox>(dialog, "Combo1_0");
    ASSERT_EQ(models->count(), 4);
    EXPECT_EQ(models->itemText(0), "VR70MUHF");
    EXPECT_EQ(models->itemText(1), "VR70MVHF");
    EXPECT_EQ(models->itemText(2), "VR70MLHF");
    EXPECT_EQ(models->itemText(3), "VR70MMHF");
    EXPECT_EQ(models->currentIndex(), 0);
    auto* bands = Child<QComboBox>(dialog, "Combo1_1");
    EXPECT_EQ(bands->count(), 12);
    EXPECT_EQ(bands->currentText(), "Band 8");
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Text1")->toPlainText(), "UHF{420 - 450 MHz}");
}

TEST_F(FrmModelTest, ShowsEachBandAndItsDisplayText) {
    struct Case {
        int16_t code;
        int model;
        int variants;
        const char* band;
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, 12, "Band 1", "UHF{400 - 480 MHz}"},
        {11, 0, 12, "Band 12", "UHF{450 - 470 MHz}"},
        {34, 1, 5, "Band 3", "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 148 MHz)"},
        {64, 2, 1, "Band 1", "LHF{66 - 88 MHz}"},
        {99, 3, 5, "Band 4", "MHF{245 - 246.9875 MHz}"},
    };
    for (const auto& c : cases) {
        UseBand(c.code);
        FrmModel dialog;
        EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_0")->currentIndex(), c.model) << c.code;
        EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_1")->count(), c.variants) << c.code;
        EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_1")->currentText(), c.band) << c.code;
        EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Text1")->toPlainText(), c.shown) << c.code;
    }
}

TEST_F(FrmModelTest, AnotherModelNameOpensOnTheFirstFamily) {
    ModelName = "PM41";
    UseBand(33);
    FrmModel dialog;
    EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_0")->currentIndex(), 0);
    EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_1")->count(), 12);
    EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_1")->currentText(), "Band 2");
}

TEST_F(FrmModelTest, SwitchingFromUhfBandEightToVhfSelectsBandOne) {
    FrmModel dialog;
    auto* models = Child<QComboBox>(dialog, "Combo1_0");
    auto* bands = Child<QComboBox>(dialog, "Combo1_1");
    Pick(models, 1);
    EXPECT_EQ(bands->count(), 5);
    EXPECT_EQ(bands->currentText(), "Band 1");
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Text1")->toPlainText(), "VHF{136 - 174 MHz}");
    // Back in UHF the variant it had is chosen again.
    Pick(models, 0);
    EXPECT_EQ(bands->count(), 12);
    EXPECT_EQ(bands->currentText(), "Band 8");
    Pick(bands, 2);
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Text1")->toPlainText(), "UHF{440 - 480 MHz}");
}

TEST_F(FrmModelTest, OkWithoutAChangeClosesWithoutQuestionOrReset) {
    ScriptedUiHost ui;
    FrmModel dialog;
    QTimer::singleShot(0, &dialog, [&] { Click(dialog, "CommandOK"); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(WasReset(ui));
    EXPECT_EQ(BandCode, 7);
    EXPECT_EQ(CurrentCodeplug.ChannelList[9].Valid, 1);
}

TEST_F(FrmModelTest, AChangeAsksAndOnOkResetsTheDataInTheNewBand) {
    ScriptedUiHost ui;
    ui.QueueAnswer(MsgAnswer::Ok);
    FrmModel dialog;
    QTimer::singleShot(0, &dialog, [&] {
        Pick(Child<QComboBox>(dialog, "Combo1_0"), 1);
        Click(dialog, "CommandOK");
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetLanguageText(99117));
    EXPECT_EQ(ui.messages[0].title, GetLanguageText(99118));
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(BandCode, 32);
    EXPECT_EQ(BandText, GetBandText(32));
    EXPECT_DOUBLE_EQ(RxLowLimit[0], 136.0);
    EXPECT_DOUBLE_EQ(TxHighLimit[1], 174.0);
    EXPECT_EQ(ModelName, "VR70M");
    EXPECT_TRUE(WasReset(ui));
    EXPECT_EQ(CurrentCodeplug.ChannelList[9].Valid, 0);
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(FrmModelTest, CancellingTheQuestionClosesWithNothingChanged) {
    ScriptedUiHost ui;
    ui.QueueAnswer(MsgAnswer::Cancel);
    FrmModel dialog;
    Pick(Child<QComboBox>(dialog, "Combo1_1"), 0);
    Click(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(BandCode, 7);
    EXPECT_EQ(BandText, GetBandText(7));
    EXPECT_DOUBLE_EQ(RxLowLimit[0], 420.0);
    EXPECT_FALSE(WasReset(ui));
    EXPECT_EQ(CurrentCodeplug.ChannelList[9].Valid, 1);
}

TEST_F(FrmModelTest, CancelChangesNothing) {
    ScriptedUiHost ui;
    FrmModel dialog;
    QTimer::singleShot(0, &dialog, [&] {
        Pick(Child<QComboBox>(dialog, "Combo1_0"), 3);
        Click(dialog, "CommandCancel");
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(BandCode, 7);
    EXPECT_FALSE(WasReset(ui));
    EXPECT_EQ(CurrentCodeplug.ChannelList[9].Valid, 1);
}

TEST_F(FrmModelTest, ChangeBandAsksOnlyWhenTheBandTextDiffers) {
    ScriptedUiHost ui;
    EXPECT_FALSE(ChangeBand(7));
    EXPECT_TRUE(ui.messages.empty());
    ui.QueueAnswer(MsgAnswer::Ok);
    EXPECT_TRUE(ChangeBand(98));
    EXPECT_EQ(BandCode, 98);
    EXPECT_DOUBLE_EQ(TxLowLimit[0], 222.0);
    EXPECT_TRUE(WasReset(ui));
}

}  // namespace
