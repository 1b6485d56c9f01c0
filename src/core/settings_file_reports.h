#pragma once

// What the user is told of a settings file the program cannot use: at most one message for each file
// in a run, whatever goes wrong with it and however often, as the program goes on without it.

#include <filesystem>
#include <string_view>

// The file could not be written, and why: settings changed now last only until the program closes.
void ReportSettingsFileNotWritten(const std::filesystem::path& file, std::string_view why);

// The file is larger than a settings file ever is: it is neither read nor written, and the defaults hold.
void ReportSettingsFileTooLarge(const std::filesystem::path& file);

// True, after telling the user, when the file is larger than kMaxSettingsFileSize; a missing or
// unreadable file is not. Readers and writers of settings files ask before they touch one.
bool SettingsFileTooLarge(const std::filesystem::path& file);
