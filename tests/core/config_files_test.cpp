#include "core/config_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program_records.h"
#include "core/program_state.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "support/as_ordinary_user.h"
#include "support/lock_holder.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

class ConfigFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        ResetProgramState();
        OptionBlock = {};
        ViewSetting = {};
    }

    ScopedConfigDirs dirs_;
};

TEST_F(ConfigFilesTest, CountryDataFirstItemDecidesTheEdition) {
    struct Case {
        std::optional<std::string> content;  // nullopt: no file
        std::string edition;
        bool freeLanguage;
    };
    const Case cases[] = {
        {std::nullopt, "", true},
        {"Soft_English", "Soft_English", false},
        {"Soft_TChina\r\n", "Soft_TChina", false},
        {"Soft_China\n", "Soft_China", true},
        {"\"Soft_English\"\n", "Soft_English", false},
        {"Soft_English,Soft_China\n", "Soft_English", false},
        {"  Soft_TChina   ,x", "Soft_TChina", false},
        {"\"Soft_English,x\"", "Soft_English,x", true},
        {"Soft_English\0junk"s, "Soft_English", false},
        {"\xEF\xBB\xBFSoft_English\n", "Soft_English", false},
        {"soft_english", "soft_english", true},
        {"Other\nSoft_English\n", "Other", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.value_or("<missing>"));
        const auto file = dirs_.programDir().file(kCountryDataFile);
        fs::remove(file);
        if (c.content) dirs_.programDir().write(kCountryDataFile, *c.content);
        EditionName.clear();
        FreeLanguage = false;
        ReadCountryData();
        EXPECT_EQ(EditionName, c.edition);
        EXPECT_EQ(FreeLanguage, c.freeLanguage);
    }
}

TEST_F(ConfigFilesTest, CountryDataUserCopyWinsAndAnUnreadableFileKeepsTheDefaultEdition) {
    dirs_.programDir().write(kCountryDataFile, "Soft_China\n");
    dirs_.userDir().write(kCountryDataFile, "Soft_English\n");
    ReadCountryData();
    EXPECT_EQ(EditionName, "Soft_English");
    EXPECT_FALSE(FreeLanguage);

    fs::remove(dirs_.userDir().file(kCountryDataFile));
    fs::create_directory(dirs_.userDir().file(kCountryDataFile));
    ReadCountryData();
    EXPECT_TRUE(FreeLanguage);
    EXPECT_EQ(EditionName, "Soft_English");  // nothing was read
}

TEST_F(ConfigFilesTest, TestDataMustHoldExactlyTheFactoryMarker) {
    const std::string marker(kFactoryMarker);
    struct Case {
        std::string content;
        bool factoryMode;
    };
    const Case cases[] = {
        {marker, true},
        {marker + "\r\n", true},
        {marker + "  \n", true},
        {marker + "\0anything after"s, true},
        {marker + "x", false},
        {"OB83QW_3960_Kfbsqnw_FsyyVbylFoiN", false},
        {" " + marker, false},
        {marker.substr(0, 31), false},
        {marker + "\n" + marker, false},
        {"", false},
        {marker + std::string(8000, ' ') + "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 40));
        dirs_.programDir().write(kTestDataFile, c.content);
        FactoryTestMode = !c.factoryMode;
        ReadTestModeData();
        EXPECT_EQ(FactoryTestMode, c.factoryMode);
    }
}

TEST_F(ConfigFilesTest, TestDataMissingClearsTheModeAndAnUnreadableFileKeepsIt) {
    FactoryTestMode = true;
    ReadTestModeData();
    EXPECT_FALSE(FactoryTestMode);

    fs::create_directory(dirs_.programDir().file(kTestDataFile));
    for (const bool before : {true, false}) {
        FactoryTestMode = before;
        ReadTestModeData();
        EXPECT_EQ(FactoryTestMode, before);
    }
}

TEST_F(ConfigFilesTest, InitExtIsReadWholeOrNotAtAllAndClearsManDownWithoutTheAccessory) {
    std::string block(OptionBlockData::kSize, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i + 1);  // man-down byte 11
    std::string withoutManDown = block;
    withoutManDown[OptionBlockData::kManDown] = '\0';

    struct Case {
        const char* name;
        std::optional<std::string> content;
        bool loaded;  // OptionBlock holds the first 100 bytes, else all zero
        int16_t failAlarm;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, 0},
        {"whole", block, true, 1},
        {"whole without man-down", withoutManDown, true, 0},
        {"one byte short", block.substr(0, 99), false, 0},
        {"empty", "", false, 0},
        {"longer", block + "trailing bytes", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dirs_.programDir().file(kInitExtFile));
        if (c.content) dirs_.programDir().write(kInitExtFile, *c.content);
        OptionBlock.Bytes.fill(0xEE);
        Codeplug codeplug;
        codeplug.RadioSet.Option.FailAlarm = 1;
        LoadInitExt(codeplug);
        const std::string& expected = c.content && c.content->size() >= 100 ? *c.content : block;
        for (std::size_t i = 0; i < OptionBlockData::kSize; ++i) {
            ASSERT_EQ(OptionBlock.Bytes[i], c.loaded ? static_cast<uint8_t>(expected[i]) : 0) << "byte " << i;
        }
        EXPECT_EQ(codeplug.RadioSet.Option.FailAlarm, c.failAlarm);
    }
}

