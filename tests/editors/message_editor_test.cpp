#include "editors/digital_lists/message_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_reset.h"
#include "editor_test_fixture.h"

namespace {

class MessageEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetMessageLists(cp);
    }

    static void Put(SMSData& message, const std::string& text, int32_t code, int16_t readed, int16_t attr) {
        message.Valid = 1;
        message.Context = text + '\0';
        message.Code = code;
        message.Readed = readed;
        message.Attr = attr;
    }

    void Open(MessageEditor& editor, int32_t row) {
        OpenOn(static_cast<ListKind>(editor.List()), row);
        editor.Load();
    }
};

TEST_F(MessageEditorTest, APresetMessageIsStoredWithItsInnerBreaksOrDeletedWhenBlank) {
    Put(cp.PrefabSmsList[0], "old", 4321, 1, 2);
    MessageEditor editor(cp, SmsListNo::PrefabSms);
    const struct {
        const char* typed;
        int16_t valid;
        const char* stored;
    } cases[] = {
        {"  Two\r\nlines  ", 1, "  Two\r\nlines"},
        {"Ends with a break\r\n", 1, "Ends with a break\r\n"},
        {" \r\n  \r\n ", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        Open(editor, 1);
        editor.messageText = c.typed;
        editor.numberText = "999";  // typed, but a preset message has no peer
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        const SMSData& message = cp.PrefabSmsList[0];
        EXPECT_EQ(message.Valid, c.valid) << c.typed;
        if (c.stored != nullptr) {
            EXPECT_EQ(message.Context.text(), c.stored);
            EXPECT_EQ(message.Code, 0);
            EXPECT_EQ(message.Readed, 0);
            EXPECT_EQ(message.Attr, 0);
            Open(editor, 1);
            EXPECT_EQ(editor.numberText, "0");
            EXPECT_EQ(editor.messageText, c.stored);
        } else {
            Open(editor, 1);
            EXPECT_EQ(editor.numberText, "");
            EXPECT_EQ(editor.messageText, "");
        }
        Put(cp.PrefabSmsList[0], "old", 4321, 1, 2);
    }
}

TEST_F(MessageEditorTest, TheViewersWriteNothingAndStepThroughAllHundredRecords) {
    for (const SmsListNo list : {SmsListNo::SmsList1, SmsListNo::SmsList2, SmsListNo::SmsList3}) {
        SCOPED_TRACE(static_cast<int>(list));
        MessageEditor editor(cp, list);
        EXPECT_FALSE(editor.IsEditor());
        // The first list shares its cursor with the 16 position-based zones, yet has 100 records.
        Open(editor, 16);
        EXPECT_EQ(editor.Steps(), (StepButtons{true, true}));
        editor.messageText = "typed";
        const Codeplug before = cp;
        EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_TRUE(cp == before);
        Open(editor, 100);
        EXPECT_EQ(editor.Steps(), (StepButtons{true, false}));
    }
    EXPECT_EQ(MessageEditor(cp, SmsListNo::SmsList1).CaptionKey(), 20900);
    EXPECT_EQ(MessageEditor(cp, SmsListNo::PrefabSms).CaptionKey(), 20903);
}

TEST_F(MessageEditorTest, TheLoadShowsTheChoicesAndCutsOverlongTexts) {
    Put(cp.SmsList2[4], std::string(199, 'a') + "短信", 123456789, 1, 7);
    MessageEditor editor(cp, SmsListNo::SmsList2);
    Open(editor, 5);
    EXPECT_EQ(editor.numberText, "12345678");
    EXPECT_EQ(editor.messageText, std::string(199, 'a'));  // a two-byte character does not fit the 200th byte
    EXPECT_EQ(editor.readStatus, 1);
    EXPECT_EQ(editor.sendType, 0);  // a send type outside the choice shows its first item
    EXPECT_EQ(editor.ReadStatusItems(), 20952);
    EXPECT_EQ(MessageEditor(cp, SmsListNo::SmsList1).ReadStatusItems(), 20950);
    EXPECT_EQ(MessageEditor(cp, SmsListNo::PrefabSms).ReadStatusItems(), 0);

    editor.numberText = "007";
    editor.LeaveNumberBox();
    EXPECT_EQ(editor.numberText, "7");
    editor.numberText = "x1";
    editor.LeaveNumberBox();
    EXPECT_EQ(editor.numberText, "");
}

}  // namespace
