// The contact picker's entries, grid cells, marking and choice, without a window.

#include <gtest/gtest.h>

#include "editor_test_fixture.h"
#include "editors/digital_lists/contact_picker.h"

namespace {

class ContactPickerTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ContactSelNone = false;
        ContactSelName = "";
        ContactSelId = -1;
        ContactSelIndex = -1;
        ContactSelOK = false;
    }

    void AddContact(std::size_t index, const std::string& name, int32_t id, int16_t callType = 0) {
        DigiContactData& contact = cp.ContactList[index];
        contact.Valid = 1;
        contact.Name = name;
        contact.Code = id;
        contact.Call_Type = callType;
    }
    std::vector<std::string> Names(bool withNone) const {
        std::vector<std::string> names;
        for (const auto& entry : BuildContactSelEntries(cp, withNone)) names.push_back(entry.name);
        return names;
    }
};

TEST_F(ContactPickerTest, NamesSortByUtf16UnitsAfterTheNoneEntry) {
    const char* names[] = {"Contact 10", "Contact 2", "Zed", "abc", "Contact 1"};
    for (std::size_t i = 0; i < 5; ++i) AddContact(i * 3, names[i], static_cast<int32_t>(i + 1));
    AddContact(20, "", 50);      // present without a name
    AddContact(21, "    ", 51);  // only blanks
    AddContact(22, "Hidden", 52);
    cp.ContactList[22].Valid = 0;
    const std::vector<std::string> sorted = {"Contact 1", "Contact 10", "Contact 2", "Zed", "abc"};
    EXPECT_EQ(Names(false), sorted);
    std::vector<std::string> withNone = {"None"};
    withNone.insert(withNone.end(), sorted.begin(), sorted.end());
    EXPECT_EQ(Names(true), withNone);

    // Chinese names by their Unicode values: U+4E00 before U+554A, the reverse of their code-page bytes.
    cp.ContactList = {};
    AddContact(0, "\xE5\x95\x8A", 1);  // U+554A
    AddContact(1, "\xE4\xB8\x80", 2);  // U+4E00
    AddContact(2, "Z", 3);
    EXPECT_EQ(Names(false), (std::vector<std::string>{"Z", "\xE4\xB8\x80", "\xE5\x95\x8A"}));
}

// Contacts of one name show their call ID and call type; the choice still gives the plain name.
TEST_F(ContactPickerTest, RepeatedNamesShowTheirIdAndCallType) {
    AddContact(0, "Dispatch", 101, 1);
    AddContact(1, "Dispatch", 102, 0);
    AddContact(2, "Alpha", 7);
    ContactSelNone = true;
    ContactSelName = "Alpha";
    ContactSelId = 7;
    ContactPicker picker(cp);
    std::vector<std::string> cells;
    for (int cell = 0; cell < 4; ++cell) cells.push_back(picker.CellText(cell));
    // The exchange sort leaves the two of one name as it meets them.
    EXPECT_EQ(cells, (std::vector<std::string>{"None", "Alpha(7)", "Dispatch (102, Private Call)",
                                               "Dispatch (101, Group Call)"}));
    picker.MoveTo(3);
    EXPECT_EQ(picker.CellText(3), "Dispatch (101, Group Call)");
    EXPECT_EQ(picker.CellText(1), "Alpha");
    ASSERT_TRUE(picker.Choose(3));
    EXPECT_EQ(ContactSelName, "Dispatch");
    EXPECT_EQ(ContactSelId, 101);
    EXPECT_EQ(ContactSelIndex, 0);
}

TEST_F(ContactPickerTest, SevenEntriesFillTwoRowsAndAnEmptyCellChoosesNothing) {
    for (std::size_t i = 0; i < 7; ++i) AddContact(i, "C" + std::to_string(i), static_cast<int32_t>(100 + i));
    ContactSelName = "C3";
    ContactSelId = 103;
    ContactPicker picker(cp);
    EXPECT_EQ(picker.Rows(), 2);
    EXPECT_EQ(picker.Marked(), 3);
    EXPECT_EQ(picker.CellText(3), "C3(103)");
    EXPECT_EQ(picker.CellText(6), "C6");
    for (int cell = 7; cell < 12; ++cell) EXPECT_EQ(picker.CellText(cell), "");

    // Moving to an empty cell restores the marked name and marks nothing; nothing is chosen there.
    picker.MoveTo(9);
    EXPECT_EQ(picker.Marked(), -1);
    EXPECT_EQ(picker.CellText(3), "C3");
    EXPECT_FALSE(picker.Choose(9));
    EXPECT_FALSE(ContactSelOK);
    EXPECT_EQ(ContactSelName, "C3");

    picker.MoveTo(5);
    EXPECT_EQ(picker.CellText(5), "C5(105)");
    EXPECT_TRUE(picker.Choose(5));
    EXPECT_TRUE(ContactSelOK);
    EXPECT_EQ(ContactSelName, "C5");  // the plain name, never the marked text
    EXPECT_EQ(ContactSelId, 105);
    EXPECT_EQ(ContactSelIndex, 5);

    // Without entries the grid has no rows.
    cp.ContactList = {};
    EXPECT_EQ(ContactPicker(cp).Rows(), 0);
}

TEST_F(ContactPickerTest, TwinsMarkTheLastOrTheCallersIndexAndTheChoiceReturnsItsIndex) {
    // A private and a group contact may share the ID, and the name while repeats are allowed.
    AddContact(4, "Base", 900, 0);
    AddContact(9, "Base", 900, 1);
    AddContact(2, "Alpha", 1);
    ContactSelName = "Base";
    ContactSelId = 900;
    ContactPicker picker(cp);
    EXPECT_EQ(picker.Marked(), 2);  // the last of the two
    // Twins say which is which: the call type tells them apart where the ID does not.
    EXPECT_EQ(picker.CellText(1), "Base (900, Private Call)");
    EXPECT_EQ(picker.CellText(2), "Base (900, Group Call)");
    EXPECT_TRUE(picker.Choose(picker.Marked()));
    EXPECT_EQ(ContactSelIndex, 9);

    ContactSelIndex = 4;
    ContactPicker again(cp);
    EXPECT_FALSE(ContactSelOK);  // cleared as the picker opens
    EXPECT_EQ(again.Marked(), 1);
    EXPECT_TRUE(again.Choose(again.Marked()));
    EXPECT_EQ(ContactSelIndex, 4);

    // The none entry stands first whatever the names, and returns -1.
    ContactSelNone = true;
    ContactPicker withNone(cp);
    EXPECT_EQ(withNone.CellText(0), "None");
    EXPECT_TRUE(withNone.Choose(0));
    EXPECT_EQ(ContactSelName, "None");
    EXPECT_EQ(ContactSelId, -1);
    EXPECT_EQ(ContactSelIndex, -1);
}

}  // namespace
