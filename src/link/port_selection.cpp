#include "link/port_selection.h"

#include <algorithm>

#include "core/config_files.h"
#include "core/program_state.h"
#include "platform/port_list.h"

std::vector<std::string> PortChoices(const std::string& kept) {
    std::vector<std::string> choices;
    if (auto explicitPort = ExplicitSerialPort()) choices.push_back(std::move(*explicitPort));
    std::vector<std::string> listed = ListSerialPorts();
    const bool keep = IsDevicePath(kept) && std::find(listed.begin(), listed.end(), kept) == listed.end() &&
                      std::find(choices.begin(), choices.end(), kept) == choices.end();
    if (keep) choices.push_back(kept);
    for (auto& port : listed) {
        if (std::find(choices.begin(), choices.end(), port) == choices.end()) choices.push_back(std::move(port));
    }
    return choices;
}

std::optional<std::size_t> PortSelectionIndex(const std::vector<std::string>& ports, std::string_view wanted) {
    if (ports.empty()) return std::nullopt;
    const auto found = std::find(ports.begin(), ports.end(), wanted);
    return found == ports.end() ? 0 : static_cast<std::size_t>(found - ports.begin());
}

void StorePortChoice(const std::optional<std::string>& port) {
    const std::size_t first = port ? port->find_first_not_of(" \t") : std::string::npos;
    if (first == std::string::npos) {
        CommPort.clear();
        return;
    }
    CommPort = port->substr(first, port->find_last_not_of(" \t") - first + 1);
    WriteMySetupValue(kComPortKey, CommPort);
}
