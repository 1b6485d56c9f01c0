#include "link/port_selection.h"

#include <algorithm>

#include "core/config_files.h"
#include "core/program_state.h"
#include "platform/port_list.h"

std::vector<std::string> PortChoices() {
    std::vector<std::string> choices;
    if (auto explicitPort = ExplicitSerialPort()) choices.push_back(std::move(*explicitPort));
    for (auto& port : ListSerialPorts()) {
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
    if (!port || port->empty()) {
        CommPort.clear();
        return;
    }
    CommPort = *port;
    WriteMySetupValue(kComPortKey, CommPort);
}
