#include "support/source_dir.h"
#include "core/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/unicode.h"
#include "platform/profile.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override { SetLanguage(1); }
    void TearDown() override { SetLanguage(1); }

    void WriteLanguageFile(std::string_view name, std::string_view content) const {
        dirs_.programDir().write("language/" + std::string(name), content);
    }

    ScopedConfigDirs dirs_;
};

TEST_F(LanguageTest, StartsWithEnglish) {
    EXPECT_EQ(LangIndex, 1);
    EXPECT_EQ(LangPath, "language/english.ini");
}

TEST_F(LanguageTest, LooksUpTheValueAsTheFileHoldsIt) {
    WriteLanguageFile("english.ini",
                      "; test texts\n"
                      "[OTHER]\n"
                      "20=DejaVu Sans\n"
                      "90000=OK\n"
                      "100=   padded   \n"
                      "101=\"   quoted   \"\n"
                      "102=\"    \"\n"
                      "103=\n"
                      "104=中文 文本\n"
                      "[OPTION]\n"
                      "60024=Option OK\n"
                      "[MSG]\n"
                      "9001=Save?\n"
                      "900C=Five digits\n");
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"font name", GetLanguageText(20), "DejaVu Sans"},
        {"section OTHER by default", GetLanguageText(90000), "OK"},
        {"section named", GetLanguageText(90000, "OTHER"), "OK"},
        {"section name ignores case", GetLanguageText(90000, "other"), "OK"},
        {"blanks around a plain value dropped", GetLanguageText(100), "padded"},
        {"quoted value keeps its trailing blanks only", GetLanguageText(101), "quoted   "},
        {"quoted blanks only", GetLanguageText(102), ""},
        {"empty value", GetLanguageText(103), ""},
        {"UTF-8 value", GetLanguageText(104), "中文 文本"},
        {"OPTION key", GetLanguageText(60024, "OPTION"), "Option OK"},
        {"MSG numeric key", GetLanguageText("9001", "MSG"), "Save?"},
        {"MSG code key", GetLanguageText("900C", "MSG"), "Five digits"},
        {"missing key in OTHER", GetLanguageText(99999), ""},
        {"missing key in OPTION", GetLanguageText(60025, "OPTION"), ""},
        {"missing key in MSG", GetLanguageText("900D", "MSG"), ""},
        {"key of another section", GetLanguageText(60024), ""},
        {"missing section", GetLanguageText(90000, "NONE"), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

// Keys the file lacks are noted while a sink is set, inside an operation as well; a key held as "" is
// no absent key.
TEST_F(LanguageTest, KeysTheFileLacksAreNotedWhileASinkIsSet) {
    WriteLanguageFile("english.ini", "[OTHER]\n100=Text\n103=\n[MSG]\n900C=Five digits\n");
    std::set<AbsentLanguageKey> absent;
    NoteAbsentLanguageKeys(&absent);
    GetLanguageText(100);
    GetLanguageText(103);
    GetLanguageText(99999);
    GetLanguageText("900C", "MSG");
    GetLanguageText(100, "MSG");
    {
        LanguageTextScope scope;
        GetLanguageText(100);
        GetLanguageText(99998);
    }
    NoteAbsentLanguageKeys(nullptr);
    GetLanguageText(99997);
    EXPECT_EQ(absent, (std::set<AbsentLanguageKey>{{"MSG", "100"}, {"OTHER", "99998"}, {"OTHER", "99999"}}));
}

TEST_F(LanguageTest, MissingFileOrFolderGivesEmptyTexts) {
    EXPECT_EQ(GetLanguageText(90000), "");  // no language folder at all
    WriteLanguageFile("english.ini", "[OTHER]\n90000=OK\n");
    SetLanguage(2);
    EXPECT_EQ(GetLanguageText(90000), "");
    EXPECT_EQ(GetLanguageText("9001", "MSG"), "");
}

TEST_F(LanguageTest, SwitchingTheLanguageReadsTheNewFileAtTheNextLookup) {
    WriteLanguageFile("english.ini", "[OTHER]\n90001=Cancel\n");
    WriteLanguageFile("chinese.ini", "[OTHER]\n90001=取消\n");
    WriteLanguageFile("Tchinese.ini", "[OTHER]\n90001=取消 (TC)\n");
    struct Case {
        int16_t index;
        int16_t expectedIndex;
        const char* expectedPath;
        const char* expectedText;
    };
    const Case cases[] = {
        {2, 2, "language/chinese.ini", "取消"},   {3, 3, "language/Tchinese.ini", "取消 (TC)"},
        {1, 1, "language/english.ini", "Cancel"}, {3, 3, "language/Tchinese.ini", "取消 (TC)"},
        {0, 1, "language/english.ini", "Cancel"}, {4, 1, "language/english.ini", "Cancel"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.index);
        EXPECT_EQ(LangIndex, c.expectedIndex) << c.index;
        EXPECT_EQ(LangPath, c.expectedPath) << c.index;
        EXPECT_EQ(GetLanguageText(90001), c.expectedText) << c.index;
    }

    LangPath = "language/chinese.ini";  // set directly, as start-up does
    EXPECT_EQ(GetLanguageText(90001), "取消");
    LangPath = "/language/Tchinese.ini";  // still below the program folder
    EXPECT_EQ(GetLanguageText(90001), "取消 (TC)");
}

TEST_F(LanguageTest, AFileChangedOnDiskGivesTheNewValue) {
    WriteLanguageFile("english.ini", "[OTHER]\n90002=Close\n");
    EXPECT_EQ(GetLanguageText(90002), "Close");

    // Same size, written within the same instant: the file times alone cannot tell.
    WriteLanguageFile("english.ini", "[OTHER]\n90002=Shut!\n");
    EXPECT_EQ(GetLanguageText(90002), "Shut!");

    WriteLanguageFile("english.ini", "[OTHER]\n90002=Close the window\n90003=Help\n");
    EXPECT_EQ(GetLanguageText(90002), "Close the window");
    EXPECT_EQ(GetLanguageText(90003), "Help");

    fs::remove(dirs_.programDir().file("language/english.ini"));
    EXPECT_EQ(GetLanguageText(90003), "");

    WriteLanguageFile("english.ini", "[OTHER]\n90003=Help again\n");
    EXPECT_EQ(GetLanguageText(90003), "Help again");
}

// One operation reads one state of the file; the next operation sees what changed on disk between them.
TEST_F(LanguageTest, AnOperationReadsOneStateOfTheFileAndTheNextSeesTheChange) {
    WriteLanguageFile("english.ini", "[OTHER]\n90002=Close\n90003=Help\n");
    WriteLanguageFile("chinese.ini", "[OTHER]\n90002=关闭\n");
    {
        const LanguageTextScope operation;
        EXPECT_EQ(GetLanguageText(90002), "Close");
        WriteLanguageFile("english.ini", "[OTHER]\n90002=Shut!\n");
        {
            const LanguageTextScope inner;  // nested: still the same state
            EXPECT_EQ(GetLanguageText(90002), "Close");
        }
        EXPECT_EQ(GetLanguageText(90003), "Help");
        SetLanguage(2);  // a switch of language is followed at once
        EXPECT_EQ(GetLanguageText(90002), "关闭");
        SetLanguage(1);
        EXPECT_EQ(GetLanguageText(90002), "Shut!");
    }
    WriteLanguageFile("english.ini", "[OTHER]\n90002=Close it\n");
    {
        const LanguageTextScope next;
        EXPECT_EQ(GetLanguageText(90002), "Close it");
        EXPECT_EQ(GetLanguageText(90003), "");
    }
    fs::remove(dirs_.programDir().file("language/english.ini"));
    const LanguageTextScope last;
    EXPECT_EQ(GetLanguageText(90002), "");
}

// The shipped files, as they are in the source tree.

struct LanguageFileLayout {
    std::vector<std::string> sections;                     // in file order
    std::map<std::string, std::vector<std::string>> keys;  // in file order
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool KeyLess(const std::string& a, const std::string& b) {
    const auto numeric = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (numeric(a) && numeric(b)) return std::stoll(a) < std::stoll(b);
    return a < b;
}

// A deliberately strict reading: every line is blank, a comment, a header or key=value.
LanguageFileLayout ReadLayout(const fs::path& file, const std::string& content) {
    LanguageFileLayout layout;
    std::istringstream lines(content);
    std::string line;
    std::string section;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto where = file.filename().string() + ":" + std::to_string(number);
        EXPECT_EQ(line.find('\r'), std::string::npos) << where << " has a CR";
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            EXPECT_EQ(line.back(), ']') << where;
            section = line.substr(1, line.size() - 2);
            EXPECT_EQ(std::count(layout.sections.begin(), layout.sections.end(), section), 0) << where;
            layout.sections.push_back(section);
            continue;
        }
        const auto equals = line.find('=');
        EXPECT_NE(equals, std::string::npos) << where << ": " << line;
        EXPECT_FALSE(section.empty()) << where << ": key before any section";
        if (equals == std::string::npos || section.empty()) continue;
        const auto key = line.substr(0, equals);
        auto& keys = layout.keys[section];
        EXPECT_TRUE(keys.empty() || KeyLess(keys.back(), key)) << where << ": key " << key << " out of order";
        keys.push_back(key);
    }
    return layout;
}

