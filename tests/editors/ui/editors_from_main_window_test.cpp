// The editors as the user reaches them: a tree node shows the grid, a double-click or Enter on row n
// opens record n, OK or Next saves it and its grid row is redrawn.

#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>

#include "core/record_access.h"
#include "editors/channel_plan/ui/channel_plan_editors.h"
#include "editors/digital_lists/ui/digital_list_editors.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"
#include "main_window/qt_ui_host.h"

namespace {

class EditorsFromMainWindow : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetUiHost(&host);
        RegisterDigitalListEditors();
        RegisterChannelPlanEditors();
    }

    // Opens row `row` of the grid by a double-click, or by Enter on the current row.
    void OpenRow(ListKind kind, int row, bool enter) {
        MainGridView* grid = Grid(kind);
        grid->SetCurrentRow(row);
        if (enter) {
            QTest::keyClick(grid, Qt::Key_Return);
            return;
        }
        const QPoint centre = grid->visualRect(grid->model()->index(row - 1, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    static void Replace(QDialog* dialog, const char* box, const QString& text) {
        auto* edit = dialog->findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box;
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    QtUiHost host;
};

TEST_F(EditorsFromMainWindow, EachGridOpensItsEditorOnTheRowAndOkRedrawsIt) {
    const struct {
        const char* node;
        ListKind kind;
        const char* editor;
        const char* box;
        const char* typed[2];  // by double-click, by Enter
        int column;
        const char* shown[2];
    } cases[] = {
        {"N1", ListKind::RadioId, "Frm_X_Person", "Text1_0", {"4321", "4322"}, 1, {"4321", "4322"}},
        {"N16", ListKind::EncryptCode, "Frm_X_EMG_Code", "Text1_0", {"be", "0"}, 1, {"00BE", "0001"}},
        {"N30", ListKind::AesKey, "Frm_X_EMG_Code1", "txtText1_0", {"c0ffee", "1"}, 2, {"C0FFEE", "1"}},
    };
    Open();
    for (const auto& c : cases) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(c.node) + (enter ? " enter" : " double-click"));
            const int row = enter ? 5 : 3;
            Click(c.node);
            ASSERT_EQ(CurListKind, c.kind);
            QString caption;
            WhenModalOpens([&](QDialog* dialog) {
                EXPECT_EQ(dialog->objectName(), c.editor);
                caption = dialog->windowTitle();
                Replace(dialog, c.box, c.typed[enter]);
                dialog->findChild<QPushButton*>("CommandOK")->click();
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
            });
            OpenRow(c.kind, row, enter);
            EXPECT_TRUE(caption.endsWith(QString("---%1").arg(row))) << caption.toStdString();
            EXPECT_EQ(Cell(c.kind, row, c.column).trimmed(), c.shown[enter]);
        }
    }
}

TEST_F(EditorsFromMainWindow, NextRedrawsTheRowItLeaves) {
    Open();
    Click("N16");
    WhenModalOpens([&](QDialog* dialog) {
        Replace(dialog, "Text1_0", "11");
        dialog->findChild<QPushButton*>("Command_Next")->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Cell(ListKind::EncryptCode, 2, 1), "0011");  // redrawn before the dialog closes
        Replace(dialog, "Text1_0", "22");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    OpenRow(ListKind::EncryptCode, 2, false);
    EXPECT_EQ(CurListRow[16], 3);
    EXPECT_EQ(Cell(ListKind::EncryptCode, 3, 1), "0022");
    EXPECT_EQ(CurrentCodeplug.EncryptCodeList[1].Code_N, 0x11);
}

TEST_F(EditorsFromMainWindow, DeletingARadioIdMovesItsChannels) {
    CurrentCodeplug.RadioIdList[0].Valid = 1;
    CurrentCodeplug.RadioIdList[0].Code = 100;
    CurrentCodeplug.RadioIdList[0].Name = "First";
    CurrentCodeplug.RadioIdList[1].Valid = 1;
    CurrentCodeplug.RadioIdList[1].Code = 200;
    CurrentCodeplug.RadioIdList[1].Name = "Second";
    for (auto& channel : CurrentCodeplug.ChannelList) {
        if (IsPresent(channel)) channel.Own_ID = 1;
    }
    Open();
    Click("N1");
    WhenModalOpens([&](QDialog* dialog) {
        Replace(dialog, "Text1_0", "");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    OpenRow(ListKind::RadioId, 2, false);
    EXPECT_FALSE(IsPresent(CurrentCodeplug.RadioIdList[1]));
    EXPECT_EQ(Cell(ListKind::RadioId, 2, 1), "");
    for (const auto& channel : CurrentCodeplug.ChannelList) {
        if (IsPresent(channel)) {
            EXPECT_EQ(channel.Own_ID, 0);
        }
    }
}

TEST_F(EditorsFromMainWindow, TheGroupListGridOpensItsEditorAndTheOneTouchNodeItsPage) {
    CurrentCodeplug.ContactList[1].Valid = 1;
    CurrentCodeplug.ContactList[1].Call_Type = 1;
    CurrentCodeplug.ContactList[1].Name = "Team";
    Open();
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "enter" : "double-click");
        const int row = enter ? 4 : 2;
        Click("N15");
        ASSERT_EQ(CurListKind, ListKind::GroupCall);
        WhenModalOpens([&](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "Frm_X_GCall");
            EXPECT_EQ(dialog->windowTitle(), QString("Group List---%1").arg(row));
            auto* available = dialog->findChild<QTreeWidget*>("ListView1_0");
            ASSERT_NE(available, nullptr);
            available->setCurrentItem(available->topLevelItem(0));
            dialog->findChild<QPushButton*>("CommandIn")->click();
            Replace(dialog, "Text1", enter ? "Evening" : "Morning");
            dialog->findChild<QPushButton*>("CommandOK")->click();
        });
        OpenRow(ListKind::GroupCall, row, enter);
        EXPECT_EQ(Cell(ListKind::GroupCall, row, 1), enter ? "Evening" : "Morning");
        EXPECT_EQ(Cell(ListKind::GroupCall, row, 2).trimmed(), "1");
    }

    // Node 26 opens the one-touch page; its OK writes the working copy back.
    CurrentCodeplug.RadioSet.OneKey.OneKeyList[2].Kind = 1;
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "Frm_OneKey");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    Click("N26");
    EXPECT_EQ(CurrentCodeplug.RadioSet.OneKey.OneKeyList[2].Kind, 0);
}

TEST_F(EditorsFromMainWindow, TheRepeaterOffsetEditorIsRegisteredForItsKind) {
    CurrentCodeplug.RepeaterOffsetList[9] = 0.6;
    CurListKind = ListKind::RepeaterOffset;
    CurListRow[18] = 10;
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "Frm_X_AutoRepFreq");
        Replace(dialog, "Text1_0", "7.6");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    EXPECT_TRUE(OpenGridEditor(ListKind::RepeaterOffset, nullptr));
    EXPECT_EQ(CurrentCodeplug.RepeaterOffsetList[9], 7.6);

    // A row outside the list opens nothing.
    CurListRow[18] = 251;
    EXPECT_TRUE(OpenGridEditor(ListKind::RepeaterOffset, nullptr));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
