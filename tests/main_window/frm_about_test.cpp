#include "main_window/frm_about.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/language.h"
#include "core/program_state.h"
#include "core/ui/missing_keys.h"
#include "core/ui/program_version.h"
#include "main_window/main_window_fixture.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

class FrmAboutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApp();
        namespace fs = std::filesystem;
        const fs::path target = dirs_.programDir().path() / "language";
        fs::create_directories(target);
        for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
            fs::copy_file(SourceDir() / "data" / "language" / file, target / file);
        }
        SetLanguage(1);
        commLogOn_ = CommLogOn;
    }
    void TearDown() override {
        StopRecordingMissingKeys();
        CommLogOn = commLogOn_;
        SetLanguage(1);
    }

    template <typename T>
    static T* Child(const frmAbout& dialog, const char* name) {
        auto* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    ScopedConfigDirs dirs_;
    bool commLogOn_ = false;
};

TEST(VersionLine, WritesMinorAndRevisionDirectlyAfterEachOther) {
    EXPECT_EQ(VersionLine("Version", {1, 0, 0}), "Version 1.00");
    EXPECT_EQ(VersionLine("Version", {2, 1, 3}), "Version 2.13");
    EXPECT_EQ(VersionLine("Version", {1, 10, 2}), "Version 1.102");
    EXPECT_EQ(VersionLine("", {1, 0, 0}), " 1.00");
}

TEST_F(FrmAboutTest, ShowsTitleVersionTextsIconAndOkOnly) {
    StartRecordingMissingKeys();
    frmAbout dialog;
    EXPECT_TRUE(MissingKeys().empty());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(dialog.windowTitle(), UiText(50522));
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(Child<QLabel>(dialog, "lblTitle")->text(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(Child<QLabel>(dialog, "lblVersion")->text(),
              QString::fromStdString(VersionLine("Version", ProgramVersion())));
    EXPECT_EQ(Child<QLabel>(dialog, "lblDescription")->text(), UiText(2101));
    EXPECT_EQ(Child<QLabel>(dialog, "lblDisclaimer")->text(), UiText(2100));
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdOK")->text(), UiText(101));
    EXPECT_FALSE(Child<QLabel>(dialog, "picIcon")->pixmap().isNull());

    const std::vector<const char*> shown = {"picIcon",        "lblTitle",      "lblVersion",
                                            "lblDescription", "lblDisclaimer", "cmdOK"};
    for (const char* name : shown) {
        auto* widget = dialog.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
    }
    for (const char* name : {"Check1", "Command1", "cmdSysInfo"}) {
        auto* widget = dialog.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_FALSE(widget->isVisible()) << name;
    }
    EXPECT_FALSE(Child<QCheckBox>(dialog, "Check1")->isChecked());
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdSysInfo")->text(), UiText(1036));
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->objectName() != "picIcon") {
            EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        }
    }
}

TEST_F(FrmAboutTest, OkEnterAndEscapeSwitchTheLogOffAndTheTitleBarLeavesIt) {
    struct Case {
        const char* name;
        std::function<void(frmAbout&)> close;
        int result;
        bool commLogOn;
    };
    const std::vector<Case> cases = {
        {"OK", [](frmAbout& d) { QTest::mouseClick(Child<QPushButton>(d, "cmdOK"), Qt::LeftButton); },
         QDialog::Accepted, false},
        {"Enter", [](frmAbout& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted, false},
        {"Escape", [](frmAbout& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Accepted, false},
        {"title bar", [](frmAbout& d) { d.close(); }, QDialog::Rejected, true},
    };
    for (const auto& c : cases) {
        CommLogOn = true;
        frmAbout dialog;
        QTimer::singleShot(0, &dialog, [&] {
            c.close(dialog);
            // A way of closing that failed ends the dialog here instead of hanging the test.
            if (dialog.isVisible()) dialog.done(-1);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
        EXPECT_EQ(CommLogOn, c.commLogOn) << c.name;
    }
}

TEST_F(FrmAboutTest, TranslatesFromTheCurrentLanguage) {
    SetLanguage(2);
    frmAbout dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("关于"));
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdOK")->text(), QString::fromUtf8("确定"));
    EXPECT_TRUE(Child<QLabel>(dialog, "lblVersion")->text().startsWith(QString::fromUtf8("版本 ")));
}

}  // namespace
