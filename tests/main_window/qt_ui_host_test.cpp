// The program's UiHost: message and input boxes as Qt dialogs, and notifications to the main window.

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "codeplug_file/rdt_file.h"
#include "core/language.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"
#include "main_window/small_codeplug.h"
#include "support/qt_wait.h"

namespace {

class QtUiHostTest : public MainWindowTest {
  protected:
    // Runs `act` on the modal box once it is open; queued before the box opens.
    template <class Box>
    void WhenOpen(std::function<void(Box*)> act) {
        QTimer::singleShot(0, [act] {
            WAIT_TRUE(qobject_cast<Box*>(QApplication::activeModalWidget()) != nullptr);
            act(qobject_cast<Box*>(QApplication::activeModalWidget()));
        });
    }

    QtUiHost host;
};

TEST_F(QtUiHostTest, MessageBoxesShowTheirButtonsAndIconAndGiveTheButtonClicked) {
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::StandardButton click;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon qtIcon;
        MsgAnswer answer;
    };
    using B = QMessageBox;
    const Case cases[] = {
        {MsgButtons::Ok, MsgIcon::None, B::Ok, B::Ok, B::NoIcon, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgIcon::Question, B::Ok, B::Ok | B::Cancel, B::Question, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgIcon::Exclamation, B::Cancel, B::Ok | B::Cancel, B::Warning, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgIcon::Information, B::No, B::Yes | B::No, B::Information, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgIcon::Exclamation, B::Yes, B::Yes | B::No | B::Cancel, B::Warning, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, MsgIcon::Critical, B::No, B::Yes | B::No | B::Cancel, B::Critical, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgIcon::None, B::Cancel, B::Yes | B::No | B::Cancel, B::NoIcon, MsgAnswer::Cancel},
        {MsgButtons::RetryCancel, MsgIcon::Critical, B::Retry, B::Retry | B::Cancel, B::Critical, MsgAnswer::Retry},
    };
    for (const auto& c : cases) {
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QString title;
        QAbstractButton* defaultButton = nullptr;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            shown = box->standardButtons();
            icon = box->icon();
            text = box->text();
            title = box->windowTitle();
            defaultButton = box->defaultButton();
            box->button(c.click)->click();
        });
        EXPECT_EQ(host.ShowMessage("Save the data?", c.buttons, c.icon, "Question"), c.answer);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(icon, c.qtIcon);
        EXPECT_EQ(text, "Save the data?");
        EXPECT_EQ(title, "Question");
        EXPECT_NE(defaultButton, nullptr);
    }
}

// Yes and No with No the default: Enter, or closing the box, answers No.
TEST_F(QtUiHostTest, AQuestionWithNoAsItsDefaultButtonGivesNoOnEnter) {
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* no = nullptr;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        defaultButton = box->defaultButton();
        no = box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(host.ShowMessage("Rename?", MsgButtons::YesNoDefaultNo, MsgIcon::Question), MsgAnswer::No);
    EXPECT_NE(no, nullptr);
    EXPECT_EQ(defaultButton, no);
    EXPECT_EQ(CautiousAnswer(MsgButtons::YesNoDefaultNo), MsgAnswer::No);
}

TEST_F(QtUiHostTest, AnswerButtonsSpeakTheCurrentLanguage) {
    struct Case {
        int16_t language;
        MsgButtons buttons;
        QStringList captions;
    };
    const Case cases[] = {
        {1, MsgButtons::YesNoCancel, {"Yes", "No", "Cancel"}},
        {1, MsgButtons::RetryCancel, {"Retry", "Cancel"}},
        {2, MsgButtons::YesNoCancel, {"是", "否", "取消"}},
        {2, MsgButtons::OkCancel, {"确定", "取消"}},
        {2, MsgButtons::RetryCancel, {"重试", "取消"}},
        {3, MsgButtons::Ok, {"確定"}},
        {3, MsgButtons::RetryCancel, {"重試", "取消"}},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        QStringList captions;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) captions << button->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        host.ShowMessage("Text", c.buttons);
        captions.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(captions, expected) << c.language;
    }
    SetLanguage(1);
}

// Start-up tells a missing language file in a box whose buttons have no language text to show.
TEST_F(QtUiHostTest, AnswerButtonsWithoutALanguageFileKeepQtsCaptions) {
    LangPath = "language/missing.ini";
    QStringList captions;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) captions << button->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    host.ShowMessage("Text", MsgButtons::YesNo);
    SetLanguage(1);
    ASSERT_EQ(captions.size(), 2);
    for (const QString& caption : captions) EXPECT_FALSE(caption.isEmpty());
}

