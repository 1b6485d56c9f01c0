#include "core/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/config_files.h"
#include "core/default_channel.h"
#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "platform/port_list.h"
#include "platform/profile.h"
#include "support/bounded_call.h"
#include "support/lock_holder.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Sets or unsets an environment variable while it lives.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Apply(old_); }

  private:
    void Apply(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

// The locale variables, all of them set so the machine running the tests has no say.
struct ScopedLocale {
    explicit ScopedLocale(std::optional<std::string> lcAll, std::optional<std::string> lcMessages = std::nullopt,
                          std::optional<std::string> lang = std::nullopt)
        : all("LC_ALL", std::move(lcAll)),
          messages("LC_MESSAGES", std::move(lcMessages)),
          language("LANG", std::move(lang)) {}
    ScopedEnv all;
    ScopedEnv messages;
    ScopedEnv language;
};

TEST(SysLcidText, FollowsTheLocaleName) {
    struct Case {
        const char* locale;
        const char* lcid;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", "804"}, {"zh_CN", "804"}, {"zh_SG.GBK", "804"},   {"zh_TW.UTF-8", "404"}, {"zh_HK", "404"},
        {"zh_MO.UTF-8", "404"}, {"zh", "409"},    {"de_DE.UTF-8", "407"}, {"de_AT@euro", "407"},  {"de_CH", "407"},
        {"ru_RU.UTF-8", "419"}, {"ru_UA", "419"}, {"en_US.UTF-8", "409"}, {"C.UTF-8", "409"},     {"C", "409"},
        {"POSIX", "409"},       {"", "409"},      {"fr_FR", "409"},       {"dez_DE", "409"},      {"zh_CNX", "409"},
    };
    for (const auto& c : cases) EXPECT_EQ(SysLcidTextForLocale(c.locale), c.lcid) << c.locale;
}

TEST(SysLcidText, TakesTheFirstLocaleVariableThatIsSet) {
    {
        ScopedLocale locale("ru_RU.UTF-8", "zh_TW.UTF-8", "de_DE.UTF-8");
        EXPECT_EQ(SysLcidTextFromEnvironment(), "419");
    }
    {
        ScopedLocale locale("", "zh_TW.UTF-8", "de_DE.UTF-8");
        EXPECT_EQ(SysLcidTextFromEnvironment(), "404");
    }
    {
        ScopedLocale locale(std::nullopt, std::nullopt, "zh_CN.UTF-8");
        EXPECT_EQ(SysLcidTextFromEnvironment(), "804");
    }
    {
        ScopedLocale locale(std::nullopt);
        EXPECT_EQ(SysLcidTextFromEnvironment(), "409");
    }
}

TEST(StartupLanguage, SystemLocaleAndEdition) {
    struct Case {
        const char* lcid;
        bool freeLanguage;
        const char* edition;
        int16_t index;
    };
    const Case cases[] = {
        {"804", true, "", 2},
        {"404", true, "", 3},
        {"409", true, "", 1},
        {"407", true, "", 1},
        {"804", true, "Soft_China", 2},
        // Only a Simplified Chinese system is redirected, and only in the two editions.
        {"804", false, "Soft_English", 1},
        {"804", false, "Soft_TChina", 3},
        {"404", false, "Soft_English", 3},
        {"409", false, "Soft_TChina", 1},
        {"804", true, "Soft_English", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartupLanguageIndex(c.lcid, c.freeLanguage, c.edition), c.index)
            << c.lcid << " " << c.freeLanguage << " " << c.edition;
    }
}

// Language files that give texts, in the program folder: start-up goes on only with them.
void WriteLanguageFiles(const TempDir& programDir) {
    for (const char* name : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
        programDir.write("language/"s + name, "[OTHER]\n20=Arial\n");
    }
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteLanguageFiles(dirs_.programDir());
        Reset();
        // The machine's own ports must not decide what start-up picks.
        SetSerialPortListOverride(std::vector<std::string>{});
    }
    void TearDown() override {
        Reset();
        SetLanguage(1);
        SysLcidText = "409";
    }

    static void Reset() {
        ResetProgramState();
        OptionBlock = {};
        ViewSetting = {};
        SetSerialPortListOverride(std::nullopt);
        SetExplicitSerialPort(std::nullopt);
    }

    void WriteMySetup(std::string_view content) const { dirs_.programDir().write(kMySetupFile, content); }
    std::string UserMySetup() const { return dirs_.userDir().read(kMySetupFile); }

    ScopedConfigDirs dirs_;
    ScriptedUiHost ui_;
    ScopedLocale locale_{"en_US.UTF-8"};
    ScopedEnv explicitPort_{"VR70M_SERIAL_PORT", std::nullopt};
};

