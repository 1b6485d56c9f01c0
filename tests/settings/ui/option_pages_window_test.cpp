// The two option pages through the main window: the Tools entries open them, the tree and the contact
// grid follow at once, Cancel changes nothing, and a damaged byte survives an OK.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config_files.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "settings/ui/settings_windows.h"

namespace {

class OptionPagesWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetUiHost(&host_);
        RegisterSettingsWindows();
        CurrentCodeplug.RadioSet.Option.FailAlarm = 2;
    }

    // Opens the page through its Tools entry; the action runs in the page, which must be the one named.
    void OpenPage(const char* entry, const char* page, const std::function<void(QDialog*)>& action) {
        bool ran = false;
        WhenModalOpens([&](QDialog* dialog) {
            ran = true;
            EXPECT_EQ(dialog->objectName(), page);
            action(dialog);
        });
        window->Action(entry)->trigger();
        EXPECT_TRUE(ran) << page;
    }

    static QCheckBox* Box(QDialog* dialog, int index) {
        auto* box = dialog->findChild<QCheckBox*>(QString("Check1_%1").arg(index));
        EXPECT_NE(box, nullptr) << index;
        return box;
    }
    static void Press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

    bool InitExtSaved() const { return std::filesystem::exists(dirs.userDir().file(kInitExtFile)); }

    QtUiHost host_;
};

TEST_F(OptionPagesWindowTest, ClearingGpsOrAprsRemovesTheirNodesAtOnce) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
    Open();
    ASSERT_NE(Node("N9"), nullptr);
    ASSERT_NE(Node("N29"), nullptr);

    OpenPage("MnuToolAnnex", "Frm_Annex", [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Accessories");
        EXPECT_EQ(Box(dialog, 0)->text(), "GPS");
        EXPECT_EQ(Box(dialog, 5)->text(), "Man Down");
        EXPECT_EQ(dialog->findChild<QPushButton*>("CommandOK")->text(), "OK");
        EXPECT_TRUE(Box(dialog, 0)->isChecked());
        Box(dialog, 0)->click();
        Press(dialog, "CommandOK");
    });
    EXPECT_EQ(Node("N9"), nullptr);
    EXPECT_NE(Node("N29"), nullptr);

    OpenPage("MnuToolAnnex", "Frm_Annex", [](QDialog* dialog) {
        EXPECT_FALSE(Box(dialog, 0)->isChecked());
        Box(dialog, 4)->click();
        Press(dialog, "CommandOK");
    });
    EXPECT_EQ(Node("N29"), nullptr);
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kAprs], 0);
    EXPECT_TRUE(InitExtSaved());
    // Man down was never fitted here.
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.FailAlarm, 0);

    OpenPage("MnuToolAnnex", "Frm_Annex", [](QDialog* dialog) {
        Box(dialog, 0)->click();
        Press(dialog, "CommandOK");
    });
    EXPECT_NE(Node("N9"), nullptr);
}

TEST_F(OptionPagesWindowTest, CancelLeavesTheBlockTheFileTheTreeAndTheAlarmAsTheyWere) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    OptionBlock.Bytes[OptionBlockData::kManDown] = 1;
    const OptionBlockData before = OptionBlock;
    Open();
    const auto pressCancelAfterTogglingAll = [](QDialog* dialog) {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) box->click();
        Press(dialog, "CommandCancel");
    };
    OpenPage("MnuToolAnnex", "Frm_Annex", pressCancelAfterTogglingAll);
    OpenPage("MnuToolExtended", "Frm_Extended", pressCancelAfterTogglingAll);
    // The close box (Escape) is a Cancel too.
    OpenPage("MnuToolAnnex", "Frm_Annex", [](QDialog* dialog) {
        Box(dialog, 5)->click();
        dialog->reject();
    });

    EXPECT_EQ(OptionBlock, before);
    EXPECT_FALSE(InitExtSaved());
    EXPECT_NE(Node("N9"), nullptr);
    EXPECT_EQ(Node("N29"), nullptr);
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.FailAlarm, 2);
}

TEST_F(OptionPagesWindowTest, TheContactColumnsFollowTheExtendedPageAfterOkAndCancel) {
    Open();
    Click("N5");
    MainGridView* contacts = Grid(ListKind::Contact);
    for (const int column : {4, 6, 7, 8, 9}) ASSERT_TRUE(contacts->isColumnHidden(column)) << column;

    OpenPage("MnuToolExtended", "Frm_Extended", [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Extended Functions");
        EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "Contacts");
        const QStringList captions = {"City", "Callsign", "State/Province", "Country", "Remarks"};
        for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(Box(dialog, i)->text(), captions[i]);
        Box(dialog, 0)->click();
        Box(dialog, 4)->click();
        Press(dialog, "CommandOK");
    });
    EXPECT_FALSE(contacts->isColumnHidden(4));
    EXPECT_FALSE(contacts->isColumnHidden(9));
    for (const int column : {6, 7, 8}) EXPECT_TRUE(contacts->isColumnHidden(column)) << column;
    EXPECT_EQ(dirs.userDir().read(kInitExtFile).substr(0, 5), std::string("\x01\0\0\0\x01", 5));

    // The columns are set from the block after Cancel as well.
    OptionBlock.Bytes[OptionBlockData::kCountryColumn] = 1;
    OpenPage("MnuToolExtended", "Frm_Extended", [](QDialog* dialog) {
        EXPECT_TRUE(Box(dialog, 3)->isChecked());
        Press(dialog, "CommandCancel");
    });
    EXPECT_FALSE(contacts->isColumnHidden(8));
    EXPECT_FALSE(contacts->isColumnHidden(4));
}

TEST_F(OptionPagesWindowTest, ADamagedByteShowsTickedAndSurvivesAnOkUnlessItsBoxWasToggled) {
    OptionBlock.Bytes[OptionBlockData::kLongRecording] = 7;
    OptionBlock.Bytes[OptionBlockData::kVibration] = 9;
    Open();
    OpenPage("MnuToolAnnex", "Frm_Annex", [](QDialog* dialog) {
        EXPECT_TRUE(Box(dialog, 2)->isChecked());
        EXPECT_TRUE(Box(dialog, 3)->isChecked());
        Box(dialog, 3)->click();
        Press(dialog, "CommandOK");
    });
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kLongRecording], 7);
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kVibration], 0);
}

}  // namespace
