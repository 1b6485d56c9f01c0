#include "link/ui/frm_show_log.h"

#include <gtest/gtest.h>

#include <string>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "link/comm_log.h"
#include "link/ui/modal_driver.h"

namespace {

class FrmShowLogTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearLog(); }
    void TearDown() override { ClearLog(); }

    static void Fill(int lines) {
        for (int i = 0; i < lines; ++i) AddLogText("line " + std::to_string(i));
    }
    static QString Row(int i) {
        return QString::number(i) + "--" + QString::fromStdString(std::string(CommLogLine(i)));
    }
};

QComboBox* Combo1(const QWidget& window) { return window.findChild<QComboBox*>("Combo1"); }
QListWidget* List1(const QWidget& window) { return window.findChild<QListWidget*>("List1"); }

TEST_F(FrmShowLogTest, ShowsPagesOfAThousandLines) {
    Fill(2500);
    Frm_ShowLog window;
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("log 记录"));
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("每页1000条，页"));
    ASSERT_EQ(Combo1(window)->count(), 3);
    EXPECT_EQ(Combo1(window)->itemText(0), "0");
    EXPECT_EQ(Combo1(window)->itemText(2), "2");
    EXPECT_EQ(Combo1(window)->currentIndex(), 0);
    ASSERT_EQ(List1(window)->count(), 1000);
    EXPECT_EQ(List1(window)->item(0)->text(), Row(0));
    EXPECT_EQ(List1(window)->item(999)->text(), Row(999));

    Combo1(window)->setCurrentIndex(1);
    ASSERT_EQ(List1(window)->count(), 1000);
    EXPECT_EQ(List1(window)->item(500)->text(), Row(1500));
    EXPECT_TRUE(List1(window)->item(500)->text().startsWith("1500--line 1500:"));

    Combo1(window)->setCurrentIndex(2);
    ASSERT_EQ(List1(window)->count(), 500);
    EXPECT_EQ(List1(window)->item(499)->text(), Row(2499));
    Combo1(window)->setCurrentIndex(0);
    EXPECT_EQ(List1(window)->count(), 1000);
}

TEST_F(FrmShowLogTest, AFullPageIsFollowedByAnEmptyOneAndAnEmptyLogHasOnePage) {
    Fill(1000);
    Frm_ShowLog full;
    ASSERT_EQ(Combo1(full)->count(), 2);
    EXPECT_EQ(List1(full)->count(), 1000);
    Combo1(full)->setCurrentIndex(1);
    EXPECT_EQ(List1(full)->count(), 0);

    ClearLog();
    Frm_ShowLog empty;
    EXPECT_EQ(Combo1(empty)->count(), 1);
    EXPECT_EQ(List1(empty)->count(), 0);
}

TEST_F(FrmShowLogTest, OpensModally) {
    Fill(3);
    bool shown = false;
    WhenModalOpens([&](QDialog* dialog) {
        shown = true;
        EXPECT_EQ(dialog->objectName(), "Frm_ShowLog");
        EXPECT_EQ(dialog->findChild<QListWidget*>("List1")->count(), 3);
        dialog->accept();
    });
    ShowCommLogWindow(nullptr);
    EXPECT_TRUE(shown);
}

}  // namespace