TEST_F(StartupTest, FirstRunWithoutAnyFileSetsTheDefaults) {
    CurListRow.fill(5);
    EpmWriteFlags.fill(0);
    CommLogOn = true;
    CommObjects = {1, 0};
    TypedPassWord = "secret";
    BandCode = 32;
    BandText = "VHF{136 - 174 MHz}";
    ModelName = "other";
    OsMajor = 5;
    IsVista = true;

    EXPECT_TRUE(RunStartup());

    EXPECT_EQ(ui_.shownWindows, std::vector<UiWindow>{UiWindow::AccessoryOptions});
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(FreeLanguage);
    EXPECT_EQ(EditionName, "");
    EXPECT_EQ(SysLcidText, "409");
    EXPECT_EQ(LangIndex, 1);
    EXPECT_EQ(LangPath, "language/english.ini");
    EXPECT_EQ(TypedPassWord, "");
    EXPECT_FALSE(CommLogOn);
    EXPECT_EQ(CommObjects, (std::array<int16_t, 2>{0, 1}));
    EXPECT_EQ(EpmWriteFlags[0], 1);
    EXPECT_EQ(EpmWriteFlags[17], 1);
    EXPECT_EQ(EpmWriteFlags[18], 0);
    EXPECT_EQ(ModelName, "VR70M");
    EXPECT_EQ(BandCode, 0);
    EXPECT_EQ(BandText, "UHF{400 - 480 MHz}");
    EXPECT_EQ(RadioVersion, "1.03");
    EXPECT_EQ(RadioHwVersion, "V100");
    EXPECT_DOUBLE_EQ(RxLowLimit[0], 400.0);
    EXPECT_DOUBLE_EQ(RxHighLimit[1], 480.0);
    EXPECT_EQ(OsMajor, 10);
    EXPECT_FALSE(IsVista);
    EXPECT_EQ(UserLcid, 0);
    EXPECT_EQ(CurListRow[0], 0);
    EXPECT_EQ(AllowSameName, 0);
    EXPECT_EQ(CommPort, "");
    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_FALSE(FactoryTestMode);
    EXPECT_EQ(OptionBlock, OptionBlockData{});
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(fs::is_regular_file(dirs_.userDir().file(kSettingFile)));
    EXPECT_EQ(UserMySetup(), "[language]\nIsFirstRun=0\ncomPort=\n");
}

TEST_F(StartupTest, EnglishEditionFirstRunAsksTheDuplicateNameOptionFirst) {
    dirs_.programDir().write(kCountryDataFile, "Soft_English\r\n");
    WriteMySetup("[language]\nIsFirstRun=1\nSameName=1\n");

    RunStartup();

    EXPECT_EQ(ui_.shownWindows, (std::vector<UiWindow>{UiWindow::DuplicateNameOption, UiWindow::AccessoryOptions}));
    EXPECT_FALSE(FreeLanguage);
    EXPECT_EQ(AllowSameName, 0);
    EXPECT_EQ(ReadMySetupValue(kIsFirstRunKey), "0");
    EXPECT_EQ(ReadMySetupValue(kSameNameKey), "1");  // only the dialog's OK stores the option
}

TEST_F(StartupTest, LaterRunAsksNothingAndKeepsTheSavedOption) {
    dirs_.programDir().write(kCountryDataFile, "Soft_TChina");
    WriteMySetup("[language]\nIsFirstRun=0\nSkin=1\nSameName=1\nCommHandle=0\n");

    RunStartup();

    EXPECT_TRUE(ui_.shownWindows.empty());
    EXPECT_EQ(AllowSameName, 1);
    EXPECT_EQ(ReadMySetupValue(kIsFirstRunKey), "0");
}

TEST_F(StartupTest, UnreadableKeysFallBackToTheirDefaults) {
    WriteMySetup("[language]\nIsFirstRun=yes\nSameName=many\nCommHandle=none\ncomPort=\n");

    RunStartup();

    EXPECT_EQ(ui_.shownWindows, std::vector<UiWindow>{UiWindow::AccessoryOptions});
    EXPECT_EQ(AllowSameName, 0);
    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_EQ(ReadMySetupValue(kIsFirstRunKey), "0");
}

