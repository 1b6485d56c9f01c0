#pragma once

// What the user is told of a settings file the program cannot use: at most one message for each file
// in a run, whatever goes wrong with it and however often, as the program goes on without it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file could not be written, and why: settings changed now last only until the program closes.
void ReportSettingsFileNotWritten(const std::filesystem::path& file, std::string_view why);

// The file is larger than a settings file ever is: it is neither read nor written, and the defaults hold.
void ReportSettingsFileTooLarge(const std::filesystem::path& file);

// Why the file is neither read nor written, after telling the user: it is larger than
// kMaxSettingsFileSize, or it is there and no regular file (a folder, a FIFO, a device), which a
// reader could wait on without end. Nothing when it may be touched; a missing or unreadable file may,
// as its readers and writers fail on their own. Readers and writers of settings files ask before they
// touch one.
std::optional<std::string> SettingsFileRefusal(const std::filesystem::path& file);