TEST_F(QtUiHostTest, EscapeGivesTheHarmlessAnswer) {
    const std::pair<MsgButtons, MsgAnswer> cases[] = {{MsgButtons::Ok, MsgAnswer::Ok},
                                                      {MsgButtons::OkCancel, MsgAnswer::Cancel},
                                                      {MsgButtons::YesNo, MsgAnswer::No},
                                                      {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
                                                      {MsgButtons::RetryCancel, MsgAnswer::Cancel}};
    for (const auto& [buttons, answer] : cases) {
        WhenOpen<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(host.ShowMessage("Text", buttons), answer);
    }
}

TEST_F(QtUiHostTest, BoxesBelongToTheMainWindowAndTakeTheProgramTitleWhenNoneIsGiven) {
    QApplication::setApplicationName("VR70M");
    Open();
    QWidget* owner = nullptr;
    QString title;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        owner = box->parentWidget();
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    host.ShowMessage("Done");
    EXPECT_EQ(owner, window.get());
    EXPECT_EQ(title, "VR70M");
}

TEST_F(QtUiHostTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
    QString prompt;
    QString initial;
    WhenOpen<QInputDialog>([&](QInputDialog* dialog) {
        prompt = dialog->labelText();
        initial = dialog->textValue();
        dialog->setTextValue("12345678");
        dialog->accept();
    });
    EXPECT_EQ(host.AskInput("Password", "Radio", "0000"), std::optional<std::string>("12345678"));
    EXPECT_EQ(prompt, "Password");
    EXPECT_EQ(initial, "0000");

    WhenOpen<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(host.AskInput("Password"), std::nullopt);
}

TEST_F(QtUiHostTest, NotificationsRefillTheGridsOrTheCaption) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    CurrentCodeplug.ContactList[1].Name = "Carol";
    CurFileName = "other.rdt";

    host.Notify(UiEvent::TitleChanged);
    EXPECT_EQ(window->windowTitle(), Q(MainWindowTitle()));
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");

    host.RefreshGrid(ListKind::Channel);
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Alice");
    host.RefreshGrid(ListKind::Contact);
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Carol");

    CurrentCodeplug.ZoneList[0].ZoneName = "Harbour";
    CurFileName = "third.rdt";
    host.Notify(UiEvent::CodeplugReplaced);
    EXPECT_EQ(Cell(ListKind::Zone, 1, 3), "Harbour");
    EXPECT_TRUE(window->windowTitle().endsWith(":third.rdt]"));
}

TEST_F(QtUiHostTest, ARowRefreshRedrawsThatRowOnly) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    CurrentCodeplug.ContactList[0].Name = "One";
    CurrentCodeplug.ContactList[1].Name = "Two";
    host.RefreshGridRow(ListKind::Contact, 2);
    EXPECT_EQ(Cell(ListKind::Contact, 2, 3), "Two");
    EXPECT_NE(Cell(ListKind::Contact, 1, 3), "One");
}

TEST_F(QtUiHostTest, WithoutAMainWindowNotificationsDoNothing) {
    host.Notify(UiEvent::CodeplugReplaced);
    host.Notify(UiEvent::TitleChanged);
    host.RefreshGrid(ListKind::Zone);
    host.RefreshGridRow(ListKind::Zone, 1);
    EXPECT_EQ(frmMain::Instance(), nullptr);
}

TEST_F(QtUiHostTest, StartUpWindowsOpenWhenRegistered) {
    std::vector<UiWindow> opened;
    host.ShowWindow(UiWindow::AccessoryOptions);
    SetStartupWindow(UiWindow::AccessoryOptions, [&opened](QWidget*) { opened.push_back(UiWindow::AccessoryOptions); });
    host.ShowWindow(UiWindow::DuplicateNameOption);
    host.ShowWindow(UiWindow::AccessoryOptions);
    EXPECT_EQ(opened, std::vector<UiWindow>{UiWindow::AccessoryOptions});
}

TEST_F(QtUiHostTest, ProcessEventsLetsQueuedWorkRun) {
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    host.ProcessEvents();
    EXPECT_TRUE(ran);
}

}  // namespace