TEST_F(ConfigFilesTest, InitExtIsSavedToTheUserFolderAndPreferredThere) {
    dirs_.programDir().write(kInitExtFile, std::string(100, '\x01'));
    OptionBlock = {};
    OptionBlock.Bytes[0] = 0x7F;
    OptionBlock.Bytes[OptionBlockData::kManDown] = 1;
    OptionBlock.Bytes[99] = 0xFF;
    const auto saved = OptionBlock;
    EXPECT_TRUE(SaveInitExt());

    const auto bytes = dirs_.userDir().read(kInitExtFile);
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[99]), 0xFF);
    EXPECT_EQ(dirs_.programDir().read(kInitExtFile), std::string(100, '\x01'));

    OptionBlock = {};
    Codeplug codeplug;
    LoadInitExt(codeplug);
    EXPECT_EQ(OptionBlock, saved);
}

TEST_F(ConfigFilesTest, SettingIniMissingIsCreatedEmptyAndReadsAsZeros) {
    ViewSetting.Flags = {5, 5, 5, 5};
    ReadViewSetting();
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{0, 0, 0, 0}));
    const auto created = dirs_.userDir().file(kSettingFile);
    ASSERT_TRUE(fs::is_regular_file(created));
    EXPECT_EQ(fs::file_size(created), 0u);

    // Read again from the file just created.
    ViewSetting.Flags = {5, 5, 5, 5};
    ReadViewSetting();
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

TEST_F(ConfigFilesTest, SettingIniHoldsFourLittleEndianFlags) {
    struct Case {
        const char* name;
        std::string content;
        std::array<int16_t, 4> flags;
    };
    const Case cases[] = {
        {"record", "\x01\x00\x00\x00\x34\x12\xFF\xFF"s, {1, 0, 0x1234, -1}},
        {"longer file", "\x00\x00\x01\x00\x01\x00\x02\x00\x09\x09"s, {0, 1, 1, 2}},
        {"partial record", "\x01\x00\x01"s, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dirs_.programDir().write(kSettingFile, c.content);
        ViewSetting.Flags = {7, 7, 7, 7};
        ReadViewSetting();
        EXPECT_EQ(ViewSetting.Flags, c.flags);
    }
}

TEST_F(ConfigFilesTest, SettingIniThatCannotBeOpenedOrCreatedGivesAllFlagsOne) {
    fs::create_directory(dirs_.userDir().file(kSettingFile));
    ReadViewSetting();
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{1, 1, 1, 1}));

    // A user folder that cannot exist: the missing file cannot be created either.
    dirs_.userDir().write("blocker", "a file, not a folder");
    SetUserConfigDirOverride(dirs_.userDir().file("blocker") / "cfg");
    ViewSetting = {};
    ReadViewSetting();
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{1, 1, 1, 1}));
}

