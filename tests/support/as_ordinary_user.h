#pragma once

#include <functional>
#include <string>
#include <vector>

// The texts of the messages `act` shows where a folder's mode binds: in this process, or, when the
// tests run as root (whom no mode stops), in a child process that runs as an ordinary user. A check
// that fails in the child fails the answer ("the child failed").
std::vector<std::string> MessagesWhereModesBind(const std::function<void()>& act);
