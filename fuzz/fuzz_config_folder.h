#pragma once
// A fuzz target's own settings folder: a fresh temporary folder as the program folder and the
// user's configuration folder, removed at exit, so nothing a run writes reaches the user's settings.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/paths.h"

inline std::filesystem::path& FuzzConfigFolder() {
    static std::filesystem::path folder;
    return folder;
}

inline void RemoveFuzzConfigFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FuzzConfigFolder(), ignored);
}

// prefix names the folder under the temporary directory; the folder is returned.
inline const std::filesystem::path& UseTemporaryConfigFolder(const char* prefix) {
    std::string folder = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    FuzzConfigFolder() = folder;
    std::atexit(RemoveFuzzConfigFolder);
    SetProgramDirOverride(FuzzConfigFolder());
    SetUserConfigDirOverride(FuzzConfigFolder());
    return FuzzConfigFolder();
}
