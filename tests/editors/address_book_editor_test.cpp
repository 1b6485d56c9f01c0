#include "editors/digital_lists/address_book_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_reset.h"
#include "core/program_state.h"
#include "editor_test_fixture.h"

namespace {

class AddressBookEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetAddressBook(cp);
        Put(0, "012", "Office");
    }

    void Put(std::size_t index, const std::string& number, const std::string& name) {
        CommunicationUnit& entry = cp.AddressBook[index];
        entry.Valid = 1;
        entry.CallID = number + '\0';
        entry.Num = static_cast<int16_t>(number.size());
        entry.CBName = name + '\0';
    }

    AddressBookEditor& Open(int32_t row) {
        OpenOn(ListKind::AddressBook, row);
        editor.Load();
        return editor;
    }

    CommitResult Save(int32_t row, const char* number, const char* name, PendingAction action = PendingAction::Ok) {
        Open(row);
        editor.numberText = number;
        editor.nameText = name;
        return editor.Commit(action);
    }

    AddressBookEditor editor{cp};
};

TEST_F(AddressBookEditorTest, NumbersAreTextsThatKeepTheirLeadingZeros) {
    EXPECT_EQ(Save(2, "12", "Home").end, CommitEnd::Close);  // "012" is another number
    const CommunicationUnit& entry = cp.AddressBook[1];
    EXPECT_EQ(entry.Valid, 1);
    EXPECT_EQ(entry.Num, 2);
    EXPECT_EQ(entry.CallID.raw().substr(0, 3), std::string("12\0", 3));
    EXPECT_EQ(entry.CBName.raw().substr(0, 5), std::string("Home\0", 5));
    EXPECT_EQ(entry.ID, 2);

    Open(1);
    EXPECT_EQ(editor.numberText, "012");
    EXPECT_EQ(editor.nameText, "Office");
    EXPECT_EQ(editor.Caption("Address Book"), "Address Book---1");

    // Only the first Num characters are the number.
    cp.AddressBook[0].Num = 2;
    Open(1);
    EXPECT_EQ(editor.numberText, "01");
}

TEST_F(AddressBookEditorTest, RepeatedNumberThenNameAreRefusedWhateverTheOption) {
    Put(1, "555", "");
    const struct {
        const char* number;
        const char* name;
        int32_t key;
        int box;
    } cases[] = {
        {"012", "Office", 99001, AddressBookEditor::kNumberBox},  // the number is asked first
        {"012", "Other", 99001, AddressBookEditor::kNumberBox},
        {"777", "Office", 99000, AddressBookEditor::kNameBox},
        {"777", "", 99000, AddressBookEditor::kNameBox},  // two empty names clash too
    };
    for (const int16_t allow : {int16_t{0}, int16_t{1}}) {
        AllowSameName = allow;
        for (const auto& c : cases) {
            const Codeplug before = cp;
            const CommitResult result = Save(3, c.number, c.name, PendingAction::Next);
            EXPECT_EQ(result.end, CommitEnd::Refused) << c.number << " " << c.name;
            EXPECT_EQ(result.refusal, (Refusal{c.key, c.box})) << c.number << " " << c.name;
            EXPECT_TRUE(cp == before);
            EXPECT_EQ(RowOf(ListKind::AddressBook), 3);
        }
    }
    EXPECT_EQ(Messages().front(), "The ID is already used. Enter another ID.");
    EXPECT_EQ(Messages().back(), "The name is already used. Enter another name.");
}

TEST_F(AddressBookEditorTest, AnEmptyOrNonNumericNumberDeletesTheEntry) {
    Put(1, "555", "Office2");
    for (const char* number : {"", "12a"}) {
        Put(2, "999", "Kept");
        EXPECT_EQ(Save(3, number, "Office").end, CommitEnd::Close) << number;  // no check: the name may repeat
        const CommunicationUnit& entry = cp.AddressBook[2];
        EXPECT_EQ(entry.Valid, 0);
        EXPECT_EQ(entry.CBName.text(), "Kept");  // the other fields keep their values
        Open(3);
        EXPECT_EQ(editor.numberText, "");
        EXPECT_EQ(editor.nameText, "");
    }
}

TEST_F(AddressBookEditorTest, StepsStopAtTheEndsOfTheBook) {
    Open(1);
    EXPECT_EQ(editor.Steps(), (StepButtons{false, true}));
    Open(128);
    EXPECT_EQ(editor.Steps(), (StepButtons{true, false}));
    EXPECT_EQ(Save(128, "1", "Last", PendingAction::Next).end, CommitEnd::Ignored);
    EXPECT_EQ(cp.AddressBook[127].Valid, 0);

    EXPECT_EQ(Save(127, "1", "Last", PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(cp.AddressBook[126].CBName.text(), "Last");
    EXPECT_EQ(RowOf(ListKind::AddressBook), 128);
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::AddressBook, 127}}));
}

}  // namespace
