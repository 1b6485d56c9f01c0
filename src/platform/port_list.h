#pragma once

// The serial ports the program offers, as device paths ("/dev/ttyUSB0").

#include <optional>
#include <string>
#include <vector>

// The ports present on the system, in the order they are offered. Empty until a listing exists,
// unless a test installed a list.
std::vector<std::string> ListSerialPorts();

// Tests install the list ListSerialPorts gives; nullopt removes it.
void SetSerialPortListOverride(std::optional<std::vector<std::string>> ports);

// A port the user or a test names outright (a pseudo-terminal, a port no listing shows). It is used
// as it is, listed or not. Set by SetExplicitSerialPort, else by the environment variable
// VR70M_SERIAL_PORT; nullopt when neither names one (an empty name names none).
std::optional<std::string> ExplicitSerialPort();

// nullopt (or "") goes back to the environment variable.
void SetExplicitSerialPort(std::optional<std::string> port);