TEST_F(ConfigFilesTest, SettingIniIsWrittenAsOneRecordAndReadBack) {
    dirs_.programDir().write(kSettingFile, std::string(8, '\0'));
    ViewSetting.Flags = {1, 0, 0x0102, -2};
    WriteViewSetting();
    EXPECT_EQ(dirs_.userDir().read(kSettingFile), "\x01\x00\x00\x00\x02\x01\xFE\xFF"s);
    EXPECT_EQ(dirs_.programDir().read(kSettingFile), std::string(8, '\0'));

    ViewSetting = {};
    ReadViewSetting();
    EXPECT_EQ(ViewSetting.Flags, (std::array<int16_t, 4>{1, 0, 0x0102, -2}));

    // The same record again leaves the file as it is (not replaced); a changed one replaces it, and so
    // does a file longer than the record.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(dirs_.userDir().file(kSettingFile).c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    const auto before = inode();
    WriteViewSetting();
    EXPECT_EQ(inode(), before);
    ViewSetting.Flags[3] = 7;
    WriteViewSetting();
    EXPECT_NE(inode(), before);
    EXPECT_EQ(dirs_.userDir().read(kSettingFile), "\x01\x00\x00\x00\x02\x01\x07\x00"s);
    dirs_.userDir().write(kSettingFile, "\x01\x00\x00\x00\x02\x01\x07\x00 tail"s);
    WriteViewSetting();
    EXPECT_EQ(dirs_.userDir().read(kSettingFile), "\x01\x00\x00\x00\x02\x01\x07\x00"s);
}

TEST_F(ConfigFilesTest, MySetupWriteKeepsTheShippedKeys) {
    dirs_.programDir().write(kMySetupFile, "[language]\nIsFirstRun=1\nSameName=1\ncomPort=/dev/ttyS0\n");
    EXPECT_EQ(ReadMySetupValue(kSameNameKey), "1");

    ASSERT_TRUE(WriteMySetupValue(kIsFirstRunKey, "0"));
    EXPECT_TRUE(fs::is_regular_file(dirs_.userDir().file(kMySetupFile)));
    EXPECT_EQ(ReadMySetupValue(kIsFirstRunKey), "0");
    EXPECT_EQ(ReadMySetupValue(kSameNameKey), "1");
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/ttyS0");
    EXPECT_EQ(ReadMySetupValue("Skin"), "");
    // The shipped copy stays as it was.
    EXPECT_EQ(dirs_.programDir().read(kMySetupFile), "[language]\nIsFirstRun=1\nSameName=1\ncomPort=/dev/ttyS0\n");
}

TEST_F(ConfigFilesTest, MySetupWriteWithoutAnyCopyCreatesTheLanguageFolder) {
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "");
    ASSERT_TRUE(WriteMySetupValue(kComPortKey, "/dev/ttyUSB0"));
    EXPECT_EQ(dirs_.userDir().read(kMySetupFile), "[language]\ncomPort=/dev/ttyUSB0\n");
    EXPECT_FALSE(fs::exists(dirs_.programDir().file(kMySetupFile)));
}

TEST_F(ConfigFilesTest, ASettingsFileThatCannotBeWrittenIsToldOnceNamingItAndWhy) {
    dirs_.programDir().write("language/english.ini", "[OTHER]\n29312=Not written:\n");
    fs::create_directories(dirs_.userDir().file("language"));
    // Read-only folders, which an ordinary user can still look into.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    for (const auto& folder : {dirs_.programDir().path(), dirs_.programDir().file("language")}) {
        fs::permissions(folder, readOnly | fs::perms::owner_write);
    }
    fs::permissions(dirs_.userDir().file("language"), readOnly);
    fs::permissions(dirs_.userDir().path(), readOnly);

    const auto texts = MessagesWhereModesBind([] {
        EXPECT_FALSE(WriteMySetupValue(kComPortKey, "/dev/ttyUSB0"));
        EXPECT_FALSE(WriteMySetupValue(kCommHandleKey, "0"));
        ViewSetting.Flags = {1, 0, 1, 0};
        WriteViewSetting();
        ViewSetting.Flags = {0, 1, 0, 1};
        WriteViewSetting();
    });
    fs::permissions(dirs_.userDir().path(), fs::perms::owner_all);
    fs::permissions(dirs_.userDir().file("language"), fs::perms::owner_all);

    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Not written:\n" + dirs_.userDir().file(kMySetupFile).string() + "\nPermission denied",
                         "Not written:\n" + dirs_.userDir().file(kSettingFile).string() + "\nPermission denied",
                     }));
    EXPECT_TRUE(FolderEntries(dirs_.userDir().file("language")).empty());
}

