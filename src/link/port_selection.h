#pragma once

// Which port the port dialog offers and selects, and what its OK keeps. The dialog only draws.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ports to offer: the port named outright first (it is used whether or not a listing shows it,
// so the dialog must not push it out), then `kept` when it is a device no listing shows (a path the
// user typed), then the listed ports in their order, each once.
std::vector<std::string> PortChoices(const std::string& kept = {});

// The entry to select: the one equal to wanted, else the first; nullopt for an empty list.
std::optional<std::size_t> PortSelectionIndex(const std::vector<std::string>& ports, std::string_view wanted);

// OK of the dialog: a chosen or typed port (blanks around it removed) becomes CommPort and is written
// under "comPort" in "mysetup.ini"; with nothing chosen CommPort becomes "" and nothing is written.
void StorePortChoice(const std::optional<std::string>& port);
