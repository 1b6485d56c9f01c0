#include "platform/port_list.h"

#include <cstdlib>
#include <utility>

namespace {

std::optional<std::vector<std::string>>& ListOverride() {
    static std::optional<std::vector<std::string>> ports;
    return ports;
}

std::optional<std::string>& ExplicitPort() {
    static std::optional<std::string> port;
    return port;
}

}  // namespace

std::vector<std::string> ListSerialPorts() {
    if (ListOverride()) return *ListOverride();
    return {};
}

void SetSerialPortListOverride(std::optional<std::vector<std::string>> ports) { ListOverride() = std::move(ports); }

std::optional<std::string> ExplicitSerialPort() {
    if (ExplicitPort() && !ExplicitPort()->empty()) return ExplicitPort();
    if (const char* port = std::getenv("VR70M_SERIAL_PORT"); port && *port) return std::string(port);
    return std::nullopt;
}

void SetExplicitSerialPort(std::optional<std::string> port) { ExplicitPort() = std::move(port); }
