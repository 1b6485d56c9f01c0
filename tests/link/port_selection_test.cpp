// What the port dialog offers and keeps, without the dialog.

#include "link/port_selection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/config_files.h"
#include "core/program_state.h"
#include "platform/port_list.h"
#include "support/temp_dir.h"

namespace {

constexpr char kPortVariable[] = "VR70M_SERIAL_PORT";

class PortSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test names the explicit port itself; one from the environment is put back after.
        if (const char* value = std::getenv(kPortVariable)) savedVariable_ = value;
        unsetenv(kPortVariable);
        SetExplicitSerialPort(std::nullopt);
        ResetProgramState();
    }
    void TearDown() override {
        SetSerialPortListOverride(std::nullopt);
        SetExplicitSerialPort(std::nullopt);
        if (savedVariable_) setenv(kPortVariable, savedVariable_->c_str(), 1);
        ResetProgramState();
    }

    ScopedConfigDirs dirs_;
    std::optional<std::string> savedVariable_;
};

TEST_F(PortSelectionTest, ThePortNamedOutrightComesFirstAndOnlyOnce) {
    using Ports = std::vector<std::string>;
    SetSerialPortListOverride(Ports{"/dev/ttyS0", "/dev/ttyUSB0"});
    EXPECT_EQ(PortChoices(), (Ports{"/dev/ttyS0", "/dev/ttyUSB0"}));

    SetExplicitSerialPort("/dev/pts/7");
    EXPECT_EQ(PortChoices(), (Ports{"/dev/pts/7", "/dev/ttyS0", "/dev/ttyUSB0"}));

    SetExplicitSerialPort("/dev/ttyUSB0");
    EXPECT_EQ(PortChoices(), (Ports{"/dev/ttyUSB0", "/dev/ttyS0"}));

    SetSerialPortListOverride(Ports{});
    EXPECT_EQ(PortChoices(), (Ports{"/dev/ttyUSB0"}));
    SetExplicitSerialPort(std::nullopt);
    EXPECT_TRUE(PortChoices().empty());
}

TEST_F(PortSelectionTest, TheWantedPortIsSelectedElseTheFirst) {
    const std::vector<std::string> ports = {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
    struct Case {
        std::vector<std::string> ports;
        std::string wanted;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {
        {ports, "/dev/ttyUSB1", 2},
        {ports, "/dev/ttyS0", 0},
        {ports, "/dev/ttyUSB7", 0},  // gone since it was saved
        {ports, "3", 0},             // a number saved by an older version
        {ports, "", 0},
        {{}, "/dev/ttyUSB0", std::nullopt},
        {{}, "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PortSelectionIndex(c.ports, c.wanted), c.index) << c.wanted;
}

TEST_F(PortSelectionTest, AChosenPortIsKeptAndWrittenAndNoChoiceWritesNothing) {
    CommPort = "/dev/ttyS0";
    StorePortChoice("/dev/ttyUSB1");
    EXPECT_EQ(CommPort, "/dev/ttyUSB1");
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/ttyUSB1");

    StorePortChoice(std::nullopt);
    EXPECT_EQ(CommPort, "");
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/ttyUSB1");
}

// A device the user typed stays on offer while it exists, after the port named outright and once.
TEST_F(PortSelectionTest, ATypedDeviceNoListingShowsStaysOnOffer) {
    using Ports = std::vector<std::string>;
    SetSerialPortListOverride(Ports{"/dev/ttyS0", "/dev/ttyUSB0"});
    EXPECT_EQ(PortChoices("/dev/null"), (Ports{"/dev/null", "/dev/ttyS0", "/dev/ttyUSB0"}));
    EXPECT_EQ(PortChoices("/dev/ttyUSB0"), (Ports{"/dev/ttyS0", "/dev/ttyUSB0"}));
    EXPECT_EQ(PortChoices("/dev/ttyUSB9"), (Ports{"/dev/ttyS0", "/dev/ttyUSB0"}));  // gone
    SetExplicitSerialPort("/dev/pts/7");
    EXPECT_EQ(PortChoices("/dev/null"), (Ports{"/dev/pts/7", "/dev/null", "/dev/ttyS0", "/dev/ttyUSB0"}));

    StorePortChoice("  /dev/pts/3\t");
    EXPECT_EQ(CommPort, "/dev/pts/3");
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/pts/3");
    StorePortChoice("   ");
    EXPECT_EQ(CommPort, "");
}

TEST_F(PortSelectionTest, NoChoiceOnAFreshSetupCreatesNoFile) {
    CommPort = "/dev/ttyS0";
    StorePortChoice(std::nullopt);
    EXPECT_EQ(CommPort, "");
    EXPECT_FALSE(std::filesystem::exists(dirs_.userDir().file(kMySetupFile)));
}

}  // namespace
