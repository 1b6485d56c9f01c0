// The dialogs the main window's menus open already: About, language, model and band.

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "main_window/main_window_fixture.h"
#include "support/qt_wait.h"

namespace {

using FrmMainDialogs = MainWindowTest;

// Runs `act` on the modal dialog named `name` once it is open; queued before it opens.
void WhenOpen(const QString& name, std::function<void(QDialog*)> act) {
    QTimer::singleShot(0, [name, act] {
        WAIT_TRUE(QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget()->objectName() == name);
        act(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    });
}

TEST_F(FrmMainDialogs, AboutEntryAndButtonOpenTheAboutBoxOwnedByTheWindow) {
    Open();
    for (const char* trigger : {"MnuHelpAbout", "TAbout"}) {
        QWidget* owner = nullptr;
        WhenOpen("frmAbout", [&owner](QDialog* dialog) {
            owner = dialog->parentWidget();
            dialog->reject();
        });
        window->Action(trigger)->trigger();
        EXPECT_EQ(owner, window.get()) << trigger;
    }
}

TEST_F(FrmMainDialogs, ModelEntryOpensTheModelDialog) {
    Open();
    bool opened = false;
    WhenOpen("FrmModel", [&opened](QDialog* dialog) {
        opened = true;
        dialog->findChild<QPushButton*>("CommandCancel")->click();
    });
    window->Action("MnuModelInfo")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(BandCode, 0);
}

TEST_F(FrmMainDialogs, LanguageChosenWithOkTranslatesTheWindowCancelLeavesIt) {
    Open();
    WhenOpen("FrmLanguage", [](QDialog* dialog) {
        dialog->findChild<QComboBox*>("Combo1")->setCurrentIndex(2);
        dialog->findChild<QPushButton*>("CommandCancel")->click();
    });
    window->Action("MnuSetLanguage")->trigger();
    EXPECT_EQ(LangIndex, 1);
    EXPECT_EQ(window->Action("mnuFile")->text(), "File");

    WhenOpen("FrmLanguage", [](QDialog* dialog) {
        dialog->findChild<QComboBox*>("Combo1")->setCurrentIndex(2);
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    window->Action("MnuSetLanguage")->trigger();
    EXPECT_EQ(LangIndex, 3);
    EXPECT_EQ(window->Action("mnuFile")->text(), "檔案");
    EXPECT_EQ(Node("N0")->text(0), "通道");
    EXPECT_EQ(Cell(ListKind::Channel, 0, 0), "序號");
}

}  // namespace