// A mark is % and a digit 1-9; any other % stays, a mark with no value goes, and a value is never
// read for marks itself.
TEST(FillText, FillsEachMarkWithItsValueAndKeepsTheRest) {
    const struct {
        std::string_view text;
        std::string expected;
    } cases[] = {
        {"no marks", "no marks"},
        {"%1 and %2", "a and b%1"},
        {"%2%1%2", "b%1ab%1"},
        {"100% sure, %3 left", "100% sure,  left"},
        {"%%1%", "%a%"},
        {"%0 %x %", "%0 %x %"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FillText(c.text, {"a", "b%1"}), c.expected) << c.text;
}

TEST(ShippedLanguageFiles, HoldTheSameSectionsAndKeysWithNoEmptyText) {
    const fs::path folder = SourceDir() / "data" / "language";
    const char* names[] = {"english.ini", "chinese.ini", "Tchinese.ini"};

    std::vector<LanguageFileLayout> layouts;
    for (const char* name : names) {
        const auto file = folder / name;
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const auto content = ReadFile(file);
        EXPECT_EQ(Utf8ToUtf16(content).find(u'\uFFFD'), std::u16string::npos) << name << " is not UTF-8";
        layouts.push_back(ReadLayout(file, content));

        const auto profile = ProfileFile::Parse(content);
        for (const auto& [section, keys] : layouts.back().keys) {
            for (const auto& key : keys) {
                // Blanks alone read as "" once the lookup drops the leading ones.
                const auto value = profile.Get(section, key).value_or("");
                EXPECT_NE(value.find_first_not_of(' '), std::string_view::npos)
                    << name << " [" << section << "] " << key;
            }
        }
        EXPECT_GT(std::atoi(std::string(profile.Get("OTHER", "21").value_or("")).c_str()), 0) << name << " font size";
    }

    const std::vector<std::string> sections = {"OTHER", "OPTION", "MSG"};
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        EXPECT_EQ(layouts[i].sections, sections) << names[i];
        EXPECT_EQ(layouts[i].keys, layouts[0].keys) << names[i] << " differs from " << names[0];
    }
}

}  // namespace
