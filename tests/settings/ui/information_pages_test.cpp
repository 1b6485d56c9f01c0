// The basic and the embedded information pages against the radio emulator: node 28 reads the radio
// and shows its production data once the port is closed, a silent radio shows the failure and no
// page, and node 27 shows what start-up and the last codeplug read left.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/language.h"
#include "link/comm_port.h"
#include "link/comm_session.h"
#include "link/link_test_support.h"
#include "link/link_timing.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/radio_information.h"
#include "link/transfer.h"
#include "link/transfer_progress.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_radio_fixture.h"
#include "settings/ui/settings_windows.h"
#include "support/radio_emulator.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class InformationPagesTest : public MainWindowRadioTest<LinkUiHost> {
  protected:
    void SetUp() override {
        MainWindowRadioTest::SetUp();
        frmMain::RegisterTreeCommands();
        RegisterSettingsWindows();
    }

    static QString BoxText(QDialog* dialog, int index) {
        const QString name = QString("Text1_%1").arg(index);
        if (auto* line = dialog->findChild<QLineEdit*>(name)) return line->text();
        if (auto* box = dialog->findChild<QPlainTextEdit*>(name)) return box->toPlainText();
        ADD_FAILURE() << name.toStdString();
        return {};
    }
    static QString LabelText(QDialog* dialog, const char* name) { return dialog->findChild<QLabel*>(name)->text(); }
};

TEST_F(InformationPagesTest, NodeTwentyEightShowsTheRadiosProductionDataOnceThePortIsClosed) {
    constexpr uint32_t kInfo = kRadioInfoArea;
    radio_.SetBandCode(34);
    radio_.SetVersionBytes({'2', '1', '5', '0'});
    radio_.SetModel("VR70M");
    radio_.Poke(kInfo + 0x10, Bytes("XR99"));
    radio_.Poke(kInfo + 0x2C, Bytes("0086"));
    radio_.Poke(kInfo + 0x30, Bytes("SN-0001"));
    radio_.Poke(kInfo + 0x40, Bytes("2025-06-30"));
    radio_.Poke(kInfo + 0x50, Bytes("B7"));
    radio_.Poke(kInfo + 0x60, Bytes("2026-01-02"));
    radio_.Poke(kInfo + 0x70, Bytes("DEALER 9"));
    radio_.Poke(kInfo + 0x80, Bytes("2025-07-01"));
    radio_.Poke(kInfo + 0x90, Bytes("2025-08-15"));
    radio_.Poke(kInfo + 0xA0, Bytes("Lee"));
    radio_.Poke(kInfo + 0xB0, Bytes("Replaced the keypad"));
    Open();

    bool shown = false;
    WhenModalOpens([&shown](QDialog* dialog) {
        shown = true;
        EXPECT_EQ(dialog->objectName(), "FrmEMG");
        EXPECT_FALSE(IsCommOpen());
        EXPECT_EQ(dialog->windowTitle(), "Embedded Message");
        EXPECT_EQ(LabelText(dialog, "Label1_0"), "Area Code");
        EXPECT_EQ(LabelText(dialog, "Label1_8"), "Maintained");
        EXPECT_EQ(LabelText(dialog, "Label2"), "Description");
        EXPECT_EQ(dialog->findChild<QGroupBox*>("Frame1")->title(), "Dealer Information");
        const std::array<QString, 13> values = {"0086",       "B7",         "",
                                                "",           "2.15",       "SN-0001",
                                                "2025-06-30", "2026-01-02", "Replaced the keypad",
                                                "DEALER 9",   "2025-07-01", "2025-08-15",
                                                "Lee"};
        for (int i = 0; i < 13; ++i) {
            if (i == 2 || i == 3) continue;
            EXPECT_EQ(BoxText(dialog, i), values[static_cast<std::size_t>(i)]) << i;
        }
        auto* band = dialog->findChild<QPlainTextEdit*>("Text1_3");
        EXPECT_EQ(band->toPlainText(), "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 148 MHz)");
        EXPECT_EQ(band->document()->blockCount(), 2);
        auto* model = dialog->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(model->currentText(), "VR70M");
        EXPECT_EQ(model->count(), 1);
        EXPECT_FALSE(model->isEnabled());
        auto* close = dialog->findChild<QPushButton*>("CommandClose");
        EXPECT_EQ(close->text(), "Close");
        close->click();
    });
    Click("N28");

    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui_.messages.empty()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(CurCommKind, kCommIdle);
}

TEST_F(InformationPagesTest, TheEmbeddedPageTakesChineseCaptionsInSimplifiedChineseOnly) {
    for (const auto& [index, title, caption] :
         {std::tuple{2, "嵌入信息", ""}, std::tuple{3, "Embedded Message", "Description"}}) {
        SetLanguage(static_cast<int16_t>(index));
        WhenModalOpens([title = QString::fromUtf8(title), caption = QString::fromUtf8(caption)](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), title);
            EXPECT_EQ(LabelText(dialog, "Label2"), caption);
            dialog->accept();
        });
        ShowEmbeddedInformation(nullptr);
    }
}

TEST_F(InformationPagesTest, ASilentRadioShowsTheFailureAndNoPage) {
    SetLinkTimeScale(0.05);
    RadioEmulator::FaultRule rule;
    rule.type = 'P';
    rule.action = RadioEmulator::FaultAction::Silent;
    radio_.AddFault(rule);
    bool pageAsked = false;
    SetStartupWindow(UiWindow::EmbeddedInformation, [&pageAsked](QWidget*) { pageAsked = true; });
    Open();

    ui_.QueueAnswer(MsgAnswer::Cancel);  // no reply: Retry or Cancel
    Click("N28");

    EXPECT_FALSE(pageAsked);
    ASSERT_FALSE(ui_.messages.empty());
    EXPECT_EQ(ui_.messages.back().text, GetLanguageText(2008));
    EXPECT_EQ(CurCommKind, kCommIdle);
    EXPECT_FALSE(IsCommOpen());
}

TEST_F(InformationPagesTest, NodeTwentySevenShowsTheDefaultsAndThenWhatTheLastReadReported) {
    RadioVersion = "1.03";
    Open();
    const auto expectRows = [this](const std::array<QString, 5>& rows) {
        bool shown = false;
        WhenModalOpens([&](QDialog* dialog) {
            shown = true;
            EXPECT_EQ(dialog->objectName(), "Frm_Normal");
            EXPECT_EQ(dialog->windowTitle(), "Basic Information");
            EXPECT_EQ(LabelText(dialog, "Label1_0"), "Model");
            for (int i = 0; i < 5; ++i) EXPECT_EQ(BoxText(dialog, i), rows[static_cast<std::size_t>(i)]) << i;
            dialog->findChild<QPushButton*>("CommandClose")->click();
        });
        Click("N27");
        EXPECT_TRUE(shown);
    };
    expectRows({"VR70MUHF", "UHF{400 - 480 MHz}", "1.03", "", ""});

    radio_.SetInfoTexts("T3", "T4");
    radio_.SetVersionBytes({'2', '1', '5', '0'});
    ImmediateProgress progress;
    ASSERT_TRUE(StartProgramRead(progress)) << ::testing::PrintToString(Texts());
    expectRows({"VR70MUHF", "UHF{400 - 480 MHz}", "2.15", "T3", "T4"});
}

}  // namespace
