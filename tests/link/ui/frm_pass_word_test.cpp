#include "link/ui/frm_pass_word.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/program_state.h"
#include "core/ui/ui_test_support.h"
#include "link/password.h"
#include "link/transfer_fixture.h"
#include "link/ui/frm_progress.h"
#include "link/ui/modal_driver.h"

namespace {

QLineEdit* Text1(const QWidget* dialog) { return dialog->findChild<QLineEdit*>("Text1"); }
void Click(const QWidget* dialog, const char* button) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

class FrmPassWordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyShippedLanguageFiles(dirs_);
        SetLanguage(1);
        TypedPassWord.clear();
        InstallPassWordDialog();
    }
    void TearDown() override {
        SetPassWordQuestion({});
        TypedPassWord.clear();
    }

    ScopedConfigDirs dirs_;
    ScriptedUiHost ui_;
};

TEST_F(FrmPassWordTest, ShowsTheTypedPassWordAndTakesFourCharactersTrimmed) {
    TypedPassWord = "zz";
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "FrmPassWord");
        EXPECT_EQ(dialog->windowTitle().toStdString(), GetLanguageText(3100));
        EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text().toStdString(), GetLanguageText(3101));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CommandOK")->text().toStdString(), GetLanguageText(90000));
        EXPECT_EQ(dialog->findChild<QPushButton*>("CommandCancel")->text().toStdString(), GetLanguageText(90001));
        EXPECT_EQ(Text1(dialog)->text(), "zz");
        EXPECT_EQ(Text1(dialog)->maxLength(), 4);

        Text1(dialog)->clear();
        QTest::keyClicks(Text1(dialog), "a1 23");
        EXPECT_EQ(Text1(dialog)->text(), "a1 2");
        Text1(dialog)->clear();
        QTest::keyClicks(Text1(dialog), "b7  x");
        Click(dialog, "CommandOK");
    });
    EXPECT_TRUE(ShowPassWordDialog());
    EXPECT_EQ(TypedPassWord, "b7");
    // The dialog asked, not the UI host.
    EXPECT_TRUE(ui_.prompts.empty());

    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(Text1(dialog)->text(), "b7");
        QTest::keyClicks(Text1(dialog), "99");
        Click(dialog, "CommandCancel");
    });
    EXPECT_FALSE(ShowPassWordDialog());
    EXPECT_EQ(TypedPassWord, "b7");

    // Closed from the title bar: as Cancel.
    WhenModalOpens([](QDialog* dialog) { dialog->close(); });
    EXPECT_FALSE(ShowPassWordDialog());
    EXPECT_EQ(TypedPassWord, "b7");
}

TEST_F(FrmPassWordTest, WithoutTheDialogTheUiHostAsksAgain) {
    SetPassWordQuestion({});
    ui_.QueueInput(std::string("cd34"));
    EXPECT_TRUE(ShowPassWordDialog());
    EXPECT_EQ(TypedPassWord, "cd34");
    ASSERT_EQ(ui_.prompts.size(), 1u);
}

class FrmPassWordTransferTest : public TransferFixture {
  protected:
    void SetUp() override {
        TransferFixture::SetUp();
        InstallPassWordDialog();
    }
    void TearDown() override {
        SetPassWordQuestion({});
        TransferFixture::TearDown();
    }
};

TEST_F(FrmPassWordTransferTest, ARefusedPassWordIsAskedOverTheProgressWindowDuringTheRead) {
    SetRadioPassWord("ab12");
    FrmProgress window;
    QWidget* owner = nullptr;
    // The question opens inside the progress window's tick; look for it until it is answered.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != "FrmPassWord") return;
        poll.stop();
        owner = dialog->parentWidget();
        QTest::keyClicks(Text1(dialog), "ab12");
        Click(dialog, "CommandOK");
    });
    poll.start();

    EXPECT_TRUE(StartProgramRead(window));

    EXPECT_FALSE(poll.isActive());
    EXPECT_EQ(owner, &window);
    EXPECT_EQ(TypedPassWord, "ab12");
    EXPECT_TRUE(ui_.inputTitles.empty());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2004)}));
    EXPECT_FALSE(window.isVisible());
    ExpectIdle();
}

}  // namespace
