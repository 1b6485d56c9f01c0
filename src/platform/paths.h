#pragma once

#include <filesystem>
#include <string_view>

// The program folder holds what ships with the program and is treated as read-only; what the user
// changes goes to the per-user configuration folder.

// The folder of the running executable, unless overridden.
std::filesystem::path ProgramDir();

// $XDG_CONFIG_HOME/vr70m-cps, else $HOME/.config/vr70m-cps, unless overridden.
std::filesystem::path UserConfigDir();

// Tests point the folders elsewhere; an empty path removes the override.
void SetProgramDirOverride(const std::filesystem::path& dir);
void SetUserConfigDirOverride(const std::filesystem::path& dir);

// The user's copy of the file when there is one, else the shipped file in the program folder.
std::filesystem::path ConfigFileForRead(std::string_view fileName);

// The file in the user folder, which is created when missing (a failure shows when the file is written).
std::filesystem::path ConfigFileForWrite(std::string_view fileName);
