// The two option pages without their windows: what OK writes into the option block and "Init.EXT",
// the tree notification and the man-down rule of the accessory page, a damaged byte, and a file that
// cannot be written.

#include "settings/option_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/config_files.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "platform/paths.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

constexpr char kNotSavedText[] = "Options not saved";

// The file's 100 bytes: 0/1 flags where the pages look (0, 1, 0, 1, ...), byte 11 and the rest a
// pattern the pages must carry.
std::string PatternFile() {
    std::string bytes(OptionBlockData::kSize, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i <= 10 ? i % 2 : 0x80 + i);
    return bytes;
}

class OptionPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        OptionBlock = {};
        codeplug_->RadioSet.Option.FailAlarm = 3;
        dirs_.programDir().write("language/english.ini", std::string("[OTHER]\n29311=") + kNotSavedText + "\n");
        SetLanguage(1);
    }
    void TearDown() override {
        OptionBlock = {};
        ResetProgramState();
    }

    void LoadFile(const std::string& bytes) const {
        dirs_.programDir().write(kInitExtFile, bytes);
        LoadInitExt(*codeplug_);
    }
    std::string SavedFile() const { return dirs_.userDir().read(kInitExtFile); }

    ScopedConfigDirs dirs_;
    ScriptedUiHost ui_;
    std::unique_ptr<Codeplug> codeplug_ = std::make_unique<Codeplug>();
};

TEST_F(OptionPagesTest, OkWithoutAChangeRewritesTheFileAndTheAccessoryPageNotifies) {
    LoadFile(PatternFile());
    codeplug_->RadioSet.Option.FailAlarm = 3;

    EXPECT_TRUE(ApplyExtendedPage(LoadExtendedPage()));
    EXPECT_EQ(SavedFile(), PatternFile());
    EXPECT_TRUE(ui_.events.empty());

    std::filesystem::remove(dirs_.userDir().file(kInitExtFile));
    EXPECT_TRUE(ApplyAccessoryPage(LoadAccessoryPage(), *codeplug_));
    EXPECT_EQ(SavedFile(), PatternFile());
    EXPECT_EQ(ui_.events, std::vector<UiEvent>{UiEvent::AccessoriesChanged});
    // Byte 10 (man down) is 0 in the pattern: the alarm is cleared.
    EXPECT_EQ(codeplug_->RadioSet.Option.FailAlarm, 0);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(OptionPagesTest, EachPageWritesOnlyItsBytesAndByte11OnSurvive) {
    LoadFile(PatternFile());
    std::string expected = PatternFile();
    for (int round = 0; round < 3; ++round) {
        const ExtendedFlags columns = {1, 1, 0, 0, static_cast<uint8_t>(round % 2)};
        ASSERT_TRUE(ApplyExtendedPage(columns));
        for (std::size_t i = 0; i < columns.size(); ++i) expected[i] = static_cast<char>(columns[i]);
        EXPECT_EQ(SavedFile(), expected) << round;

        const AccessoryFlags accessories = {0, 1, 1, static_cast<uint8_t>(round % 2), 0, 1};
        ASSERT_TRUE(ApplyAccessoryPage(accessories, *codeplug_));
        for (std::size_t i = 0; i < accessories.size(); ++i) expected[5 + i] = static_cast<char>(accessories[i]);
        EXPECT_EQ(SavedFile(), expected) << round;
    }
    EXPECT_EQ(static_cast<uint8_t>(SavedFile()[11]), 0x8B);
}

TEST_F(OptionPagesTest, AMissingFileShowsEveryBoxClearAndOkCreatesTheWholeBlock) {
    LoadInitExt(*codeplug_);
    EXPECT_EQ(LoadExtendedPage(), ExtendedFlags{});
    EXPECT_EQ(LoadAccessoryPage(), AccessoryFlags{});

    ASSERT_TRUE(ApplyAccessoryPage({1, 0, 0, 0, 0, 1}, *codeplug_));
    std::string expected(OptionBlockData::kSize, '\0');
    expected[OptionBlockData::kGps] = 1;
    expected[OptionBlockData::kManDown] = 1;
    EXPECT_EQ(SavedFile(), expected);
}

TEST_F(OptionPagesTest, ClearingManDownClearsTheAlarmAndTickingItAgainDoesNotRestoreIt) {
    AccessoryFlags flags{};
    flags[OptionBlockData::kManDown - OptionBlockData::kGps] = 1;
    ASSERT_TRUE(ApplyAccessoryPage(flags, *codeplug_));
    EXPECT_EQ(codeplug_->RadioSet.Option.FailAlarm, 3);

    flags[OptionBlockData::kManDown - OptionBlockData::kGps] = 0;
    ASSERT_TRUE(ApplyAccessoryPage(flags, *codeplug_));
    EXPECT_EQ(codeplug_->RadioSet.Option.FailAlarm, 0);

    flags[OptionBlockData::kManDown - OptionBlockData::kGps] = 1;
    ASSERT_TRUE(ApplyAccessoryPage(flags, *codeplug_));
    EXPECT_EQ(codeplug_->RadioSet.Option.FailAlarm, 0);
}

TEST_F(OptionPagesTest, ADamagedByteShowsTickedAndKeepsItsValueUnlessToggled) {
    struct Case {
        uint8_t loaded;
        bool ticked;
        uint8_t written;
    };
    const Case cases[] = {
        {0, false, 0}, {0, true, 1}, {1, true, 1}, {1, false, 0}, {7, true, 7}, {7, false, 0}, {0xFF, true, 0xFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBoxTicked(c.loaded), c.loaded != 0);
        EXPECT_EQ(BoxValue(c.loaded, c.ticked), c.written) << static_cast<int>(c.loaded) << " " << c.ticked;
    }

    std::string file(OptionBlockData::kSize, '\0');
    file[OptionBlockData::kRemarksColumn] = 7;
    LoadFile(file);
    const ExtendedFlags shown = LoadExtendedPage();
    EXPECT_TRUE(IsBoxTicked(shown[4]));
    ExtendedFlags back{};
    for (std::size_t i = 0; i < shown.size(); ++i) back[i] = BoxValue(shown[i], IsBoxTicked(shown[i]));
    ASSERT_TRUE(ApplyExtendedPage(back));
    EXPECT_EQ(SavedFile(), file);
}

TEST_F(OptionPagesTest, AFileThatCannotBeWrittenIsReportedAndTheBlockStaysAppliedForTheRun) {
    LoadFile(PatternFile());
    // The per-user folder would have to be made below a plain file: no file can be written there.
    dirs_.userDir().write("plain", "x");
    SetUserConfigDirOverride(dirs_.userDir().file("plain") / "vr70m-cps");

    EXPECT_FALSE(ApplyExtendedPage({1, 1, 1, 1, 1}));
    EXPECT_FALSE(ApplyAccessoryPage({1, 1, 1, 1, 1, 0}, *codeplug_));

    SetUserConfigDirOverride(dirs_.userDir().path());
    ASSERT_EQ(ui_.messages.size(), 2u);
    EXPECT_EQ(ui_.messages[0].text, kNotSavedText);
    EXPECT_EQ(ui_.messages[1].text, kNotSavedText);
    EXPECT_EQ(ui_.events, std::vector<UiEvent>{UiEvent::AccessoriesChanged});
    EXPECT_EQ(codeplug_->RadioSet.Option.FailAlarm, 0);
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kRemarksColumn], 1);
    EXPECT_EQ(OptionBlock.Bytes[OptionBlockData::kAprs], 1);
    EXPECT_FALSE(std::filesystem::exists(dirs_.userDir().file(kInitExtFile)));
}

}  // namespace
