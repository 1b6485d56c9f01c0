// The group-call list, one-touch, address-book and message dialogs, shown without the main window.

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/record_access.h"
#include "editors/digital_lists/ui/frm_one_key.h"
#include "editors/digital_lists/ui/frm_x_cb.h"
#include "editors/digital_lists/ui/frm_x_gcall.h"
#include "editors/digital_lists/ui/frm_x_sms.h"
#include "editors/ui/member_pane.h"
#include "link/ui/modal_driver.h"
#include "support/scripted_ui_host.h"
#include "editors/ui/editor_dialog_fixture.h"
#include "support/sample_codeplug.h"

namespace {

class DigitalListDialogs : public EditorDialogTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ForEachStoredSlot(CurrentCodeplug.ContactList, [](DigiContactData& contact) { contact.Valid = 0; });
    }

    static void Contact(std::size_t index, int32_t code, int16_t type, const std::string& name) {
        PutContact(CurrentCodeplug, index, code, type, name);
    }

    static QStringList Names(const QTreeWidget* view) {
        QStringList names;
        for (int i = 0; i < view->topLevelItemCount(); ++i) names << view->topLevelItem(i)->text(0);
        return names;
    }

    static void Select(QTreeWidget* view, const QString& name) {
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            if (view->topLevelItem(i)->text(0) == name) {
                view->setCurrentItem(view->topLevelItem(i));
                return;
            }
        }
        ADD_FAILURE() << "no entry " << name.toStdString();
    }

    // Types characters the test keyboard has no keys for (QTest::keyClicks knows Latin-1 only).
    static void TypeText(QWidget* box, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
    }

    static QString Text(const QTableWidget* grid, int row, int column) { return grid->item(row - 1, column)->text(); }

    static void DoubleClick(QTableWidget* grid, int row, int column) {
        const QPoint centre = grid->visualItemRect(grid->item(row - 1, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    ScriptedUiHost host;
};

TEST_F(DigitalListDialogs, GroupMembersMoveInNameOrderAndTheNextEntryIsSelected) {
    Contact(0, 10, 1, "Delta");
    Contact(1, 11, 1, "Alpha");
    Contact(2, 12, 1, "Charlie");
    Contact(3, 13, 1, "Bravo");
    OpenOn(ListKind::GroupCall, 4);
    Frm_X_GCall dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Group List---4");
    EXPECT_EQ(dialog.Text1->text(), "Group List 1");
    EXPECT_FALSE(dialog.Pane->Command_Order[0]->isVisible());
    QTreeWidget* available = dialog.Pane->ListView1_0;
    QTreeWidget* members = dialog.Pane->ListView1_1;
    EXPECT_EQ(Names(available), (QStringList{"Alpha", "Bravo", "Charlie", "Delta"}));

    dialog.Pane->CommandIn->click();
    EXPECT_EQ(host.messages.back().text, "Select an entry first.");
    dialog.Pane->CommandOut->click();
    EXPECT_EQ(host.messages.back().text, "Select a member first.");

    Select(available, "Charlie");
    dialog.Pane->CommandIn->click();
    EXPECT_EQ(available->currentItem()->text(0), "Delta");  // the entry after the one moved
    dialog.Pane->CommandIn->click();
    EXPECT_EQ(available->currentItem()->text(0), "Alpha");  // the last one moved: the first
    Select(available, "Alpha");
    dialog.Pane->CommandIn->click();
    EXPECT_EQ(Names(members), (QStringList{"Alpha", "Charlie", "Delta"}));
    Select(members, "Charlie");
    dialog.Pane->CommandOut->click();
    EXPECT_EQ(Names(available), (QStringList{"Bravo", "Charlie"}));
    EXPECT_EQ(members->currentItem()->text(0), "Delta");

    dialog.CommandOK->click();
    const GCall& list = CurrentCodeplug.GroupCallList[3];
    EXPECT_EQ(list.Valid, 1);
    EXPECT_EQ(list.G_Name.text(), "Group List 1");
    EXPECT_EQ(list.G_Count, 2);
    EXPECT_EQ(list.G_List[0], 1);
    EXPECT_EQ(list.G_List[1], 0);
}

TEST_F(DigitalListDialogs, AFullGroupListTakesNoMore) {
    GCall& list = CurrentCodeplug.GroupCallList[0];
    list.Valid = 1;
    list.G_Name = "Full";
    list.G_Count = 64;
    for (int i = 0; i < 65; ++i) {
        Contact(static_cast<std::size_t>(i), 100 + i, 1, "Member " + std::to_string(100 + i));
        if (i < 64) list.G_List[static_cast<std::size_t>(i)] = i;
    }
    OpenOn(ListKind::GroupCall, 1);
    Frm_X_GCall dialog;
    Show(dialog);
    QTreeWidget* available = dialog.Pane->ListView1_0;
    ASSERT_EQ(available->topLevelItemCount(), 1);
    available->setCurrentItem(available->topLevelItem(0));
    dialog.Pane->CommandIn->click();
    EXPECT_EQ(available->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.Pane->ListView1_1->topLevelItemCount(), 64);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DigitalListDialogs, TheOneTouchPageOpensOnItsKeysAndGreyCellsOpenNothing) {
    CurrentCodeplug.RadioSet.OneKey.OneKeyList[0].CallAttr = 0;
    Frm_OneKey page;
    Show(page);
    EXPECT_EQ(page.windowTitle(), "One Touch Settings");
    EXPECT_EQ(page.SSTab1->currentIndex(), 2);
    EXPECT_EQ(page.SSTab1->tabText(0), "Quick Call");
    QTableWidget* keys = page.MSFlexGrid1[2];
    EXPECT_EQ(keys->rowCount(), 6);
    EXPECT_TRUE(keys->isColumnHidden(1));
    EXPECT_EQ(Text(keys, 1, 0), "Programmable Key 1");
    EXPECT_EQ(keys->horizontalHeaderItem(3)->text(), "Target Type");

    DoubleClick(keys, 1, 4);  // no target: grey
    EXPECT_TRUE(page.Combo1_5->isHidden());
    EXPECT_TRUE(page.Command_Contact->isHidden());
    EXPECT_EQ(page.CurOneKeyGrid, -1);
    DoubleClick(keys, 2, 4);  // a quick-call target
    EXPECT_FALSE(page.Combo1_5->isHidden());
    EXPECT_EQ(page.Combo1_5->count(), 1);
    EXPECT_EQ(page.CurOneKeyRow[2], 2);
}

TEST_F(DigitalListDialogs, AnOpenEditIsTakenAtATabChangeAndByOkCancelWritesNothing) {
    const OneKeySettings before = CurrentCodeplug.RadioSet.OneKey;
    {
        Frm_OneKey page;
        Show(page);
        page.SSTab1->setCurrentIndex(0);
        DoubleClick(page.MSFlexGrid1[0], 1, 1);
        ASSERT_FALSE(page.Combo1_0->isHidden());
        page.Combo1_0->setCurrentIndex(1);  // DTMF
        page.SSTab1->setCurrentIndex(1);    // taken as the tab changes
        EXPECT_TRUE(page.Combo1_0->isHidden());
        EXPECT_EQ(Text(page.MSFlexGrid1[0], 1, 1), "DTMF");

        DoubleClick(page.MSFlexGrid1[1], 3, 1);
        ASSERT_FALSE(page.Text1->isHidden());
        ASSERT_TRUE(page.Text1->hasFocus());
        TypeText(page.Text1, QString::fromUtf8("状态信息状态信息状态信息状态信息状态信息"));
        EXPECT_EQ(page.Text1->text(), QString::fromUtf8("状态信息状态信息状态信息状态信息"));  // 32 bytes
        page.CommandCancel->click();
    }
    EXPECT_TRUE(CurrentCodeplug.RadioSet.OneKey == before);

    Frm_OneKey page;
    Show(page);
    page.SSTab1->setCurrentIndex(1);
    DoubleClick(page.MSFlexGrid1[1], 3, 1);
    QTest::keyClicks(page.Text1, "Back at base");
    page.CommandOK->click();  // takes the open edit before it writes
    const StatusInformation& status = CurrentCodeplug.RadioSet.OneKey.StatusList[2];
    EXPECT_EQ(status.Valid, 1);
    EXPECT_EQ(status.Content.text(), "Back at base");
    EXPECT_EQ(CurrentCodeplug.RadioSet.OneKey.OneKeyList[0].Kind, 0);
}

TEST_F(DigitalListDialogs, TheContactButtonStoresThePickedContactOrNone) {
    Contact(0, 200, 0, "Alice");
    Contact(1, 200, 0, "Alice");
    OneKey& key = CurrentCodeplug.RadioSet.OneKey.OneKeyList[0];
    key.CallAttr = 2;
    key.CallList = 0;
    Frm_OneKey page;
    Show(page);
    QTableWidget* keys = page.MSFlexGrid1[2];
    DoubleClick(keys, 1, 4);
    ASSERT_FALSE(page.Command_Contact->isHidden());
    // The none entry comes first, then the two contacts of one name: the second one is picked.
    WhenModalOpens([](QDialog* picker) {
        auto* grid = picker->findChild<QTableWidget*>("MSFlexGrid1");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->item(0, 0)->text(), "None(-1)");  // no target yet: the none entry is marked
        grid->setCurrentCell(0, 2);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    page.Command_Contact->click();
    EXPECT_TRUE(page.Command_Contact->isHidden());
    EXPECT_EQ(Text(keys, 1, 4), "Alice");

    DoubleClick(keys, 1, 4);
    WhenModalOpens([](QDialog* picker) {
        auto* grid = picker->findChild<QTableWidget*>("MSFlexGrid1");
        // The stored contact is the current cell; its name, which another contact shares, says its key.
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 2);
        EXPECT_EQ(grid->item(0, 2)->text(), "Alice (200, Private Call)");
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    page.Command_Contact->click();
    EXPECT_EQ(Text(keys, 1, 4), "None");
    page.CommandOK->click();
    EXPECT_EQ(CurrentCodeplug.RadioSet.OneKey.OneKeyList[0].CallList, 0);
}

TEST_F(DigitalListDialogs, APresetMessageKeepsItsLineBreaksAndTheViewerIsLocked) {
    OpenOn(ListKind::PrefabSms, 2);
    {
        Frm_X_SMS dialog(SmsListNo::PrefabSms);
        Show(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Preset Message---2");
        EXPECT_TRUE(dialog.CommandClose->isHidden());
        EXPECT_TRUE(dialog.Combo1_0->isHidden());
        dialog.Text1_1->setFocus();
        QTest::keyClicks(dialog.Text1_1, "First");
        QTest::keyClick(dialog.Text1_1, Qt::Key_Return);
        QTest::keyClicks(dialog.Text1_1, "Second");
        dialog.CommandOK->click();
    }
    const SMSData& message = CurrentCodeplug.PrefabSmsList[1];
    EXPECT_EQ(message.Valid, 1);
    EXPECT_EQ(message.Context.text(), "First\r\nSecond");

    CurrentCodeplug.SmsList1[1] = message;
    CurrentCodeplug.SmsList1[1].Readed = 1;
    const Codeplug before = CurrentCodeplug;
    OpenOn(ListKind::GpsZone, 2);  // the first message list's cursor
    Frm_X_SMS viewer(SmsListNo::SmsList1);
    Show(viewer);
    EXPECT_EQ(viewer.windowTitle(), "Message List 1---2");
    EXPECT_TRUE(viewer.CommandOK->isHidden());
    EXPECT_FALSE(viewer.CommandClose->isHidden());
    EXPECT_EQ(viewer.CommandClose->text(), "Close");
    EXPECT_TRUE(viewer.Text1_1->isReadOnly());
    EXPECT_EQ(viewer.Text1_1->toPlainText(), "First\nSecond");
    EXPECT_EQ(viewer.Combo1_0->currentText(), "Read");
    viewer.Command_Next->click();
    EXPECT_EQ(viewer.windowTitle(), "Message List 1---3");
    viewer.CommandClose->click();
    EXPECT_TRUE(CurrentCodeplug == before);
}

TEST_F(DigitalListDialogs, AnAddressBookNameFitsItsFifteenBytes) {
    OpenOn(ListKind::AddressBook, 1);
    Frm_X_CB dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Address Book---1");
    QTest::keyClicks(dialog.Text1_0, "0a12");
    EXPECT_EQ(dialog.Text1_0->text(), "012");
    dialog.Text1_1->setFocus(Qt::TabFocusReason);
    TypeText(dialog.Text1_1, QString::fromUtf8("通讯录通讯录通讯录"));
    EXPECT_EQ(dialog.Text1_1->text(), QString::fromUtf8("通讯录通讯录通"));  // 14 of 15 bytes
    dialog.CommandOK->click();
    const CommunicationUnit& entry = CurrentCodeplug.AddressBook[0];
    EXPECT_EQ(entry.Valid, 1);
    EXPECT_EQ(entry.Num, 3);
    EXPECT_EQ(entry.CBName.text(), "通讯录通讯录通");
}

}  // namespace
