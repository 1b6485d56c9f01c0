#include "core/ui/frm_language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/ui_test_support.h"
#include "support/scripted_ui_host.h"

namespace {

class FrmLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyShippedLanguageFiles(dirs_);
        SetLanguage(1);
    }
    void TearDown() override {
        StopRecordingMissingKeys();
        SetLanguage(1);
    }

    ScopedConfigDirs dirs_;
};

TEST_F(FrmLanguageTest, ShowsTheThreeLanguagesWithTheCurrentOneSelected) {
    StartRecordingMissingKeys();
    FrmLanguage dialog;
    EXPECT_TRUE(MissingKeys().empty());
    auto* combo = dialog.findChild<QComboBox*>("Combo1");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), UiText(1501));
    EXPECT_EQ(combo->itemText(1), UiText(1502));
    EXPECT_EQ(combo->itemText(2), UiText(1504));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), UiText(1503));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), UiText(1503));
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK")->text(), "OK");
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandCancel")->text(), "Cancel");

    SetLanguage(3);
    FrmLanguage traditional;
    EXPECT_EQ(traditional.findChild<QComboBox*>("Combo1")->currentIndex(), 2);
    EXPECT_EQ(traditional.findChild<QPushButton*>("CommandCancel")->text(), UiText(90001));
}

TEST_F(FrmLanguageTest, OkSwitchesTheLanguageAndCancelDoesNot) {
    struct Case {
        int pick;
        const char* button;
        int16_t langIndex;
        const char* langPath;
        int result;
    };
    const Case cases[] = {
        {1, "CommandOK", 2, "language/chinese.ini", QDialog::Accepted},
        {2, "CommandOK", 3, "language/Tchinese.ini", QDialog::Accepted},
        {0, "CommandOK", 1, "language/english.ini", QDialog::Accepted},
        {1, "CommandCancel", 1, "language/english.ini", QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SetLanguage(1);
        FrmLanguage dialog;
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(c.pick);
            QTest::mouseClick(dialog.findChild<QPushButton*>(c.button), Qt::LeftButton);
            // A button that failed to close ends the dialog here instead of hanging the test.
            if (dialog.isVisible()) dialog.done(-1);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.button << c.pick;
        EXPECT_EQ(LangIndex, c.langIndex) << c.button << c.pick;
        EXPECT_EQ(LangPath, c.langPath) << c.button << c.pick;
    }
}

// A language whose file is gone: the dialog names the file and its folder, closes as with Cancel, and
// the texts stay those of the current language.
TEST_F(FrmLanguageTest, OkOnALanguageWithoutItsFileSaysSoAndKeepsTheLanguage) {
    SetLanguage(2);
    const auto folder = dirs_.programDir().file("language");
    std::filesystem::remove(folder / "Tchinese.ini");
    ScriptedUiHost ui;
    FrmLanguage dialog;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(2);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        if (dialog.isVisible()) dialog.done(-1);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(QString::fromStdString(ui.messages[0].text),
              UiText(1505).replace("%1", "Tchinese.ini").replace("%2", QString::fromStdString(folder.string())));
    EXPECT_EQ(LangIndex, 2);
    EXPECT_EQ(UiText(1503), QString::fromUtf8("语言"));
}

TEST_F(FrmLanguageTest, TheNextLookupReadsTheChosenFile) {
    FrmLanguage dialog;
    dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    EXPECT_EQ(UiText(1503), QString::fromUtf8("语言"));
}

}  // namespace
