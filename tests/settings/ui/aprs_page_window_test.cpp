// The APRS page through the main window: the tree's APRS node opens it, the fixed beacon without GPS,
// the two position tabs and their twins, the call-type lock, pasting into the boxes, Cancel, and the
// page's texts in the shipped language files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "core/record_bytes.h"
#include "core/ui/missing_keys.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/settings_windows.h"

namespace {

std::vector<uint8_t> AprsBytes() {
    std::vector<uint8_t> bytes;
    EncodeRecord(CurrentCodeplug.AprsInfo, bytes);
    return bytes;
}

class AprsPageWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetUiHost(&host_);
        RegisterSettingsWindows();
        OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
        OptionBlock.Bytes[OptionBlockData::kGps] = 1;
        CurrentCodeplug.AprsInfo.AprsTxFreq = 439.0;  // inside the band: no warning on OK
        CurrentCodeplug.AprsInfo.FixPoinsion = 1;     // the position boxes enabled
    }

    // Opens the page from node 29; the action runs in it.
    void OpenPage(const std::function<void(Frm_APRS*)>& action) {
        bool ran = false;
        WhenModalOpens([&](QDialog* dialog) {
            ran = true;
            auto* page = qobject_cast<Frm_APRS*>(dialog);
            ASSERT_NE(page, nullptr);
            action(page);
        });
        Click("N29");
        EXPECT_TRUE(ran);
    }

    // The page on its own, active, for the tests that type into it.
    static void RunPage(const std::function<void(Frm_APRS*)>& action) {
        Frm_APRS page;
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        action(&page);
    }

    static QComboBox* Combo(QDialog* page, const char* name) { return page->findChild<QComboBox*>(name); }
    static QLineEdit* Box(QDialog* page, int n) { return page->findChild<QLineEdit*>(QString("Text1_%1").arg(n)); }
    // Types into the box as the user would and leaves it with Tab.
    static void Type(QDialog* page, int n, const QString& text) {
        QLineEdit* box = Box(page, n);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    QtUiHost host_;
};

TEST_F(AprsPageWindowTest, NodeTwentyNineOpensThePageOnlyWithTheAprsAccessory) {
    OptionBlock.Bytes[OptionBlockData::kAprs] = 0;
    Open();
    EXPECT_EQ(Node("N29"), nullptr);
    OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
    window.reset();
    Open();
    StartRecordingMissingKeys();
    OpenPage([](Frm_APRS* page) {
        EXPECT_EQ(page->objectName(), "Frm_APRS");
        EXPECT_EQ(page->windowTitle(), "APRS Settings");
        EXPECT_EQ(page->findChild<QGroupBox*>("Frame3")->title(), "Analog APRS");
        EXPECT_EQ(page->findChild<QLabel*>("Label1_8")->text(), "Fixed Beacon");
        EXPECT_EQ(page->findChild<QLabel*>("Label2_11")->text(), "Upload ID");
        EXPECT_EQ(page->findChild<QLabel*>("Label4_7")->text(), "8");
        EXPECT_FALSE(Combo(page, "Combo1_0")->isVisible());
        EXPECT_EQ(page->SSTab1->currentIndex(), 0);
        EXPECT_EQ(Combo(page, "Combo1_4")->currentText(), "D021");  // the reset DCS 17
        EXPECT_EQ(Combo(page, "Combo2_0")->currentText(), "None");
        EXPECT_EQ(page->CommandOK->text(), "OK");
    });
    StopRecordingMissingKeys();
    EXPECT_EQ(MissingKeys(), std::vector<int32_t>{});
}

TEST_F(AprsPageWindowTest, WithoutGpsTheBeaconIsFixedAndDisabledAndOkStoresIt) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 0;
    CurrentCodeplug.AprsInfo.FixPoinsion = 0;
    Open();
    OpenPage([](Frm_APRS* page) {
        QComboBox* beacon = Combo(page, "Combo1_8");
        EXPECT_FALSE(beacon->isEnabled());
        EXPECT_EQ(beacon->currentIndex(), 1);
        EXPECT_TRUE(page->SSTab1->isEnabled());
        page->CommandOK->click();
        EXPECT_FALSE(page->isVisible());
    });
    EXPECT_EQ(CurrentCodeplug.AprsInfo.FixPoinsion, 1);
}

