#include "core/ui/form_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/ui_test_support.h"
#include "support/temp_dir.h"

namespace {

TEST(LanguageKey, IsANumberOrATextThatIsWhollyANumber) {
    struct Case {
        QVariant value;
        std::optional<int32_t> key;
    };
    const std::vector<Case> cases = {
        {QVariant(), std::nullopt},
        {QVariant(1032), 1032},
        {QVariant(1032.0), 1032},
        {QVariant("1032"), 1032},
        {QVariant(" 1032 "), 1032},
        {QVariant(""), std::nullopt},
        {QVariant("   "), std::nullopt},
        {QVariant("File"), std::nullopt},
        {QVariant("12abc"), std::nullopt},
        {QVariant("12.5"), 12},  // half to even
        {QVariant("13.5"), 14},
        {QVariant("-3"), -3},
        {QVariant("99999999999"), std::nullopt},
        {QVariant("."), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageKey(c.value), c.key) << c.value.toString().toStdString();
}

TEST(LeadingNumber, IsTheNumberATextStartsWith) {
    struct Case {
        QVariant value;
        int32_t number;
    };
    const std::vector<Case> cases = {
        {QVariant(), 0},        {QVariant(40), 40},      {QVariant("1033"), 1033}, {QVariant("12abc"), 12},
        {QVariant("  7 x"), 7}, {QVariant("abc"), 0},    {QVariant(""), 0},        {QVariant("-5"), -5},
        {QVariant("2.5"), 2},   {QVariant("5-Tone"), 5}, {QVariant("x12"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.value), c.number) << c.value.toString().toStdString();
}

TEST(FontPointSize, IsAWholeNumberAboveZeroThatFitsSixteenBits) {
    struct Case {
        const char* text;
        std::optional<int> size;
    };
    const std::vector<Case> cases = {
        {"9", 9},
        {" 12 ", 12},
        {"9.5", 10},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"0", std::nullopt},
        {"-9", std::nullopt},
        {"70000", std::nullopt},
        {"9pt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FontPointSize(c.text), c.size) << c.text;
}

// Two language files whose texts name their language, so a second translation shows which file it read.
class FormLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetLanguage(1);
        Write("english.ini", "Sans Serif", "11", "en");
        Write("chinese.ini", "Serif", "14", "zh");
    }
    void TearDown() override {
        StopRecordingMissingKeys();
        SetLanguage(1);
    }

    void Write(const char* file, const char* font, const char* size, const char* tag) const {
        std::string content = "[OTHER]\n20=" + std::string(font) + "\n21=" + size + "\n";
        for (int key : {1000, 1032, 1033, 1034, 1035, 1500, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508}) {
            content += std::to_string(key) + "=" + tag + " " + std::to_string(key) + "\n";
        }
        // A translated tool tip that starts with a number.
        content += "1509=5-Tone " + std::string(tag) + "\n";
        content += std::string("90000=") + tag + " OK\n90001=" + tag + " Cancel\n90002=" + tag +
                   " Close\n90003=" + tag + " Help\n";
        dirs_.programDir().write("language/" + std::string(file), content);
    }

    ScopedConfigDirs dirs_;
};

TEST_F(FormLanguageTest, TranslatesEveryKindOfControlAndAgainAfterALanguageSwitch) {
    QMainWindow form;
    form.setProperty(kTagProperty, 1000);
    QMenu* menu = form.menuBar()->addMenu("1032");
    QAction* byCaption = menu->addAction("1033");
    QAction* byTag = menu->addAction("designed");
    byTag->setProperty(kTagProperty, "1034");
    QMenu* taggedMenu = form.menuBar()->addMenu("Tools");
    taggedMenu->setProperty(kTagProperty, 1035);
    QAction* plain = menu->addAction("Up");
    QToolBar* toolBar = form.addToolBar("bar");
    QAction* tool = toolBar->addAction("New");
    tool->setToolTip("1504");
    QAction* fixedTip = toolBar->addAction("Up");
    fixedTip->setToolTip("Up");

    auto* central = new QWidget(&form);
    auto* layout = new QVBoxLayout(central);
    auto* label = new QLabel("designed", central);
    label->setProperty(kTagProperty, 1500);
    auto* emptyTag = new QLabel("kept", central);
    emptyTag->setProperty(kTagProperty, "");
    auto* noTag = new QLabel("kept too", central);
    auto* button = new QPushButton("designed", central);
    button->setProperty(kTagProperty, "1501");
    auto* group = new QGroupBox("designed", central);
    group->setProperty(kTagProperty, 1502);
    auto* check = new QCheckBox("designed", central);
    check->setProperty(kTagProperty, "1503 leading");
    auto* edit = new QLineEdit(central);
    edit->setToolTip("1505");
    auto* numberTip = new QLineEdit(central);
    numberTip->setToolTip("1509");
    auto* tabs = new QTabWidget(central);
    tabs->addTab(new QWidget, "tab");
    tabs->tabBar()->setTabData(0, 1506);
    tabs->setTabToolTip(0, "1507");
    tabs->addTab(new QWidget, "fixed");
    for (QWidget* w : std::vector<QWidget*>{label, emptyTag, noTag, button, group, check, edit, numberTip, tabs}) {
        layout->addWidget(w);
    }
    form.setCentralWidget(central);

    const auto check_texts = [&](const QString& t) {
        const auto x = [&](int key) { return t + " " + QString::number(key); };
        EXPECT_EQ(form.windowTitle(), x(1000));
        EXPECT_EQ(menu->title(), x(1032));
        EXPECT_EQ(byCaption->text(), x(1033));
        EXPECT_EQ(byTag->text(), x(1034));
        EXPECT_EQ(taggedMenu->title(), x(1035));
        EXPECT_EQ(plain->text(), "Up");
        EXPECT_EQ(tool->toolTip(), x(1504));
        EXPECT_EQ(fixedTip->toolTip(), "Up");
        EXPECT_EQ(label->text(), x(1500));
        EXPECT_EQ(emptyTag->text(), "kept");
        EXPECT_EQ(noTag->text(), "kept too");
        EXPECT_EQ(button->text(), x(1501));
        EXPECT_EQ(group->title(), x(1502));
        EXPECT_EQ(check->text(), x(1503));
        EXPECT_EQ(edit->toolTip(), x(1505));
        EXPECT_EQ(numberTip->toolTip(), "5-Tone " + t);
        EXPECT_EQ(tabs->tabText(0), x(1506));
        EXPECT_EQ(tabs->tabToolTip(0), x(1507));
        EXPECT_EQ(tabs->tabText(1), "fixed");
    };

    LoadFormLanguage(&form);
    check_texts("en");
    // The menu designed with its key as caption keeps the key for later translations.
    EXPECT_EQ(LanguageKey(menu->menuAction()->property(kTagProperty)), 1032);
    EXPECT_EQ(LanguageKey(byCaption->property(kTagProperty)), 1033);

    SetLanguage(2);
    LoadFormLanguage(&form);
    check_texts("zh");
}

TEST_F(FormLanguageTest, TakesTheFontNameAndSizeFromTextsTwentyAndTwentyOne) {
    QWidget form;
    auto* label = new QLabel("x", &form);
    LoadFormLanguage(&form);
    EXPECT_EQ(form.font().family(), "Sans Serif");
    EXPECT_EQ(form.font().pointSize(), 11);
    EXPECT_EQ(label->font().pointSize(), 11);

    // An empty or non-numeric size leaves the size; an empty name leaves the name.
    for (const char* size : {"", "large"}) {
        dirs_.programDir().write("language/english.ini", "[OTHER]\n20=Serif\n21=" + std::string(size) + "\n");
        LoadFormLanguage(&form);
        EXPECT_EQ(form.font().family(), "Serif") << size;
        EXPECT_EQ(form.font().pointSize(), 11) << size;
    }
    dirs_.programDir().write("language/english.ini", "[OTHER]\n21=13\n");
    LoadFormLanguage(&form);
    EXPECT_EQ(form.font().family(), "Serif");
    EXPECT_EQ(form.font().pointSize(), 13);
}

TEST_F(FormLanguageTest, AMissingTextShowsEmptyAndIsRecorded) {
    QWidget form;
    form.setWindowTitle("designed");
    auto* label = new QLabel("designed", &form);
    label->setProperty(kTagProperty, 4242);
    auto* button = new QPushButton("designed", &form);
    button->setProperty(kTagProperty, 1501);
    StartRecordingMissingKeys();
    LoadFormLanguage(&form);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(button->text(), "en 1501");
    EXPECT_EQ(form.windowTitle(), "designed");
    EXPECT_EQ(MissingKeys(), std::vector<int32_t>{4242});

    StopRecordingMissingKeys();
    LookUpUiText(4343);
    EXPECT_EQ(MissingKeys(), std::vector<int32_t>{4242});
    StartRecordingMissingKeys();
    EXPECT_TRUE(MissingKeys().empty());
}

TEST_F(FormLanguageTest, LeavesOtherWindowsTheFormOwns) {
    QWidget form;
    auto* dialog = new QDialog(&form);
    auto* inner = new QLabel("designed", dialog);
    inner->setProperty(kTagProperty, 1500);
    dialog->setProperty(kTagProperty, 1000);
    LoadFormLanguage(&form);
    EXPECT_EQ(inner->text(), "designed");
    EXPECT_EQ(dialog->windowTitle(), "");
}

TEST_F(FormLanguageTest, StandardButtonCaptionsAreFoundByName) {
    QWidget form;
    auto* ok = new QPushButton(&form);
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton(&form);
    cancel->setObjectName("CommandCancel");
    EXPECT_TRUE(SetOKCancelCaption(&form));
    EXPECT_EQ(ok->text(), "en OK");
    EXPECT_EQ(cancel->text(), "en Cancel");
    // Without the close and help buttons the setters say so and change nothing else.
    EXPECT_FALSE(SetCloseHelpCaption(&form));

    auto* close = new QPushButton(&form);
    close->setObjectName("CommandClose");
    EXPECT_FALSE(SetCloseHelpCaption(&form));
    EXPECT_EQ(close->text(), "en Close");
    auto* help = new QPushButton(&form);
    help->setObjectName("CommandHelp");
    EXPECT_TRUE(SetCloseHelpCaption(&form));
    EXPECT_EQ(help->text(), "en Help");

    QWidget lone;
    auto* loneOk = new QPushButton(&lone);
    loneOk->setObjectName("CommandOK");
    EXPECT_FALSE(SetOKCancelCaption(&lone));
    EXPECT_EQ(loneOk->text(), "en OK");
}

}  // namespace
