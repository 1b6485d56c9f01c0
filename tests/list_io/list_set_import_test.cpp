#include "list_io/reading/list_set_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io_fixture.h"
#include "platform/paths.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

TEST(ListSetFilePath, ANameStartingAtTheRootStandsAloneAndAnyOtherIsBesideTheIndex) {
    const std::filesystem::path folder = "/data/sets";
    const struct {
        std::string name;
        std::string path;
    } cases[] = {
        {"Channels.CSV", "/data/sets/Channels.CSV"},
        {"sub/Zones.CSV", "/data/sets/sub/Zones.CSV"},
        {"./x.csv", "/data/sets/./x.csv"},
        {"../x.csv", "/data/sets/../x.csv"},
        {" /x.csv", "/data/sets/ /x.csv"},
        {"C:\\lists\\x.csv", "/data/sets/C:\\lists\\x.csv"},
        {"", "/data/sets/"},
        {"/abs/x.csv", "/abs/x.csv"},
        {"//net/x.csv", "//net/x.csv"},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListSetFilePath(folder, c.name).string(), c.path);
    }
}

// The name is joined to the folder as text; whatever the folder's form (none, the root, a closing
// separator, a relative one, a dot), the path must be the one `/` builds, part for part.
TEST(ListSetFilePath, AnyFolderJoinsANameAsTheSeparatorOperatorDoes) {
    const std::string folders[] = {"/data/sets", "/data/sets/", "", "/", "//", "rel", "rel/sub", "a/.", "a/..", ".", " "};
    const std::string names[] = {"Channels.CSV", "sub/Zones.CSV", "", "./x.csv", "../x.csv", " /x.csv", "/abs/x.csv", "/"};
    for (const auto& folderText : folders) {
        for (const auto& name : names) {
            SCOPED_TRACE("folder \"" + folderText + "\", name \"" + name + "\"");
            const std::filesystem::path folder = folderText;
            const std::filesystem::path expected =
                std::filesystem::path(name).is_absolute() ? std::filesystem::path(name) : folder / name;
            const std::filesystem::path joined = ListSetFilePath(folder, name);
            EXPECT_EQ(joined.native(), expected.native());
            EXPECT_TRUE(std::equal(joined.begin(), joined.end(), expected.begin(), expected.end()));
            EXPECT_EQ(joined.has_filename(), expected.has_filename());
        }
    }
}

// A spreadsheet saves a file under its own spelling of the name ("Channels.csv" for "Channels.CSV").
class ListSetFileCase : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        FillForRoundTrip(*source);
        BuildListSetTable();
        ASSERT_TRUE(ExportListSet(*source, set.file("set.LST")).ok());
    }

    static std::string Lowered(std::string name) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return name;
    }

    // Imports the set in `folder`, gives every file of it the lower-case spelling of its name (files
    // whose name has no upper-case letter stay), and imports it again: both give the same codeplug.
    void ExpectTheSameWithLowerCaseNames(const TempDir& folder) {
        auto fromSet = std::make_unique<Codeplug>();
        ASSERT_TRUE(RunListSetImport(folder.file("set.LST"), {}, *fromSet))
            << (ui.messages.empty() ? std::string() : ui.messages.back().text);
        for (const auto& entry : ListSetTable) {
            const std::string lowered = Lowered(entry.fileName);
            if (!std::filesystem::exists(folder.file(entry.fileName)) || lowered == entry.fileName) continue;
            std::filesystem::rename(folder.file(entry.fileName), folder.file(lowered));
        }
        ASSERT_FALSE(std::filesystem::exists(folder.file(ListSetTable[0].fileName))) << ListSetTable[0].fileName;
        ui.messages.clear();
        auto fromLowered = std::make_unique<Codeplug>();
        ASSERT_TRUE(RunListSetImport(folder.file("set.LST"), {}, *fromLowered));
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().text.find("does not exist"), std::string::npos) << ui.messages.back().text;
        EXPECT_EQ(*fromLowered, *fromSet);
    }

    ScriptedUiHost ui;
    TempDir set;
    std::unique_ptr<Codeplug> source = std::make_unique<Codeplug>();
};

TEST_F(ListSetFileCase, ASetSavedInLowerCaseImportsAsTheSetItself) {
    for (const auto& entry : ListSetTable) ASSERT_NE(Lowered(entry.fileName), entry.fileName);
    ExpectTheSameWithLowerCaseNames(set);
}

// The Chinese captions give names of Chinese characters ("信道(C).CSV"); only the extension's case differs.
TEST_F(ListSetFileCase, ASetWithChineseNamesSavedWithLowerCaseExtensionsImportsAsTheSetItself) {
    SetProgramDirOverride(SourceDir() / "data");
    for (const int16_t language : {2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        BuildListSetTable();
        ASSERT_GT(static_cast<unsigned char>(ListSetTable[0].fileName[0]), 0x7F) << ListSetTable[0].fileName;
        TempDir chinese;
        ASSERT_TRUE(ExportListSet(*source, chinese.file("set.LST")).ok());
        ExpectTheSameWithLowerCaseNames(chinese);
    }
}

TEST_F(ListSetFileCase, TwoFilesThatDifferOnlyInCaseRefuseTheSetNamingBoth) {
    const std::string channels = ListSetTable[0].fileName;
    const std::string bytes = set.read(channels);
    std::filesystem::remove(set.file(channels));
    const std::string lower = Lowered(channels);
    const std::size_t dot = channels.rfind('.');
    const std::string upper = channels.substr(0, dot) + Lowered(channels.substr(dot));  // "T29110.csv"
    ASSERT_NE(upper, channels);
    ASSERT_NE(upper, lower);
    set.write(lower, bytes);
    set.write(upper, bytes);

    auto target = std::make_unique<Codeplug>();
    const auto before = std::make_unique<Codeplug>(*target);
    EXPECT_FALSE(RunListSetImport(set.file("set.LST"), {}, *target));
    EXPECT_EQ(*target, *before);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& message = ui.messages[0].text;
    EXPECT_NE(message.find("\"" + channels + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"" + set.file(lower).string() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"" + set.file(upper).string() + "\""), std::string::npos) << message;

    // A file present under its own name is taken as it is, whatever else lies beside it.
    set.write(channels, bytes);
    ui.messages.clear();
    EXPECT_TRUE(RunListSetImport(set.file("set.LST"), {}, *target));
}

}  // namespace
