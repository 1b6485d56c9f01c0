#include "platform/port_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

// A fake sysfs in a temporary folder, laid out as the kernel lays it out: class/tty/<name> is a
// link to the tty's folder below its device (or below devices/virtual when it has none), "device"
// links back to the device, and the device's "driver" links to the driver's folder.
class FakeSysfs {
  public:
    struct Tty {
        std::string name;
        std::optional<std::string> type;    // content of the "type" attribute
        std::optional<std::string> device;  // path below devices/
        std::optional<std::string> driver;  // path below bus/ of the device's driver
    };

    fs::path classDir() const { return dir_.path() / "class" / "tty"; }

    void Add(const Tty& tty) {
        const fs::path devices = dir_.path() / "devices";
        const fs::path device = devices / tty.device.value_or("virtual");
        const fs::path ttyDir = device / "tty" / tty.name;
        fs::create_directories(ttyDir);
        fs::create_directories(classDir());
        fs::create_directory_symlink(fs::relative(ttyDir, classDir()), classDir() / tty.name);
        if (tty.type) dir_.write(fs::relative(ttyDir / "type", dir_.path()).string(), *tty.type);
        if (!tty.device) return;
        fs::create_directory_symlink(fs::relative(device, ttyDir), ttyDir / "device");
        if (!tty.driver) return;
        const fs::path driver = dir_.path() / "bus" / *tty.driver;
        fs::create_directories(driver);
        if (!fs::exists(device / "driver"))
            fs::create_directory_symlink(fs::relative(driver, device), device / "driver");
    }

  private:
    TempDir dir_;
};

TEST(ListSerialPortsIn, OffersSerialDevicesInNaturalOrder) {
    FakeSysfs sysfs;
    for (const char* name : {"ttyUSB10", "ttyS10", "ttyACM1", "ttyUSB9", "ttyS2", "ttyACM0", "ttyS0", "ttyUSB0"}) {
        sysfs.Add({name, "4\n", "pnp0/00:01", "pnp/drivers/serial"});
    }
    // Not serial ports: virtual terminals, the console and names that only start like one.
    for (const char* name : {"tty0", "tty12", "console", "ptmx", "ttyS", "ttyUSB", "ttySAC0", "ttyS1a", "ttyAMA0"}) {
        sysfs.Add({name, std::nullopt, std::nullopt, std::nullopt});
    }
    EXPECT_EQ(ListSerialPortsIn(sysfs.classDir()),
              (Names{"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0",
                     "/dev/ttyUSB9", "/dev/ttyUSB10"}));
}

TEST(ListSerialPortsIn, CountsAttySLineOnlyWithAUartBehindIt) {
    struct Case {
        const char* what;
        FakeSysfs::Tty tty;
        bool listed;
    };
    const Case cases[] = {
        {"UART type 16550A", {"ttyS0", "4\n", "pnp0/00:01", "pnp/drivers/serial"}, true},
        {"UART type without newline", {"ttyS0", "4", std::nullopt, std::nullopt}, true},
        {"type 0: the kernel found no UART",
         {"ttyS0", "0\n", "platform/serial8250", "platform/drivers/serial8250"},
         false},
        {"type 0 wins over a driver", {"ttyS0", "0\n", "pnp0/00:01", "pnp/drivers/serial"}, false},
        {"no type, a real device's driver", {"ttyS0", std::nullopt, "pnp0/00:01", "pnp/drivers/serial"}, true},
        {"unreadable type, a real device's driver",
         {"ttyS0", "unknown\n", "pci0000:00/0000:00:16.3", "pci/drivers/serial"},
         true},
        {"no type, the 8250 placeholder",
         {"ttyS0", std::nullopt, "platform/serial8250", "platform/drivers/serial8250"},
         false},
        {"no type, a port device below the 8250 placeholder",
         {"ttyS0", std::nullopt, "platform/serial8250/serial8250:0/serial8250:0.1", "serial-base/drivers/port"},
         false},
        {"no type, a device without a driver", {"ttyS0", std::nullopt, "pnp0/00:01", std::nullopt}, false},
        {"no type and no device", {"ttyS0", std::nullopt, std::nullopt, std::nullopt}, false},
        // USB and ACM lines exist only while their device is there.
        {"USB adapter", {"ttyUSB0", std::nullopt, std::nullopt, std::nullopt}, true},
        {"ACM modem", {"ttyACM0", "0\n", std::nullopt, std::nullopt}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSysfs sysfs;
        sysfs.Add(c.tty);
        const Names expected = c.listed ? Names{"/dev/" + c.tty.name} : Names{};
        EXPECT_EQ(ListSerialPortsIn(sysfs.classDir()), expected);
    }
}

TEST(ListSerialPortsIn, AMissingFolderListsNothing) {
    TempDir dir;
    EXPECT_TRUE(ListSerialPortsIn(dir.path() / "no-such-class").empty());
    EXPECT_TRUE(ListSerialPortsIn(dir.path()).empty());
}

TEST(ListSerialPorts, AnInstalledListWinsUntilRemoved) {
    const Names installed = {"/dev/pts/7", "/dev/ttyUSB3"};
    SetSerialPortListOverride(installed);
    EXPECT_EQ(ListSerialPorts(), installed);
    SetSerialPortListOverride(Names{});
    EXPECT_TRUE(ListSerialPorts().empty());
    SetSerialPortListOverride(std::nullopt);
    EXPECT_EQ(ListSerialPorts(), ListSerialPortsIn("/sys/class/tty"));
}

}  // namespace

namespace {

// The stable names are links to the adapters' devices; a link that leads to no device is no port.
TEST(ListStablePortNamesIn, OffersTheLinksThatLeadToADevice) {
    TempDir byId;
    fs::create_symlink("/dev/null", byId.file("usb-Maker_Cable_B-if00-port0"));
    fs::create_symlink("/dev/null", byId.file("usb-Maker_Cable_A-if00-port0"));
    fs::create_symlink(byId.file("gone"), byId.file("usb-Unplugged-if00"));
    byId.write("notes.txt", "not a device");
    EXPECT_EQ(ListStablePortNamesIn(byId.path()),
              (Names{byId.file("usb-Maker_Cable_A-if00-port0").string(), byId.file("usb-Maker_Cable_B-if00-port0").string()}));
    EXPECT_TRUE(ListStablePortNamesIn(byId.file("no such folder")).empty());
}

TEST(IsDevicePath, OnlyAnAbsolutePathToACharacterDevice) {
    TempDir dir;
    dir.write("file", "");
    fs::create_symlink("/dev/null", dir.file("link"));
    const struct {
        std::string path;
        bool device;
    } cases[] = {
        {"/dev/null", true},  {dir.file("link").string(), true}, {dir.file("file").string(), false},
        {"/dev/ttyNONE9", false}, {"dev/null", false},           {"", false},
        {"3", false},  // what an older version saved
    };
    for (const auto& c : cases) EXPECT_EQ(IsDevicePath(c.path), c.device) << c.path;
}

}  // namespace