TEST_F(StartupTest, LanguageFollowsTheSystemLocaleAndTheEdition) {
    struct Case {
        const char* locale;
        std::optional<std::string> edition;
        int16_t index;
        const char* path;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", std::nullopt, 2, "language/chinese.ini"},
        {"zh_CN.UTF-8", "Soft_China", 2, "language/chinese.ini"},
        {"zh_CN.UTF-8", "Soft_English", 1, "language/english.ini"},
        {"zh_CN.UTF-8", "Soft_TChina", 3, "language/Tchinese.ini"},
        {"zh_TW.UTF-8", "Soft_English", 3, "language/Tchinese.ini"},
        {"de_DE.UTF-8", std::nullopt, 1, "language/english.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.edition.value_or("<no file>"));
        ScopedConfigDirs dirs;
        WriteLanguageFiles(dirs.programDir());
        ScopedLocale locale(c.locale);
        if (c.edition) dirs.programDir().write(kCountryDataFile, *c.edition);
        dirs.programDir().write(kMySetupFile, "[language]\nIsFirstRun=0\n");
        RunStartup();
        EXPECT_EQ(LangIndex, c.index);
        EXPECT_EQ(LangPath, c.path);
    }
    EXPECT_EQ(SysLcidText, "407");
}

TEST_F(StartupTest, SavedPortIsKeptOnlyWhileListedAndRewrittenEveryStart) {
    const std::vector<std::string> twoPorts = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        std::vector<std::string> listed;
        std::string port;
    };
    const Case cases[] = {
        {"listed", "/dev/ttyUSB1", twoPorts, "/dev/ttyUSB1"},
        {"gone", "/dev/ttyUSB7", twoPorts, "/dev/ttyUSB0"},
        {"older number", "3", twoPorts, "/dev/ttyUSB0"},
        {"no key", std::nullopt, {"/dev/ttyACM0"}, "/dev/ttyACM0"},
        {"no port at all", "/dev/ttyUSB0", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedConfigDirs dirs;
        WriteLanguageFiles(dirs.programDir());
        dirs.programDir().write(kMySetupFile,
                                "[language]\nIsFirstRun=0\n" + (c.saved ? "comPort=" + *c.saved + "\n" : ""s));
        SetSerialPortListOverride(c.listed);
        RunStartup();
        EXPECT_EQ(CommPort, c.port);
        // Written to the user's copy even when the saved port stood.
        ASSERT_TRUE(fs::exists(dirs.userDir().file(kMySetupFile)));
        EXPECT_EQ(ReadMySetupValue(kComPortKey), c.port);
    }
}

TEST_F(StartupTest, ExplicitPortIsUsedWhetherListedOrNot) {
    WriteMySetup("[language]\nIsFirstRun=0\ncomPort=/dev/ttyUSB0\n");
    SetSerialPortListOverride(std::vector<std::string>{"/dev/ttyUSB0"});
    {
        ScopedEnv port("VR70M_SERIAL_PORT", "/dev/pts/7");
        RunStartup();
        EXPECT_EQ(CommPort, "/dev/pts/7");
        EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/pts/7");

        SetExplicitSerialPort("/dev/pts/9");  // the function wins over the environment
        RunStartup();
        EXPECT_EQ(CommPort, "/dev/pts/9");
    }
    SetExplicitSerialPort(std::nullopt);
    RunStartup();
    EXPECT_EQ(CommPort, "/dev/ttyUSB0");  // the saved /dev/pts/9 is not listed
}

TEST_F(StartupTest, StaleHandleIsOnlyClearedInTheFile) {
    WriteMySetup("[language]\nIsFirstRun=0\nCommHandle=1234\n");

    RunStartup();

    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
}

TEST_F(StartupTest, ReadsTheFactoryMarkerTheOptionBlockAndTheMenuFlags) {
    WriteMySetup("[language]\nIsFirstRun=0\n");
    dirs_.programDir().write(kTestDataFile, std::string(kFactoryMarker) + "\r\n");
    std::string block(100, '\0');
    block[OptionBlockData::kGps] = 1;
    dirs_.programDir().write(kInitExtFile, block);
    dirs_.programDir().write(kSettingFile, "\x01\x00\x01\x00\x00\x00\x01\x00"s);

    RunStartup();

    EXPECT_TRUE(FactoryTestMode);
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kGps], 1);
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{1, 1, 0, 1}));
}

