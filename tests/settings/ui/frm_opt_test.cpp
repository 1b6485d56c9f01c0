// The optional settings page as the user sees it: the accessory options switch tabs and rows, the
// report types lock their ID boxes until the tab strip is clicked, the Bluetooth PIN's length check,
// Return, Play, and the main window's two ways in.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "settings/mode_setting_diff.h"
#include "settings/ui/frm_opt.h"
#include "settings/ui/settings_windows.h"
#include "support/scripted_ui_host.h"
#include "support/qt_wait.h"

namespace {

using Notes = std::vector<Opt_Freq_Time>;

class FrmOptTest : public MainWindowTest {
  protected:
    Frm_Opt& OpenPage() {
        page = std::make_unique<Frm_Opt>(
            [this](std::span<const Opt_Freq_Time> notes) { played.emplace_back(notes.begin(), notes.end()); });
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        return *page;
    }

    template <class Widget = QLineEdit>
    Widget* Find(const QString& name) const {
        auto* widget = page->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    void ShowTab(int tab) const { page->SSTab1->setCurrentIndex(tab); }

    // The user moves on from the focused control to `next`.
    static void MoveFocusTo(QWidget* next) { next->setFocus(Qt::TabFocusReason); }

    void TypeInto(const QString& box, const QString& text) const {
        QLineEdit* edit = Find(box);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void TearDown() override {
        page.reset();
        MainWindowTest::TearDown();
    }

    ScriptedUiHost host;
    std::vector<Notes> played;
    std::unique_ptr<Frm_Opt> page;
};

TEST_F(FrmOptTest, TabsAndRowsFollowTheOptionBytesYetEveryFieldIsCommitted) {
    struct Case {
        uint8_t gps, bluetooth, recording;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{1, 0, 0}, Case{0, 1, 1}}) {
        OptionBlock.Bytes[OptionBlockData::kGps] = c.gps;
        OptionBlock.Bytes[OptionBlockData::kBluetooth] = c.bluetooth;
        OptionBlock.Bytes[OptionBlockData::kLongRecording] = c.recording;
        CurrentCodeplug.RadioSet.Option.GpsUpDateId = 4242;
        CurrentCodeplug.RadioSet.Option.BhtPinCode = "0000";
        CurrentCodeplug.RadioSet.Option.ExtraFlag[2] = 1;                 // row 110, hidden without GPS
        CurrentCodeplug.RadioSet.Option.Language = FreeLanguage ? 1 : 0;  // the edition's one language
        CurrentCodeplug.RadioSet.Option.MsgUpDate = 0;                    // excluded by the self-recording report
        const ModeSetting before = CurrentCodeplug.RadioSet.Option;
        Frm_Opt& dialog = OpenPage();
        EXPECT_EQ(dialog.SSTab1->currentIndex(), Frm_Opt::kFirstTab);
        EXPECT_EQ(dialog.SSTab1->isTabEnabled(0), c.gps != 0);
        EXPECT_EQ(dialog.SSTab1->isTabEnabled(8), c.bluetooth != 0);
        EXPECT_EQ(Find<QComboBox>("Combo1_110")->isHidden(), c.gps == 0);
        EXPECT_EQ(Find<QLabel>("Label1_112")->isHidden(), c.gps == 0);
        EXPECT_EQ(Find<QComboBox>("Combo1_59")->isHidden(), c.recording == 0);
        EXPECT_TRUE(Find<QComboBox>("Combo1_26")->isHidden());
        EXPECT_EQ(Find("Text1_0")->text(), "4242");
        dialog.CommandOK->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(DifferingFields(CurrentCodeplug.RadioSet.Option, before), "");
    }
}

TEST_F(FrmOptTest, CaptionsComeFromTheLanguageFile) {
    Frm_Opt& dialog = OpenPage();
    EXPECT_EQ(dialog.windowTitle(), "Optional Settings");
    EXPECT_EQ(dialog.SSTab1->tabText(4), "Programmable Keys");
    EXPECT_EQ(dialog.SSTab1->tabText(10), Find<QLabel>("Label1_0")->text());
    EXPECT_EQ(Find<QLabel>("lblLabel4")->text(), "Bluetooth PIN");
    EXPECT_EQ(Find<QPushButton>("Command_Play_2")->text(), "Play");
    EXPECT_EQ(dialog.CommandCancel->text(), "Cancel");
}

TEST_F(FrmOptTest, AnAllCallReportLocksItsIdBoxUntilTheTabStripIsClicked) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    Frm_Opt& dialog = OpenPage();
    ShowTab(0);
    auto* reportType = Find<QComboBox>("Combo1_39");
    reportType->setCurrentIndex(2);
    emit reportType->activated(2);
    QLineEdit* id = Find("Text1_0");
    EXPECT_EQ(id->text(), "16777215");
    EXPECT_FALSE(id->isEnabled());

    QTabBar* tabs = dialog.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_TRUE(id->isEnabled());
    TypeInto("Text1_0", "4321");
    dialog.CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.GpsUpDateId, 4321);
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.GpsUpDateAttr, 2);
}

TEST_F(FrmOptTest, AReportIdTakesDigitsOnlyWhateverWayTheyCome) {
    OpenPage();
    ShowTab(5);
    QLineEdit* id = Find("Text1_1");
    id->setFocus(Qt::TabFocusReason);
    id->selectAll();
    id->insert("-5x");  // as a paste does
    EXPECT_EQ(id->text(), "5");
    id->insert("1234567890");
    EXPECT_EQ(id->text().size(), 8);
    page->CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.UserRecordUpDateId, 51234567);
}

