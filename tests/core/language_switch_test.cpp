#include "core/language_switch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/language.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class LanguageSwitchTest : public ::testing::Test {
  protected:
    LanguageSwitchTest() { WriteFiles(); }
    ~LanguageSwitchTest() override { SetLanguage(1); }

    void WriteFiles() {
        std::filesystem::remove_all(Folder());
        dirs_.programDir().write("language/english.ini",
                                 "[OTHER]\n1503=Language\n1505=\"%1\" in \"%2\" is missing. Staying.\n"
                                 "1506=\"%1\" in \"%2\" cannot be read. Staying.\n"
                                 "1507=\"%1\" in \"%2\" holds no texts. Staying.\n");
        dirs_.programDir().write("language/chinese.ini", "[OTHER]\n1503=语言\n1505=“%2”中的“%1”不存在。\n");
        dirs_.programDir().write("language/Tchinese.ini", "[OTHER]\n1503=語言\n");
    }

    fs::path Folder() const { return dirs_.programDir().file("language"); }

    ScopedConfigDirs dirs_;
};

TEST_F(LanguageSwitchTest, AFileThatGivesTextsIsTakenSilently) {
    ScriptedUiHost ui;
    SetLanguage(1);
    EXPECT_TRUE(SwitchLanguage(3));
    EXPECT_EQ(LangIndex, 3);
    EXPECT_EQ(LangPath, "language/Tchinese.ini");
    EXPECT_EQ(GetLanguageText(1503), "語言");
    EXPECT_TRUE(ui.messages.empty());
}

// The message names the file and its folder, in the language the program stays in; the language and
// its texts stay as they were.
TEST_F(LanguageSwitchTest, AFileThatGivesNoTextsIsRefusedWithItsNameAndFolder) {
    struct Case {
        const char* name;
        int16_t current;
        int16_t chosen;
        std::function<void()> arrange;
        std::string said;
    };
    const std::string folder = Folder().string();
    const Case cases[] = {
        {"missing, told in English", 1, 3, [&] { fs::remove(Folder() / "Tchinese.ini"); },
         "\"Tchinese.ini\" in \"" + folder + "\" is missing. Staying."},
        {"missing, told in Chinese", 2, 3, [&] { fs::remove(Folder() / "Tchinese.ini"); },
         "“" + folder + "”中的“Tchinese.ini”不存在。"},
        {"a folder in its place", 1, 2,
         [&] {
             fs::remove(Folder() / "chinese.ini");
             fs::create_directory(Folder() / "chinese.ini");
         },
         "\"chinese.ini\" in \"" + folder + "\" cannot be read. Staying."},
        {"no texts", 1, 3, [&] { dirs_.programDir().write("language/Tchinese.ini", "; emptied\n"); },
         "\"Tchinese.ini\" in \"" + folder + "\" holds no texts. Staying."},
        // The current file gone as well: the program's own words still say what is wrong.
        {"the current file gone too", 2, 3,
         [&] {
             fs::remove(Folder() / "Tchinese.ini");
             fs::remove(Folder() / "chinese.ini");
         },
         "The language file \"Tchinese.ini\" in the folder \"" + folder +
             "\" is missing. The program stays in the current language."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFiles();
        ASSERT_TRUE(SwitchLanguage(c.current));
        const std::string pathBefore = LangPath;
        c.arrange();
        ScriptedUiHost ui;

        EXPECT_FALSE(SwitchLanguage(c.chosen));

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.said);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(LangIndex, c.current);
        EXPECT_EQ(LangPath, pathBefore);
    }
}

}  // namespace
