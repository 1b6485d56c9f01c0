// The contact picker window: its grid, Escape, Enter and double-click, and a fresh grid per opening.

#include <set>
#include <tuple>

#include <QTableWidget>

#include "core/record_access.h"
#include "editors/digital_lists/ui/frm_contact_sel.h"
#include "link/ui/modal_driver.h"
#include "main_window/main_window_fixture.h"

namespace {

class ContactPickerWindow : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ForEachStoredSlot(CurrentCodeplug.ContactList, [](DigiContactData& contact) { contact.Valid = 0; });
        for (int i = 0; i < 7; ++i) {
            DigiContactData& contact = CurrentCodeplug.ContactList[static_cast<std::size_t>(i)];
            contact.Valid = 1;
            contact.Name = "Contact " + std::to_string(i + 1);
            contact.Code = i + 1;
        }
        ContactSelNone = false;
        ContactSelName = "Contact 1";
        ContactSelId = 1;
        ContactSelIndex = -1;
    }

    static QString Cell(const QTableWidget* grid, int row, int column) {
        const QTableWidgetItem* item = grid->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
};

TEST_F(ContactPickerWindow, EscapeLeavesTheCallersChoiceAndEnterChoosesTheCurrentCell) {
    WhenModalOpens([](QDialog* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>("MSFlexGrid1");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->columnCount(), 6);
        EXPECT_EQ(Cell(grid, 0, 0), "Contact 1(1)");
        grid->setCurrentCell(1, 0);
        EXPECT_EQ(Cell(grid, 0, 0), "Contact 1");
        EXPECT_EQ(Cell(grid, 1, 0), "Contact 7(7)");
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    });
    ShowContactPicker(nullptr);
    EXPECT_FALSE(ContactSelOK);
    EXPECT_EQ(ContactSelName, "Contact 1");
    EXPECT_EQ(ContactSelId, 1);

    WhenModalOpens([](QDialog* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>("MSFlexGrid1");
        grid->setCurrentCell(1, 3);  // empty: Enter does nothing
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        grid->setCurrentCell(0, 4);
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    ShowContactPicker(nullptr);
    EXPECT_TRUE(ContactSelOK);
    EXPECT_EQ(ContactSelName, "Contact 5");
    EXPECT_EQ(ContactSelId, 5);
    EXPECT_EQ(ContactSelIndex, 4);
}

TEST_F(ContactPickerWindow, ContactsOfOneNameShowTheirIdAndCallTypeInTheGrid) {
    for (const auto& [i, id, type] : {std::tuple{0, 101, 1}, {1, 102, 0}}) {
        DigiContactData& contact = CurrentCodeplug.ContactList[static_cast<std::size_t>(i)];
        contact.Name = "Dispatch";
        contact.Code = id;
        contact.Call_Type = static_cast<int16_t>(type);
    }
    ContactSelName = "Contact 3";
    ContactSelId = 3;
    WhenModalOpens([](QDialog* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>("MSFlexGrid1");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Cell(grid, 0, 0), "Contact 3(3)");
        const std::set<QString> dispatch{Cell(grid, 0, 5), Cell(grid, 1, 0)};
        EXPECT_EQ(dispatch, (std::set<QString>{"Dispatch (101, Group Call)", "Dispatch (102, Private Call)"}));
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    ShowContactPicker(nullptr);
}

TEST_F(ContactPickerWindow, ADoubleClickChoosesAndEveryOpeningShowsTheContactsOfNow) {
    WhenModalOpens([](QDialog* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>("MSFlexGrid1");
        const QPoint cell = grid->visualItemRect(grid->item(0, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        EXPECT_FALSE(dialog->isVisible());
    });
    ShowContactPicker(nullptr);
    EXPECT_TRUE(ContactSelOK);
    EXPECT_EQ(ContactSelName, "Contact 3");

    ForEachStoredSlot(CurrentCodeplug.ContactList, [](DigiContactData& contact) { contact.Valid = 0; });
    WhenModalOpens([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QTableWidget*>("MSFlexGrid1")->rowCount(), 0);
        dialog->close();
    });
    ShowContactPicker(nullptr);
    EXPECT_FALSE(ContactSelOK);
}

}  // namespace