TEST_F(StartupTest, WithoutAnyLanguageFileStartUpTellsWhereItLookedAndEndsBeforeAnyWindow) {
    const fs::path folder = dirs_.programDir().file("language");
    struct Case {
        const char* name;
        const char* locale;
        std::function<void()> arrange;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"no language folder",
         "en_US.UTF-8",
         [&] { fs::remove_all(folder); },
         {"\"english.ini\" in the folder \"" + folder.string() + "\" is missing.", "ends"}},
        {"the chosen and the English file missing",
         "zh_CN.UTF-8",
         [&] {
             fs::remove(folder / "chinese.ini");
             fs::remove(folder / "english.ini");
         },
         {"\"chinese.ini\" in the folder \"" + folder.string() + "\" is missing.",
          "The English file \"english.ini\" there is missing too.", "ends"}},
        {"a file without a single text",
         "en_US.UTF-8",
         [&] { dirs_.programDir().write("language/english.ini", "[OTHER]\n"); },
         {"\"english.ini\" in the folder \"" + folder.string() + "\" holds no texts.", "ends"}},
        // Last: the folder stays in the file's place.
        {"a folder in the file's place",
         "en_US.UTF-8",
         [&] {
             fs::remove(folder / "english.ini");
             fs::create_directory(folder / "english.ini");
         },
         {"\"english.ini\" in the folder \"" + folder.string() + "\" cannot be read.", "ends"}},
    };
    dirs_.userDir().write(kSettingFile, "\x01\x00\x01\x00\x01\x00\x01\x00"s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLanguageFiles(dirs_.programDir());
        c.arrange();
        ScriptedUiHost ui;
        ScopedLocale locale(c.locale);
        EXPECT_FALSE(RunStartup());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        for (const auto& part : c.said) EXPECT_TRUE(ui.Showed(part)) << ui.messages[0].text;
        EXPECT_TRUE(ui.shownWindows.empty());  // a first run asks nothing either
        // Nothing of the user's was written or replaced.
        EXPECT_EQ(FolderEntries(dirs_.userDir().path()), std::vector<std::string>{std::string(kSettingFile)});
        EXPECT_EQ(dirs_.userDir().read(kSettingFile), "\x01\x00\x01\x00\x01\x00\x01\x00"s);
    }
}

TEST_F(StartupTest, WithoutTheChosenLanguageFileStartUpSaysSoAndGoesOnInEnglish) {
    ScopedLocale locale("zh_TW.UTF-8");
    fs::remove(dirs_.programDir().file("language/Tchinese.ini"));

    EXPECT_TRUE(RunStartup());

    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, "The language file \"Tchinese.ini\" in the folder \"" +
                                        dirs_.programDir().file("language").string() +
                                        "\" is missing. The program starts in English.");
    EXPECT_EQ(LangIndex, 1);
    EXPECT_EQ(LangPath, "language/english.ini");
    EXPECT_EQ(ui_.shownWindows, std::vector<UiWindow>{UiWindow::AccessoryOptions});  // the start goes on
}

TEST_F(StartupTest, ShutdownStoresTheMenuFlags) {
    WriteMySetup("[language]\nIsFirstRun=0\n");
    RunStartup();
    ViewSetting.Flags = {0, 1, 1, 0};

    RunShutdown();

    EXPECT_EQ(dirs_.userDir().read(kSettingFile), "\x00\x00\x01\x00\x01\x00\x00\x00"s);
}

TEST_F(StartupTest, ASettingsLockHeldElsewhereDelaysStartUpOnlyForTheBoundAndIsToldOnce) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kWait = std::chrono::milliseconds(500);
    const ScopedLockWait wait(kWait);
    const std::string mySetup = "[language]\nIsFirstRun=0\nCommHandle=7\ncomPort=/dev/ttyS0\n";
    dirs_.userDir().write(kMySetupFile, mySetup);
    const auto file = dirs_.userDir().file(kMySetupFile);
    for (const auto state : {LockHolder::State::Running, LockHolder::State::Stopped}) {
        SCOPED_TRACE(state == LockHolder::State::Running ? "a process holding the lock" : "a stopped process");
        ScriptedUiHost ui;  // this start's messages
        {
            const LockHolder holder(ProfileLockFile(file), state);
            ASSERT_TRUE(holder.holding());
            const auto start = Clock::now();
            EXPECT_TRUE(RunStartup());
            // Two writes (the stale handle, the port): the first waits for the bound, the second not at all.
            const auto took = Clock::now() - start;
            EXPECT_GE(took, kWait);
            EXPECT_LT(took, 2 * kWait);
        }
        EXPECT_EQ(CommPort, "/dev/ttyS0");
        EXPECT_EQ(CommPortHandle, 0);
        EXPECT_EQ(dirs_.userDir().read(kMySetupFile), mySetup);
        if (state == LockHolder::State::Running) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].text.find(file.string()), std::string::npos) << ui.messages[0].text;
        } else {
            EXPECT_TRUE(ui.messages.empty());  // told once a run, and this process already told it
        }
        // A write that has its turn: the next lock held elsewhere is waited for again.
        EXPECT_TRUE(WriteMySetupValue(kComPortKey, "/dev/ttyS0"));
    }
}

