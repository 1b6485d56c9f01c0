#include "link/ui/frm_time_check.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "core/language.h"
#include "core/ui/ui_test_support.h"
#include "link/ui/modal_driver.h"

namespace {

class FrmTimeCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyShippedLanguageFiles(dirs_);
        SetLanguage(1);
        PcTimeFlag = 0;
    }
    void TearDown() override { PcTimeFlag = 0; }

    ScopedConfigDirs dirs_;
};

QCheckBox* Check1(const QWidget* dialog) { return dialog->findChild<QCheckBox*>("Check1"); }

TEST_F(FrmTimeCheckTest, ShowsTheFlagAndOkStoresTheBox) {
    struct Case {
        int16_t before;
        bool toggle;
        int16_t after;
    };
    const Case cases[] = {{0, true, 1}, {1, false, 1}, {1, true, 0}, {0, false, 0}};
    TimeCheckDialog view;
    for (const auto& c : cases) {
        PcTimeFlag = c.before;
        WhenModalOpens([&](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "Frm_TimeCheck");
            EXPECT_EQ(Check1(dialog)->text().toStdString(), GetLanguageText(91002));
            EXPECT_EQ(Check1(dialog)->isChecked(), c.before != 0);
            EXPECT_EQ(dialog->findChild<QPushButton*>("CommandOK")->text().toStdString(), GetLanguageText(90000));
            EXPECT_EQ(dialog->findChild<QPushButton*>("CommandCancel"), nullptr);
            if (c.toggle) QTest::mouseClick(Check1(dialog), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        ShowTimeCheck(view);
        EXPECT_EQ(PcTimeFlag, c.after) << c.before << c.toggle;
    }
}

TEST_F(FrmTimeCheckTest, ClosingWithoutOkKeepsTheFlag) {
    TimeCheckDialog view;
    PcTimeFlag = 1;
    WhenModalOpens([](QDialog* dialog) {
        QTest::mouseClick(Check1(dialog), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ShowTimeCheck(view);
    EXPECT_EQ(PcTimeFlag, 1);
}

}  // namespace