TEST_F(ConfigFilesTest, ASettingsLockHeldElsewhereFailsTheWritesWithinTheBoundAndIsToldOnce) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kWait = std::chrono::milliseconds(200);
    const ScopedLockWait wait(kWait);
    dirs_.programDir().write("language/english.ini", "[OTHER]\n29312=Not written:\n");
    dirs_.userDir().write(kMySetupFile, "[language]\nIsFirstRun=0\n");
    const auto file = dirs_.userDir().file(kMySetupFile);
    ScriptedUiHost ui;
    auto holder = std::make_unique<LockHolder>(ProfileLockFile(file), LockHolder::State::Stopped);
    ASSERT_TRUE(holder->holding());

    // The first write waits for the bound, the later ones not at all.
    const auto start = Clock::now();
    EXPECT_FALSE(WriteMySetupValue(kComPortKey, "/dev/ttyUSB0"));
    const auto firstEnd = Clock::now();
    EXPECT_GE(firstEnd - start, kWait);
    EXPECT_FALSE(WriteMySetupValue(kCommHandleKey, "0"));
    EXPECT_FALSE(WriteMySetupValue(kIsFirstRunKey, "0"));
    EXPECT_LT(Clock::now() - firstEnd, kWait);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("Not written:\n" + file.string() + "\n", 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("lock"), std::string::npos) << ui.messages[0].text;

    holder.reset();
    EXPECT_TRUE(WriteMySetupValue(kComPortKey, "/dev/ttyUSB0"));
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "/dev/ttyUSB0");
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ConfigFilesTest, SettingsFilesAboveOneMegabyteAreToldOnceAndNeitherReadNorWritten) {
    dirs_.programDir().write("language/english.ini", "[OTHER]\n29313=Too large:\n");
    // Each file starts as a good one would, so that reading a part of it would be seen.
    const std::string padding(kMaxSettingsFileSize, ' ');
    const std::string mySetup = "[language]\nIsFirstRun=0\nSameName=1\ncomPort=/dev/ttyS0\n;" + padding;
    const std::string setting = "\x01\x00\x01\x00\x01\x00\x01\x00"s + padding;
    const std::string initExt = std::string(OptionBlockData::kSize, '\x01') + padding;
    const std::string country = "Soft_English\n" + padding;
    dirs_.userDir().write(kMySetupFile, mySetup);
    dirs_.userDir().write(kSettingFile, setting);
    dirs_.userDir().write(kInitExtFile, initExt);
    dirs_.userDir().write(kCountryDataFile, country);
    ScriptedUiHost ui;

    ReadCountryData();
    Codeplug codeplug;
    LoadInitExt(codeplug);
    ReadViewSetting();
    EXPECT_EQ(ReadMySetupValue(kSameNameKey), "");
    EXPECT_EQ(ReadMySetupValue(kComPortKey), "");
    EXPECT_FALSE(WriteMySetupValue(kComPortKey, "/dev/ttyUSB0"));
    ViewSetting.Flags = {0, 1, 0, 1};
    WriteViewSetting();
    EXPECT_FALSE(SaveInitExt());

    EXPECT_TRUE(FreeLanguage);
    EXPECT_EQ(EditionName, "");
    EXPECT_EQ(OptionBlock, OptionBlockData{});
    EXPECT_EQ(ui.messages.size(), 4u);
    for (const auto name : {kCountryDataFile, kInitExtFile, kSettingFile, kMySetupFile}) {
        const std::string expected = "Too large:\n" + dirs_.userDir().file(name).string();
        EXPECT_TRUE(ui.Showed(expected)) << expected;
    }
    EXPECT_EQ(dirs_.userDir().read(kMySetupFile), mySetup);
    EXPECT_EQ(dirs_.userDir().read(kSettingFile), setting);
    EXPECT_EQ(dirs_.userDir().read(kInitExtFile), initExt);
    EXPECT_EQ(dirs_.userDir().read(kCountryDataFile), country);
}

}  // namespace
