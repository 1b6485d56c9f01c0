#pragma once

// The serial ports the program offers, as device paths ("/dev/ttyUSB0").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The ports present on the system, in the order they are offered: ListSerialPortsIn over
// /sys/class/tty, then ListStablePortNamesIn over /dev/serial/by-id, unless a test installed a list.
std::vector<std::string> ListSerialPorts();

// The names a folder of stable port names (/dev/serial/by-id) holds, as full paths, sorted: each
// names one adapter whatever order it was plugged in. Entries that lead to no device are left out.
std::vector<std::string> ListStablePortNamesIn(const std::filesystem::path& byIdDir);

// Whether the path names a device that can be tried as a port: an absolute path that is, or leads
// to, a character device (a pseudo-terminal, a Bluetooth serial device, a port no listing shows).
bool IsDevicePath(const std::string& path);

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
