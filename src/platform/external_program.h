#pragma once

#include <filesystem>

// Starts another program on its own, without a shell and without waiting for it: the file is run
// directly with no arguments, in a session of its own, so it outlives this program. False when the
// file is not a regular executable file or the system refused to run it (not a program for this
// system, no permission). Never throws.
bool StartExternalProgram(const std::filesystem::path& program);
