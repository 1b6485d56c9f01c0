#pragma once

// The least a program can do for a transfer: open the port, send each frame another run sent and
// read its reply, then close. Its time beside the program's shows what the program adds around
// the exchanges on the same line to the same paced emulator.

#include <optional>
#include <string>
#include <vector>

#include "support/radio_emulator.h"

// Replays the frames of `log` on the device, one at a time, waiting for each reply's length in bytes
// (frames that went unanswered are only sent). The seconds from the open to the close, or nothing
// when the port failed or a reply differed from the logged one.
std::optional<double> ReplayFrames(const std::string& device, const std::vector<RadioEmulator::LoggedFrame>& log);
