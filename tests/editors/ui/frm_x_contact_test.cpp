// The digital contact dialog shown without the main window: what it shows and hides, the call-type rule
// as the user meets it, and Cancel.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/language.h"
#include "core/program_records.h"
#include "editors/digital_lists/ui/frm_x_contact.h"
#include "editors/ui/editor_dialog_fixture.h"
#include "support/qt_wait.h"
#include "support/scripted_ui_host.h"
#include "support/sample_codeplug.h"

namespace {

class FrmXContactTest : public EditorDialogTest {
  protected:
    void SetUp() override {
        EditorDialogTest::SetUp();
        Put(0, 100, 1, "Dispatch");
        Put(1, 200, 0, "Alice");
        Put(2, DigiContactData::kAllCallId, 2, "Everyone");
    }

    static void Put(std::size_t index, int32_t code, int16_t type, const std::string& name) {
        PutContact(CurrentCodeplug, index, code, type, name);
    }

    // Chooses the combo box's item as the user does, with the keyboard.
    static void Choose(QComboBox* combo, int item) {
        combo->setFocus(Qt::TabFocusReason);
        while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
    }

    ScriptedUiHost host;
};

TEST_F(FrmXContactTest, TheOptionBlockDecidesTheBoxesAndRingItemsAndCancelWritesNothing) {
    OptionBlock.Bytes[OptionBlockData::kCallSignColumn] = 1;
    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    CurrentCodeplug.ContactList[1].City = "Springfield";
    CurrentCodeplug.ContactList[1].Ring = 3;
    const Codeplug before = CurrentCodeplug;
    OpenOn(ListKind::Contact, 2);
    Frm_X_Contact dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Digital Contact---2");
    EXPECT_EQ(dialog.Label1[0]->text(), "Call ID");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label2_1")->text(), "Call Type");
    for (int box = 0; box < ContactEditor::kBoxes; ++box) {
        EXPECT_EQ(dialog.Text1[box]->isVisible(), box < 2 || box == 3) << box;
        EXPECT_EQ(dialog.Label1[box]->isVisible(), dialog.Text1[box]->isVisible()) << box;
    }
    EXPECT_EQ(dialog.Text1[2]->text(), "Springfield");  // hidden, still loaded
    EXPECT_EQ(dialog.Combo1[0]->count(), 4);
    EXPECT_EQ(dialog.Combo1[0]->currentText(), "Ring and Vibrate");
    EXPECT_TRUE(dialog.Combo1[0]->isEnabled());
    EXPECT_EQ(dialog.Combo1[1]->currentText(), "Private Call");

    // A group call locks the ring choice on its first item.
    Choose(dialog.Combo1[1], 1);
    EXPECT_EQ(dialog.Combo1[0]->currentIndex(), 0);
    EXPECT_FALSE(dialog.Combo1[0]->isEnabled());
    Type(dialog.Text1[1], "Renamed");
    Type(dialog.Text1[3], "XY9Z");
    dialog.CommandCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(CurrentCodeplug == before);
}

TEST_F(FrmXContactTest, TabGoesThroughTheFieldsThenOkCancelPreviousAndNext) {
    OptionBlock.Bytes[OptionBlockData::kCallSignColumn] = 1;
    OpenOn(ListKind::Contact, 2);
    Frm_X_Contact dialog;
    Show(dialog);
    QStringList order;
    for (int i = 0; i < 10; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(' ').toStdString(),
              "Text1_1 Combo1_1 Text1_0 Combo1_0 Text1_3 CommandOK CommandCancel Command_Prev Command_Next Text1_1");
}

TEST_F(FrmXContactTest, ATakenAllCallIdIsRefusedOnLeavingTheBoxAndTheIdComesBack) {
    OpenOn(ListKind::Contact, 2);
    Frm_X_Contact dialog;
    Show(dialog);
    // Letters never reach the ID box; leaving it with the taken all-call ID brings back the one it had.
    Type(dialog.Text1[0], "1677x7215");
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages.back().text, "The ID is already used. Enter another ID.");
    EXPECT_EQ(dialog.Text1[0]->text(), "200");
    EXPECT_TRUE(dialog.Text1[0]->isEnabled());
    EXPECT_EQ(dialog.Combo1[1]->currentIndex(), 0);

    // Still in the box as OK is pressed: one message, the dialog stays open, nothing is written.
    const Codeplug before = CurrentCodeplug;
    dialog.Text1[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog.Text1[0], "16777215");
    dialog.CommandOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(dialog.Text1[0]->text(), "200");
    EXPECT_TRUE(CurrentCodeplug == before);

    // Once the all-call contact is gone the ID makes this one the all-call contact.
    CurrentCodeplug.ContactList[2].Valid = 0;
    Type(dialog.Text1[0], "16777215");
    EXPECT_EQ(dialog.Combo1[1]->currentIndex(), 2);
    EXPECT_FALSE(dialog.Text1[0]->isEnabled());
    EXPECT_FALSE(dialog.Combo1[0]->isEnabled());
    dialog.CommandOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentCodeplug.ContactList[1].Code, DigiContactData::kAllCallId);
    EXPECT_EQ(CurrentCodeplug.ContactList[1].Call_Type, 2);
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(FrmXContactTest, TheLastGroupContactsRefusalFocusesTheBoxAndKeepsTheDialogOpen) {
    OpenOn(ListKind::Contact, 1);
    Frm_X_Contact dialog;
    Show(dialog);
    Type(dialog.Text1[1], "");
    dialog.CommandOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(host.messages.back().text, GetLanguageText(ContactEditor::kLastGroupContactText));
    WAIT_TRUE(dialog.Text1[1]->hasFocus());
    EXPECT_EQ(CurrentCodeplug.ContactList[0].Valid, 1);
    EXPECT_EQ(CurrentCodeplug.ContactList[0].Name.text(), "Dispatch");
}

}  // namespace