TEST_F(StartupTest, SettingsFilesOfTwoMegabytesLeaveStartUpOnItsDefaultsAndAsTheyWere) {
    const std::string padding(2 * 1024 * 1024, ' ');
    const std::string mySetup = "[language]\nIsFirstRun=0\nSameName=1\ncomPort=/dev/ttyS0\nCommHandle=5\n;" + padding;
    const std::string setting = "\x02\x00\x02\x00\x02\x00\x02\x00"s + padding;
    const std::string initExt = std::string(OptionBlockData::kSize, '\x01') + padding;
    dirs_.userDir().write(kMySetupFile, mySetup);
    dirs_.userDir().write(kSettingFile, setting);
    dirs_.userDir().write(kInitExtFile, initExt);

    EXPECT_TRUE(RunStartup());
    // What no file gives: a first run with its page, no port, no option, and the menu flags of a
    // file that cannot be read.
    EXPECT_EQ(ui_.shownWindows, std::vector<UiWindow>{UiWindow::AccessoryOptions});
    EXPECT_EQ(AllowSameName, 0);
    EXPECT_EQ(CommPort, "");
    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_EQ(OptionBlock, OptionBlockData{});
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{1, 1, 1, 1}));
    ViewSetting.Flags = {0, 0, 0, 0};
    RunShutdown();

    ASSERT_EQ(ui_.messages.size(), 3u);
    for (const auto name : {kMySetupFile, kSettingFile, kInitExtFile}) {
        EXPECT_TRUE(ui_.Showed(dirs_.userDir().file(name).string())) << name;
    }
    EXPECT_EQ(dirs_.userDir().read(kMySetupFile), mySetup);
    EXPECT_EQ(dirs_.userDir().read(kSettingFile), setting);
    EXPECT_EQ(dirs_.userDir().read(kInitExtFile), initExt);
}

TEST_F(StartupTest, SettingsFilesThatAreFifosLeaveStartUpOnItsDefaultsWithoutWaitingForAWriter) {
    const std::string_view names[] = {kMySetupFile,  kSettingFile,     kInitExtFile,
                                      kTestDataFile, kCountryDataFile, kDefaultChannelFile};
    fs::create_directories(dirs_.userDir().file("language"));
    for (const auto name : names) ASSERT_EQ(::mkfifo(dirs_.userDir().file(name).c_str(), 0600), 0) << name;
    const auto releaseAll = [&] {
        for (const auto name : names) ReleaseFifo(dirs_.userDir().file(name));
    };

    bool started = false;
    EXPECT_TRUE(ReturnsWithin(std::chrono::seconds(20), [&] { started = RunStartup(); }, releaseAll));
    EXPECT_TRUE(started);
    EXPECT_EQ(ui_.shownWindows, std::vector<UiWindow>{UiWindow::AccessoryOptions});
    EXPECT_EQ(CommPort, "");
    EXPECT_EQ(OptionBlock, OptionBlockData{});
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{1, 1, 1, 1}));
    ViewSetting.Flags = {0, 0, 0, 0};
    EXPECT_TRUE(ReturnsWithin(std::chrono::seconds(20), RunShutdown, releaseAll));

    // Each told once, naming it, and left as it was.
    EXPECT_EQ(ui_.messages.size(), std::size(names));
    for (const auto name : names) {
        SCOPED_TRACE(name);
        const fs::path file = dirs_.userDir().file(name);
        EXPECT_TRUE(ui_.Showed("\n" + file.string() + "\n")) << file;
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
    }
}

}  // namespace