TEST_F(FrmOptTest, AFourCharacterPinIsStoredWithTwoBlanksAndPassesNextTime) {
    OptionBlock.Bytes[OptionBlockData::kBluetooth] = 1;
    OpenPage();
    ShowTab(8);
    TypeInto("txtText3", "1234");
    MoveFocusTo(Find<QComboBox>("Combo1_68"));
    page->CommandOK->click();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.BhtPinCode.raw(), "1234  ");

    OpenPage();
    ShowTab(8);
    QLineEdit* pin = Find("txtText3");
    EXPECT_EQ(pin->text(), "1234  ");
    pin->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(pin->selectedText().isEmpty());  // a click into the PIN box selects nothing
    MoveFocusTo(Find<QComboBox>("Combo1_68"));
    QApplication::processEvents();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(pin->hasFocus());
}

TEST_F(FrmOptTest, AnEditedEmptyPinKeepsTheFocusYetCancelAndTheCloseBoxClose) {
    OptionBlock.Bytes[OptionBlockData::kBluetooth] = 1;
    CurrentCodeplug.RadioSet.Option.BhtPinCode = "123456";
    const ModeSetting before = CurrentCodeplug.RadioSet.Option;
    for (const bool closeBox : {false, true}) {
        host.messages.clear();
        Frm_Opt& dialog = OpenPage();
        ShowTab(8);
        TypeInto("txtText3", "");
        QLineEdit* pin = Find("txtText3");
        MoveFocusTo(Find<QComboBox>("Combo1_70"));
        WAIT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Only allowed length 4 or 6");
        WAIT_TRUE(pin->hasFocus());
        // Another tab takes the box out of sight: it comes back.
        QTabBar* tabs = dialog.SSTab1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(9).center());
        WAIT_EQ(host.messages.size(), 2u);
        WAIT_TRUE(pin->hasFocus());
        EXPECT_EQ(dialog.SSTab1->currentIndex(), 8);
        dialog.CommandOK->click();  // OK checks as leaving does
        EXPECT_EQ(host.messages.size(), 3u);
        EXPECT_TRUE(dialog.isVisible());
        if (closeBox) {
            dialog.close();
        } else {
            QTest::mouseClick(dialog.CommandCancel, Qt::LeftButton);
        }
        EXPECT_FALSE(dialog.isVisible());
        QApplication::processEvents();
        EXPECT_EQ(host.messages.size(), 3u);
        EXPECT_EQ(DifferingFields(CurrentCodeplug.RadioSet.Option, before), "");
    }
}

TEST_F(FrmOptTest, ReturnNeverClosesThePage) {
    Frm_Opt& dialog = OpenPage();
    QTest::keyClick(Find<QComboBox>("Combo1_9"), Qt::Key_Return);
    ShowTab(5);
    QLineEdit* id = Find("Text1_2");
    id->setFocus(Qt::TabFocusReason);
    QTest::keyClick(id, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FrmOptTest, PlayHandsTheMelodyAsTheBoxesHoldItToThePlayer) {
    Frm_Opt& dialog = OpenPage();
    ShowTab(7);
    QTest::mouseClick(Find<QPushButton>("Command_Play_0"), Qt::LeftButton);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], (Notes{{1000, 100}, {0, 100}, {1000, 100}, {0, 100}, {1000, 100}}));

    TypeInto("Text5_5", "250");
    TypeInto("Text6_9", "155");
    QTest::mouseClick(Find<QPushButton>("Command_Play_1"), Qt::LeftButton);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1], (Notes{{0, 100}, {0, 100}, {2000, 100}, {0, 100}, {2000, 150}}));
    EXPECT_EQ(Find("Text5_5")->text(), "0");
    EXPECT_EQ(Find("Text6_9")->text(), "150");

    const AlertToneNotes before = CurrentCodeplug.AlertToneSet;
    dialog.CommandCancel->click();
    EXPECT_EQ(CurrentCodeplug.AlertToneSet, before);
}

// A loaded note the boxes would not take is shown whole and kept at OK while its boxes are not edited.
TEST_F(FrmOptTest, ALoadedNoteIsShownWholeAndKeptAtOk) {
    CurrentCodeplug.AlertToneSet[10] = {10000, 1000};
    Frm_Opt& dialog = OpenPage();
    ShowTab(7);
    QLineEdit* frequency = Find("Text5_10");
    EXPECT_EQ(frequency->text(), "10000");
    EXPECT_EQ(Find("Text6_10")->text(), "1000");
    frequency->setFocus(Qt::TabFocusReason);
    frequency->setCursorPosition(5);
    QTest::keyClick(frequency, Qt::Key_5);  // the typing limit holds, the loaded text stays whole
    EXPECT_EQ(frequency->text(), "10000");
    dialog.CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.AlertToneSet[10], (Opt_Freq_Time{10000, 1000}));
}

TEST_F(FrmOptTest, TreeNode20AndTheEditMenuEntryOpenThePage) {
    RegisterSettingsWindows();
    Open();
    for (const bool fromMenu : {false, true}) {
        bool opened = false;
        WhenModalOpens([&opened](QDialog* dialog) {
            opened = dialog->objectName() == "Frm_Opt";
            dialog->findChild<QPushButton*>("CommandCancel")->click();
        });
        if (fromMenu) {
            window->Action("MnuViewSetMode")->trigger();
        } else {
            Click("N20");
        }
        EXPECT_TRUE(opened) << fromMenu;
    }
}

}  // namespace
