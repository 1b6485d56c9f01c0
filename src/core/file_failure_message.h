#pragma once

// The one form of every message about a file that could not be written: what failed, the file and
// the system's reason, each on a line of its own, so the user knows which file to look at and why.

#include <filesystem>
#include <string>
#include <string_view>

// `what` (a language text), then the file, then `why` when there is one.
std::string FileFailureMessage(std::string_view what, const std::filesystem::path& file, std::string_view why);

// A save or an export whose file could not be written (and is as it was before), naming it and why.
std::string FileNotWrittenMessage(const std::filesystem::path& file, std::string_view why);
