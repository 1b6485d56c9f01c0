// The first run as the program makes it: start-up shows the accessory page before any main window
// exists, notes the first run as done whichever button closed the page, and the main window made
// afterwards builds its tree from what the page chose.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config_files.h"
#include "core/startup.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "platform/port_list.h"
#include "settings/ui/settings_windows.h"

namespace {

class FirstRunTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The machine's own ports must not decide what start-up does.
        SetSerialPortListOverride(std::vector<std::string>{});
        SetUiHost(&host_);
        RegisterSettingsWindows();
    }
    void TearDown() override {
        SetSerialPortListOverride(std::nullopt);
        MainWindowTest::TearDown();
    }

    QtUiHost host_;
};

TEST_F(FirstRunTest, TheAccessoryPageComesBeforeTheMainWindowAndTheRunIsNotedWhicheverButtonClosedIt) {
    for (const char* button : {"CommandOK", "CommandCancel"}) {
        SCOPED_TRACE(button);
        std::filesystem::remove(dirs.userDir().file(kMySetupFile));
        std::filesystem::remove(dirs.userDir().file(kInitExtFile));
        dirs.programDir().write(kMySetupFile, "[language]\nIsFirstRun=1\n");
        bool shown = false;
        WhenModalOpens([&](QDialog* dialog) {
            shown = true;
            EXPECT_EQ(dialog->objectName(), "Frm_Annex");
            EXPECT_EQ(frmMain::Instance(), nullptr);
            auto* gps = dialog->findChild<QCheckBox*>("Check1_0");
            ASSERT_NE(gps, nullptr);
            EXPECT_FALSE(gps->isChecked());
            gps->click();
            dialog->findChild<QPushButton*>(button)->click();
        });

        RunStartup();

        EXPECT_TRUE(shown);
        EXPECT_EQ(ReadMySetupValue(kIsFirstRunKey), "0");
        const bool ok = std::string(button) == "CommandOK";
        EXPECT_EQ(std::filesystem::exists(dirs.userDir().file(kInitExtFile)), ok);
        EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kGps], ok ? 1 : 0);
        Open();
        EXPECT_EQ(Node("N9") != nullptr, ok);
        window.reset();
    }

    // A later start asks nothing.
    bool shownAgain = false;
    SetStartupWindow(UiWindow::AccessoryOptions, [&shownAgain](QWidget*) { shownAgain = true; });
    RunStartup();
    EXPECT_FALSE(shownAgain);
}

}  // namespace
