#pragma once

// The serial ports the program offers, as device paths ("/dev/ttyUSB0").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The ports present on the system, in the order they are offered: ListSerialPortsIn over
// /sys/class/tty, unless a test installed a list.
std::vector<std::string> ListSerialPorts();

// The serial ports a tty class folder of sysfs shows: ttyS<n>, ttyUSB<n> and ttyACM<n> as
// "/dev/<name>", sorted by name with the numbers compared as numbers (ttyS2 before ttyS10).
// ttyUSB and ttyACM exist only while their device is plugged in and always count. A ttyS entry
// counts only when it has a UART behind it: its "type" attribute is a UART type other than 0;
// without a readable "type", when its device is bound to a driver and is not the 8250 platform
// placeholder ("serial8250", or a device below it), which holds the ttyS lines the kernel
// reserves whether or not a UART answers there.
std::vector<std::string> ListSerialPortsIn(const std::filesystem::path& ttyClassDir);

// Tests install the list ListSerialPorts gives; nullopt removes it.
void SetSerialPortListOverride(std::optional<std::vector<std::string>> ports);

// A port the user or a test names outright (a pseudo-terminal, a port no listing shows). It is used
// as it is, listed or not. Set by SetExplicitSerialPort, else by the environment variable
// VR70M_SERIAL_PORT; nullopt when neither names one (an empty name names none).
std::optional<std::string> ExplicitSerialPort();

// nullopt (or "") goes back to the environment variable.
void SetExplicitSerialPort(std::optional<std::string> port);
