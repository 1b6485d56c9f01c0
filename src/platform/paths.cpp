#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderName = "vr70m-cps";

struct Overrides {
    std::mutex mutex;
    fs::path programDir;
    fs::path userConfigDir;
};

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

fs::path Overridden(fs::path Overrides::*member) {
    auto& overrides = TheOverrides();
    std::lock_guard lock(overrides.mutex);
    return overrides.*member;
}

void SetOverride(fs::path Overrides::*member, const fs::path& dir) {
    auto& overrides = TheOverrides();
    std::lock_guard lock(overrides.mutex);
    overrides.*member = dir;
}

// $HOME, or the home folder in the user database when the variable is unset.
fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

fs::path ProgramDir() {
    if (auto dir = Overridden(&Overrides::programDir); !dir.empty()) return dir;
    // The executable does not move while it runs; every text lookup asks, so it is found once.
    static const fs::path executableDir = [] {
        std::error_code error;
        const auto executable = fs::read_symlink("/proc/self/exe", error);
        return error ? fs::path() : executable.parent_path();
    }();
    if (!executableDir.empty()) return executableDir;
    std::error_code error;
    return fs::current_path(error);
}

fs::path UserConfigDir() {
    if (auto dir = Overridden(&Overrides::userConfigDir); !dir.empty()) return dir;
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / kFolderName;
    }
    return HomeDir() / ".config" / kFolderName;
}

void SetProgramDirOverride(const fs::path& dir) { SetOverride(&Overrides::programDir, dir); }

void SetUserConfigDirOverride(const fs::path& dir) { SetOverride(&Overrides::userConfigDir, dir); }

fs::path ConfigFileForRead(std::string_view fileName) {
    auto userFile = UserConfigDir() / fileName;
    std::error_code error;
    if (fs::exists(userFile, error)) return userFile;
    return ProgramDir() / fileName;
}

fs::path ConfigFileForWrite(std::string_view fileName) {
    const auto dir = UserConfigDir();
    std::error_code error;
    fs::create_directories(dir, error);
    return dir / fileName;
}
