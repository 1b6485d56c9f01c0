#include "editors/channel_plan/repeater_offset_editor.h"

#include <gtest/gtest.h>

#include "editor_test_fixture.h"

namespace {

TEST(RepeaterOffset, TypedTextsGiveTheStoredOffset) {
    const struct {
        const char* text;
        double mhz;
        int32_t key;
    } cases[] = {
        {"0.000005", 0, 0},
        {"0.0005", 0, 99023},
        {"0.00001", 0, 99023},
        {"0.001", 0.001, 0},
        {"90", 90, 0},
        {"90.5", 90, 99024},
        {"", 0, 0},
        {"abc", 0, 0},
        {"1.2.3", 0, 0},
        {"5", 5, 0},
        {"-5", -5, 0},
        {"-120", -90, 99024},
        {"-0.0005", 0, 99023},
        {"0", 0, 0},
        {"12.34567", 12.34567, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRepeaterOffset(c.text), (RepeaterOffsetValue{c.mhz, c.key})) << c.text;
    }
}

class RepeaterOffsetEditorTest : public EditorTest {
  protected:
    RepeaterOffsetEditor editor{cp};
};

TEST_F(RepeaterOffsetEditorTest, StoredOffsetsShowAndCommit) {
    cp.RepeaterOffsetList[0] = -5;
    cp.RepeaterOffsetList[1] = -120;
    OpenOn(ListKind::RepeaterOffset, 1);
    editor.Load();
    EXPECT_EQ(editor.offsetText, "-5.00000");
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(cp.RepeaterOffsetList[0], -5);
    EXPECT_TRUE(host.messages.empty());

    EXPECT_EQ(editor.offsetText, "-120.00000");
    // Left as shown, an offset is not written again; typed, it is held within 90 MHz.
    editor.offsetText = "-120";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.RepeaterOffsetList[1], -90);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The offset is too large and was set to 90 MHz."});

    // The messages only inform: the value is stored and the step is taken.
    OpenOn(ListKind::RepeaterOffset, 250);
    editor.Load();
    EXPECT_EQ(editor.offsetText, "0.00000");
    editor.offsetText = "0.0005";
    EXPECT_EQ(editor.Commit(PendingAction::Previous).end, CommitEnd::Moved);
    EXPECT_EQ(RowOf(ListKind::RepeaterOffset), 249);
    EXPECT_EQ(Messages().back(), "The offset is too small and was set to 0.");
    EXPECT_EQ(editor.Steps(), (StepButtons{true, true}));
}

}  // namespace
