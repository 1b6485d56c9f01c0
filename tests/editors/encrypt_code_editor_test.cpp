#include "editors/digital_lists/encrypt_code_editor.h"

#include <gtest/gtest.h>

#include "core/data_reset.h"
#include "editor_test_fixture.h"

namespace {

TEST(CheckEncrypt, NumbersHeldWithinOneToFFFF) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"&H0000", "0001"},
        {"&H0", "0001"},
        {"&HFFFF", "FFFF"},
        {"&Hffff", "FFFF"},
        {"&H1A2B", "1A2B"},
        {"&H10000", "FFFF"},
        {"&H", "0000"},
        {"", "0000"},
        {"&HXYZ", "0000"},
        {"65535", "FFFF"},
        {"70000", "FFFF"},
        {"-5", "0001"},
        {"2.5", "0002"},
        {"3.5", "0004"},
        {"255", "00FF"},
        // Read unsigned: the top bit set is a large number, not a negative one.
        {"&H8000", "8000"},
        {"&HFFFFFFFF", "FFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(Check_Encrypt(c.text), c.code) << c.text;
}

class EncryptCodeEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetEncryptCodes(cp);
        OpenOn(ListKind::EncryptCode, 3);
        editor.Load();
    }
    EncryptCodeEditor editor{cp};
};

TEST_F(EncryptCodeEditorTest, TheBoxesRules) {
    EXPECT_EQ(editor.normalText, "FFFF");
    EXPECT_EQ(editor.enhancedText, "FFFF");

    const struct {
        const char* typed;
        const char* shown;
        int32_t value;
    } normal[] = {
        {"0", "0001", 1}, {"0000", "0001", 1}, {"FFFF", "FFFF", 0xFFFF}, {"12", "0012", 0x12}, {"", "0000", 0}};
    for (const auto& c : normal) {
        editor.normalText = c.typed;
        editor.LeaveNormalBox();
        EXPECT_EQ(editor.normalText, c.shown) << c.typed;
        EXPECT_EQ(editor.edit.Code_N, c.value) << c.typed;
    }

    // Entering the enhanced box empties it; leaving it empty keeps the code.
    editor.EnterEnhancedBox();
    EXPECT_EQ(editor.enhancedText, "");
    editor.LeaveEnhancedBox();
    EXPECT_EQ(editor.enhancedText, "FFFF");
    EXPECT_EQ(editor.edit.Code_E, 0xFFFF);
    editor.enhancedText = "0";
    editor.LeaveEnhancedBox();
    EXPECT_EQ(editor.enhancedText, "0001");
    EXPECT_EQ(editor.edit.Code_E, 1);
    EXPECT_TRUE(cp.EncryptCodeList[2] == (EMG_Code{0xFFFF, 0xFFFF}));  // nothing written before the commit
}

TEST_F(EncryptCodeEditorTest, AnEmptiedNormalBoxStoresOne) {
    editor.normalText = "";
    editor.LeaveNormalBox();
    EXPECT_EQ(editor.normalText, "0000");
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(cp.EncryptCodeList[2] == (EMG_Code{1, 0xFFFF}));
}

TEST_F(EncryptCodeEditorTest, TheCommitTakesBothBoxesWhateverHasTheFocus) {
    editor.normalText = "abc";  // typed text not yet taken over
    editor.enhancedText = "12";
    EXPECT_EQ(editor.Commit(PendingAction::Previous).end, CommitEnd::Moved);
    EXPECT_TRUE(cp.EncryptCodeList[2] == (EMG_Code{0xABC, 0x12}));
    EXPECT_EQ(editor.Caption("Encryption Code"), "Encryption Code---2");

    // A default pair is stored unchanged.
    const EMG_Code before = cp.EncryptCodeList[1];
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(cp.EncryptCodeList[1] == before);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
