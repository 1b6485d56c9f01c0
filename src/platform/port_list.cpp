#include "platform/port_list.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

struct TtyName {
    std::string prefix;
    unsigned long number = 0;
    std::string name;
};

// "ttyUSB3" -> {"ttyUSB", 3}; anything but a known prefix and a decimal number is no serial port.
std::optional<TtyName> ParseTtyName(const std::string& name) {
    static constexpr std::string_view kPrefixes[] = {"ttyS", "ttyUSB", "ttyACM"};
    for (const auto prefix : kPrefixes) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        TtyName parsed{std::string(prefix), 0, name};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.number);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

std::optional<long> ReadNumberAttribute(const fs::path& file) {
    std::ifstream in(file);
    long value = 0;
    if (!(in >> value)) return std::nullopt;
    return value;
}

bool HasUart(const fs::path& entry) {
    if (const auto type = ReadNumberAttribute(entry / "type")) return *type != 0;  // 0: no UART found
    std::error_code error;
    const auto device = fs::canonical(entry / "device", error);
    if (error) return false;
    if (!fs::exists(device / "driver", error)) return false;  // no driver took the device
    // The placeholder is the platform device "serial8250" itself, or on newer kernels a port
    // device below it.
    return std::none_of(device.begin(), device.end(), [](const fs::path& part) { return part == "serial8250"; });
}

std::optional<std::vector<std::string>>& ListOverride() {
    static std::optional<std::vector<std::string>> ports;
    return ports;
}

std::optional<std::string>& ExplicitPort() {
    static std::optional<std::string> port;
    return port;
}

}  // namespace

std::vector<std::string> ListSerialPortsIn(const fs::path& ttyClassDir) {
    std::vector<TtyName> found;
    std::error_code error;
    for (fs::directory_iterator it(ttyClassDir, error), end; !error && it != end; it.increment(error)) {
        auto name = ParseTtyName(it->path().filename().string());
        if (!name) continue;
        if (name->prefix == "ttyS" && !HasUart(it->path())) continue;
        found.push_back(std::move(*name));
    }
    std::sort(found.begin(), found.end(), [](const TtyName& a, const TtyName& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        return a.number != b.number ? a.number < b.number : a.name < b.name;  // "ttyS01" beside "ttyS1"
    });
    std::vector<std::string> ports;
    ports.reserve(found.size());
    for (const auto& name : found) ports.push_back("/dev/" + name.name);
    return ports;
}

std::vector<std::string> ListStablePortNamesIn(const fs::path& byIdDir) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(byIdDir, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (fs::is_character_file(it->path(), kindError)) names.push_back(it->path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsDevicePath(const std::string& path) {
    std::error_code error;
    return !path.empty() && path.front() == '/' && fs::is_character_file(path, error);
}

std::vector<std::string> ListSerialPorts() {
    if (ListOverride()) return *ListOverride();
    std::vector<std::string> ports = ListSerialPortsIn("/sys/class/tty");
    for (auto& name : ListStablePortNamesIn("/dev/serial/by-id")) ports.push_back(std::move(name));
    return ports;
}

void SetSerialPortListOverride(std::optional<std::vector<std::string>> ports) { ListOverride() = std::move(ports); }

std::optional<std::string> ExplicitSerialPort() {
    if (ExplicitPort() && !ExplicitPort()->empty()) return ExplicitPort();
    if (const char* port = std::getenv("VR70M_SERIAL_PORT"); port && *port) return std::string(port);
    return std::nullopt;
}

void SetExplicitSerialPort(std::optional<std::string> port) { ExplicitPort() = std::move(port); }
