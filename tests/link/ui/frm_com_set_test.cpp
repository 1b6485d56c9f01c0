#include "link/ui/frm_com_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/config_files.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/ui/missing_keys.h"
#include "core/ui/ui_test_support.h"
#include "link/comm_port.h"
#include "link/ui/modal_driver.h"
#include "platform/port_list.h"
#include "support/radio_emulator.h"
#include "support/qt_wait.h"

namespace {

using Ports = std::vector<std::string>;

class FrmComSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyShippedLanguageFiles(dirs_);
        SetLanguage(1);
        ResetProgramState();
        if (const char* value = std::getenv("VR70M_SERIAL_PORT")) savedVariable_ = value;
        unsetenv("VR70M_SERIAL_PORT");
        SetExplicitSerialPort(std::nullopt);
        SetSerialPortListOverride(Ports{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"});
    }
    void TearDown() override {
        StopRecordingMissingKeys();
        SetSerialPortListOverride(std::nullopt);
        SetExplicitSerialPort(std::nullopt);
        if (savedVariable_) setenv("VR70M_SERIAL_PORT", savedVariable_->c_str(), 1);
        ResetProgramState();
    }

    static QComboBox* Combo(const QWidget& dialog) { return dialog.findChild<QComboBox*>("Combo1"); }
    static QStringList Entries(const QWidget& dialog) {
        QStringList entries;
        for (int i = 0; i < Combo(dialog)->count(); ++i) entries << Combo(dialog)->itemText(i);
        return entries;
    }
    static void Click(const QWidget& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    bool MySetupExists() const { return std::filesystem::exists(dirs_.userDir().file(kMySetupFile)); }

    ScopedConfigDirs dirs_;
    std::optional<std::string> savedVariable_;
};

TEST_F(FrmComSetTest, ListsThePortsWithTheSavedOneSelected) {
    CommPort = "/dev/ttyUSB0";
    StartRecordingMissingKeys();
    FrmComSet dialog;
    EXPECT_TRUE(MissingKeys().empty());
    EXPECT_EQ(dialog.windowTitle(), UiText(1401));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), UiText(1402));
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK")->text(), UiText(90000));
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandCancel")->text(), UiText(90001));
    EXPECT_EQ(Entries(dialog), (QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"}));
    EXPECT_EQ(Combo(dialog)->currentText(), "/dev/ttyUSB0");
    auto* timer = dialog.findChild<QTimer*>("ReShowComPortTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 3000);
}

TEST_F(FrmComSetTest, ThePortNamedOutrightIsOfferedAndKept) {
    SetExplicitSerialPort("/dev/pts/4");
    CommPort = "/dev/pts/4";
    FrmComSet dialog;
    EXPECT_EQ(Entries(dialog), (QStringList{"/dev/pts/4", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"}));
    EXPECT_EQ(Combo(dialog)->currentText(), "/dev/pts/4");
}

TEST_F(FrmComSetTest, OkKeepsTheChoiceAndCancelChangesNothing) {
    struct Case {
        std::string saved;
        int pick;  // -1: keep what the dialog selected
        const char* button;
        int result;
        std::string commPort;
        std::string written;  // "" : no file
    };
    const Case cases[] = {
        {"/dev/ttyUSB0", -1, "CommandOK", QDialog::Accepted, "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/ttyUSB0", 2, "CommandOK", QDialog::Accepted, "/dev/ttyUSB1", "/dev/ttyUSB1"},
        // A saved port that has gone is replaced by the first.
        {"/dev/ttyUSB9", -1, "CommandOK", QDialog::Accepted, "/dev/ttyS0", "/dev/ttyS0"},
        {"/dev/ttyUSB9", 1, "CommandCancel", QDialog::Rejected, "/dev/ttyUSB9", ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dirs_.userDir().file(kMySetupFile));
        CommPort = c.saved;
        FrmComSet dialog;
        WhenModalOpens([&](QDialog* open) {
            if (c.pick >= 0) Combo(*open)->setCurrentIndex(c.pick);
            Click(*open, c.button);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.saved << c.button;
        EXPECT_EQ(CommPort, c.commPort) << c.saved << c.button;
        EXPECT_EQ(ReadMySetupValue(kComPortKey), c.written) << c.saved << c.button;
        EXPECT_EQ(MySetupExists(), !c.written.empty()) << c.saved << c.button;
        EXPECT_FALSE(dialog.findChild<QTimer*>("ReShowComPortTimer")->isActive());
    }
}

TEST_F(FrmComSetTest, NoPortThenOkEmptiesThePortAndWritesNothing) {
    SetSerialPortListOverride(Ports{});
    CommPort = "/dev/ttyUSB0";
    FrmComSet dialog;
    EXPECT_EQ(Combo(dialog)->count(), 0);
    EXPECT_EQ(Combo(dialog)->currentIndex(), -1);
    Click(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CommPort, "");
    EXPECT_FALSE(MySetupExists());
}

TEST_F(FrmComSetTest, TheRefreshKeepsTheChosenPortWhileItIsListed) {
    CommPort = "/dev/ttyS0";
    FrmComSet dialog;
    Combo(dialog)->setCurrentIndex(2);
    auto* timer = dialog.findChild<QTimer*>("ReShowComPortTimer");
    // The refresh itself, without waiting its 3 seconds.
    timer->setInterval(1);

    // A port plugged in before the chosen one: the choice moves with its entry.
    SetSerialPortListOverride(Ports{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"});
    WAIT_EQ(Combo(dialog)->count(), 4);
    EXPECT_EQ(Combo(dialog)->currentText(), "/dev/ttyUSB1");

    // The chosen port unplugged: the first takes its place.
    SetSerialPortListOverride(Ports{"/dev/ttyACM0", "/dev/ttyS0"});
    WAIT_EQ(Combo(dialog)->count(), 2);
    EXPECT_EQ(Combo(dialog)->currentText(), "/dev/ttyACM0");

    // Every port gone, then one back: nothing selected, then the first.
    SetSerialPortListOverride(Ports{});
    WAIT_EQ(Combo(dialog)->count(), 0);
    EXPECT_EQ(Combo(dialog)->currentIndex(), -1);
    SetSerialPortListOverride(Ports{"/dev/ttyUSB3"});
    WAIT_EQ(Combo(dialog)->count(), 1);
    EXPECT_EQ(Combo(dialog)->currentText(), "/dev/ttyUSB3");

    Click(dialog, "CommandOK");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(CommPort, "/dev/ttyUSB3");
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/ttyUSB3");
}

// A pseudo-terminal no listing shows, typed in: the refresh leaves the typing alone, OK keeps it,
// the dialog offers it again while it exists, and the port opens by it.
TEST_F(FrmComSetTest, ATypedPathIsKeptAndOpens) {
    RadioEmulator radio;
    const QString path = QString::fromStdString(radio.devicePath());
    CommPort = "/dev/ttyS0";
    FrmComSet dialog;
    QLineEdit* edit = Combo(dialog)->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "  " + path);
    auto* timer = dialog.findChild<QTimer*>("ReShowComPortTimer");
    timer->setInterval(1);
    SetSerialPortListOverride(Ports{"/dev/ttyACM0"});
    WAIT_EQ(Combo(dialog)->count(), 1);
    EXPECT_EQ(Combo(dialog)->currentText(), "  " + path);

    Click(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CommPort, radio.devicePath());
    EXPECT_EQ(ReadMySetupValue(kComPortKey), radio.devicePath());

    FrmComSet again;
    EXPECT_EQ(Entries(again), (QStringList{path, "/dev/ttyACM0"}));
    EXPECT_EQ(Combo(again)->currentText(), path);
    EXPECT_TRUE(OpenComm(CommPort));
    CloseComm();
}

}  // namespace
