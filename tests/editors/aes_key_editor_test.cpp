#include "editors/digital_lists/aes_key_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_test_fixture.h"

namespace {

class AesKeyEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        cp.AesKeyList[0].key_id = 5;
        cp.AesKeyList[2].key_id = 9;
        cp.AesKeyList[2].EMG_Key = "  0123ABCD";
        cp.AesKeyList[2].aes_key_num = 8;
        cp.AesKeyList[2].Spare[3] = 0x5A;
        OpenOn(ListKind::AesKey, 3);
        editor.Load();
    }
    AesKeyEditor editor{cp};
};

TEST_F(AesKeyEditorTest, LoadShowsTheKeyTrimmed) {
    EXPECT_EQ(editor.keyId, 9);
    EXPECT_EQ(editor.keyText, "0123ABCD");
    EXPECT_EQ(editor.Caption("Encryption Code"), "Encryption Code---3");
}

TEST_F(AesKeyEditorTest, KeyIdChoices) {
    const struct {
        int chosen;
        bool accepted;
        int keyId;
    } cases[] = {
        {5, false, 0},                   // held by record 1
        {7, true, 7},     {9, true, 9},  // the record's own stored ID again
        {0, true, 0},                    // any number of keys may have none
        {255, true, 255},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        EXPECT_EQ(editor.ChooseKeyId(c.chosen), c.accepted) << c.chosen;
        EXPECT_EQ(editor.keyId, c.keyId) << c.chosen;
        EXPECT_EQ(host.messages.size(), c.accepted ? 0u : 1u) << c.chosen;
    }
    editor.ChooseKeyId(5);
    EXPECT_EQ(Messages().back(), "This key ID is already used by another key.");
    EXPECT_EQ(cp.AesKeyList[2].key_id, 9);  // chosen, not stored
}

TEST_F(AesKeyEditorTest, TheCommitStoresAnyDigitCount) {
    for (const std::string& key :
         std::vector<std::string>{"", "A", "ABC", std::string(63, 'F'), std::string(64, '1')}) {
        OpenOn(ListKind::AesKey, 3);
        editor.Load();
        editor.keyText = key;
        editor.ChooseKeyId(12);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        const EMG_Code32& stored = cp.AesKeyList[2];
        EXPECT_EQ(stored.aes_key_num, key.size());
        EXPECT_EQ(stored.EMG_Key.raw(), key + std::string(64 - key.size(), ' '));
        EXPECT_EQ(stored.key_id, 12);
        EXPECT_EQ(stored.Spare[3], 0x5A);  // the reserved bytes travel with the copy
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AesKeyEditorTest, StepsToTheNextKey) {
    editor.keyText = "BEEF";
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(cp.AesKeyList[2].EMG_Key.text(), "BEEF");
    EXPECT_EQ(RowOf(ListKind::AesKey), 4);
    EXPECT_EQ(editor.keyId, 0);
    EXPECT_EQ(editor.keyText, "");
}

}  // namespace