TEST_F(AprsPageWindowTest, TheTabsConvertTheTwinsFollowAndOkOnTheDecimalTabStoresIt) {
    RunPage([](Frm_APRS* page) {
        Combo(page, "Combo1_8")->setCurrentIndex(0);
        EXPECT_FALSE(page->SSTab1->isEnabled());
        Combo(page, "Combo1_8")->setCurrentIndex(1);
        EXPECT_TRUE(page->SSTab1->isEnabled());

        Combo(page, "Combo1_11")->setCurrentIndex(113);
        Type(page, 8, "15.5");
        EXPECT_EQ(Box(page, 8)->text(), "15.50");
        Combo(page, "Combo1_10")->setCurrentIndex(1);
        EXPECT_EQ(Combo(page, "Combo1_17")->currentIndex(), 1);
        page->SSTab1->setCurrentIndex(1);
        EXPECT_EQ(Box(page, 10)->text(), "113.25833");
        EXPECT_EQ(Box(page, 9)->text(), "23.00000");

        Combo(page, "Combo1_18")->setCurrentIndex(1);
        EXPECT_EQ(Combo(page, "Combo1_12")->currentIndex(), 1);
        Type(page, 9, "95");
        EXPECT_EQ(Box(page, 9)->text(), "90.00000");
        Box(page, 10)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(Box(page, 10), "23.99999");
        page->CommandOK->click();  // still in the box, still on the decimal tab
        EXPECT_FALSE(page->isVisible());
    });
    const APRS_Information& a = CurrentCodeplug.AprsInfo;
    EXPECT_EQ(a.LatiDegree, 90);
    EXPECT_EQ(a.LatiMinInt, 0);
    EXPECT_EQ(a.LatiKind, 1);
    EXPECT_EQ(a.LongtiDegree, 24);
    EXPECT_EQ(a.LongtiMinInt, 0);
    EXPECT_EQ(a.LongtiMinMark, 0);
    EXPECT_EQ(a.LongtiKind, 1);
}

TEST_F(AprsPageWindowTest, AllCallLocksTheUploadIdAndPastesKeepOnlyWhatABoxTakes) {
    RunPage([](Frm_APRS* page) {
        QComboBox* callType = Combo(page, "Combo1_19");
        callType->setCurrentIndex(2);
        EXPECT_EQ(Box(page, 11)->text(), "16777215");
        EXPECT_FALSE(Box(page, 11)->isEnabled());
        callType->setCurrentIndex(0);
        EXPECT_EQ(Box(page, 11)->text(), "");
        EXPECT_TRUE(Box(page, 11)->isEnabled());
        Type(page, 11, "16777215");
        EXPECT_EQ(callType->currentIndex(), 2);
        callType->setCurrentIndex(1);

        QApplication::clipboard()->setText("-4x2");
        for (const int n : {7, 11}) {
            Box(page, n)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Box(page, n), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(Box(page, n)->text(), "42") << n;
        }
        QTest::keyClick(Box(page, 11), Qt::Key_Tab);
        QApplication::clipboard()->setText("bg5xyz-9");
        Box(page, 2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Box(page, 2), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Box(page, 2)->text(), "bg5xyz");
        page->CommandOK->click();
    });
    const APRS_Information& a = CurrentCodeplug.AprsInfo;
    EXPECT_EQ(a.DigiUpId, 42);
    EXPECT_EQ(a.DigiUpAttr, 1);
    EXPECT_EQ(a.LatiMinInt, 42);
    EXPECT_EQ(a.SourceAdd.raw(), "bg5xyz");
}

TEST_F(AprsPageWindowTest, CancelAfterTouchingEveryControlLeavesTheRecordAsItWas) {
    const std::vector<uint8_t> before = AprsBytes();
    Open();
    OpenPage([](Frm_APRS* page) {
        for (QComboBox* combo : page->findChildren<QComboBox*>()) {
            if (combo->isEnabled()) combo->setCurrentIndex(combo->count() - 1);
        }
        for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
            // (The frequency box would warn: its rules are the model test's.)
            if (box->isEnabled() && box->isVisible() && box->objectName() != "Text1_0") {
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(box, "12");
            }
        }
        page->SSTab1->setCurrentIndex(1);
        page->CommandCancel->click();
        EXPECT_EQ(page->result(), QDialog::Rejected);
    });
    EXPECT_EQ(AprsBytes(), before);
}

}  // namespace
