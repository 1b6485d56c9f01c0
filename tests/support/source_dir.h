#pragma once

#include <cstdlib>
#include <filesystem>

// The repository's root, for tests that read shipped files (the language files). CTest passes it
// in VR70M_SOURCE_DIR; a test binary started by hand falls back to where it was built from.
inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("VR70M_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
    return VR70M_BUILT_FROM;
}
