#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }

  private:
    void Set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, ProgramDirIsTheExecutablesFolderUnlessOverridden) {
    const auto executable = fs::read_symlink("/proc/self/exe");
    EXPECT_TRUE(fs::exists(ProgramDir() / executable.filename()));

    SetProgramDirOverride("/opt/elsewhere");
    EXPECT_EQ(ProgramDir(), fs::path("/opt/elsewhere"));
    SetProgramDirOverride({});
    EXPECT_TRUE(fs::exists(ProgramDir() / executable.filename()));
}

TEST(Paths, UserConfigDirFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/config", "/xdg/config/vr70m-cps"},
        {nullptr, "/home/user/.config/vr70m-cps"},
        {"", "/home/user/.config/vr70m-cps"},
        {"relative/config", "/home/user/.config/vr70m-cps"},
    };
    ScopedEnv home("HOME", "/home/user");
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(UserConfigDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }

    SetUserConfigDirOverride("/tmp/override");
    EXPECT_EQ(UserConfigDir(), fs::path("/tmp/override"));
    SetUserConfigDirOverride({});
    EXPECT_EQ(UserConfigDir(), fs::path("/home/user/.config/vr70m-cps"));
}

TEST(Paths, ConfigFileForReadPrefersTheUsersCopy) {
    ScopedConfigDirs dirs;
    dirs.programDir().write("shipped.ini", "program");
    dirs.programDir().write("both.ini", "program");
    dirs.userDir().write("both.ini", "user");

    EXPECT_EQ(ConfigFileForRead("both.ini"), dirs.userDir().file("both.ini"));
    EXPECT_EQ(ConfigFileForRead("shipped.ini"), dirs.programDir().file("shipped.ini"));
    EXPECT_EQ(ConfigFileForRead("nowhere.ini"), dirs.programDir().file("nowhere.ini"));
}

TEST(Paths, ConfigFileForWriteCreatesTheUserFolder) {
    ScopedConfigDirs dirs;
    const auto userDir = dirs.userDir().file("not/yet");
    SetUserConfigDirOverride(userDir);

    EXPECT_EQ(ConfigFileForWrite("settings.ini"), userDir / "settings.ini");
    EXPECT_TRUE(fs::is_directory(userDir));
    EXPECT_FALSE(fs::exists(userDir / "settings.ini"));
}

TEST(Paths, ScopedConfigDirsRemovesItsOverrides) {
    const auto program = ProgramDir();
    const auto user = UserConfigDir();
    fs::path temporary;
    {
        ScopedConfigDirs dirs;
        temporary = dirs.userDir().path();
        EXPECT_EQ(ProgramDir(), dirs.programDir().path());
        EXPECT_EQ(UserConfigDir(), temporary);
    }
    EXPECT_EQ(ProgramDir(), program);
    EXPECT_EQ(UserConfigDir(), user);
    EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
