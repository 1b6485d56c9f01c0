#include "editors/digital_lists/one_key_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/data_reset.h"
#include "editor_test_fixture.h"
#include "support/sample_codeplug.h"

namespace {

constexpr int kSlots = OneKeyModel::kQuickCallGrid;
constexpr int kStatus = OneKeyModel::kStatusGrid;
constexpr int kKeys = OneKeyModel::kOneTouchGrid;
constexpr int kTargetType = 3;
constexpr int kTarget = 4;
constexpr int kCallKind = 5;
constexpr int kContent = 6;

class OneKeyModelTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetOneTouchSettings(cp);
        ResetContacts(cp);
        ResetMessageLists(cp);
        cp.ContactList[0].Valid = 0;
        Contact(0, 100, 1, "Team");      // group
        Contact(1, 200, 0, "Alice");     // private
        Contact(2, 16777215, 2, "All");  // all call
        Contact(3, 200, 0, "Alice");     // private, same name and ID as contact 1
    }

    void Contact(std::size_t index, int32_t code, int16_t type, const std::string& name) {
        PutContact(cp, index, code, type, name);
    }

    OneKey& Stored(int key) { return cp.RadioSet.OneKey.OneKeyList[static_cast<std::size_t>(key - 1)]; }

    static std::vector<int32_t> Values(const std::vector<ComboItem>& items) {
        std::vector<int32_t> values;
        for (const ComboItem& item : items) values.push_back(item.data);
        return values;
    }
};

TEST_F(OneKeyModelTest, OkMakesTheShownKeysCallsAndLeavesTheOthersCancelWritesNothing) {
    for (auto& key : cp.RadioSet.OneKey.OneKeyList) key.Kind = 1;
    Stored(7).CallKind = 9;
    const Codeplug before = cp;
    {
        OneKeyModel page(cp);
        page.Apply(kStatus, 1, 1, std::string("Typed"));
        EXPECT_EQ(page.edit.OneKeyList[0].Kind, 0);
    }
    EXPECT_TRUE(cp == before);  // dropped without OK

    OneKeyModel page(cp);
    page.Save();
    for (int key = 1; key <= 18; ++key) {
        EXPECT_EQ(Stored(key).Kind, key <= 6 ? 0 : 1) << key;
        EXPECT_EQ(Stored(key).MenuType, before.RadioSet.OneKey.OneKeyList[static_cast<std::size_t>(key - 1)].MenuType);
    }
    EXPECT_EQ(Stored(7).CallKind, 9);
}

TEST_F(OneKeyModelTest, ASlotsCodeNumberFollowsItsKind) {
    cp.RadioSet.DTMF.DTMFCodes[2].Length = 3;   // DTMF code 3
    cp.RadioSet.Tone2.EncodeList[3].Valid = 1;  // 2-Tone entry 3
    const struct {
        int16_t from;
        int16_t code;
        bool tone2Valid;
        int32_t to;
        int16_t kept;
    } cases[] = {
        {1, 3, true, 2, 3}, {1, 3, false, 2, 0}, {1, 3, true, 0, 0}, {1, 3, true, 3, 0}, {2, 3, true, 1, 3},
    };
    for (const auto& c : cases) {
        cp.RadioSet.Tone2.EncodeList[3].Valid = c.tone2Valid ? 1 : 0;
        cp.RadioSet.OneKey.QuickCalls[1] = {c.from, c.code};
        OneKeyModel page(cp);
        page.Apply(kSlots, 2, 1, c.to);
        EXPECT_EQ(page.edit.QuickCalls[1].Kind, c.to);
        EXPECT_EQ(page.edit.QuickCalls[1].Call_ID, c.kept) << c.from << " to " << c.to;
    }

    // The code editor offers the codes in use of the slot's kind; a slot of kind none opens none.
    cp.RadioSet.OneKey.QuickCalls[0] = {1, 3};
    cp.RadioSet.OneKey.QuickCalls[2] = {0, 0};
    OneKeyModel page(cp);
    EXPECT_EQ(page.CellText(kSlots, 1, 1), "DTMF");
    EXPECT_EQ(page.CellText(kSlots, 1, 2), "3");
    EXPECT_EQ(page.CellText(kSlots, 3, 2), "None");
    const OneKeyEditor codes = page.OpenEditor(kSlots, 1, 2);
    EXPECT_EQ(codes.control, OneKeyControl::Combo1_1);
    EXPECT_EQ(Values(codes.items), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(codes.selected, 1);
    EXPECT_EQ(page.OpenEditor(kSlots, 3, 2).control, OneKeyControl::None);
    page.Apply(kSlots, 1, 2, 0);
    EXPECT_EQ(page.edit.QuickCalls[0].Call_ID, 0);
}

TEST_F(OneKeyModelTest, StatusMessagesAreStoredWithTheirEndAndEmptiedOnesKeepTheirText) {
    OneKeyModel page(cp);
    const std::string full(32, 'x');
    page.Apply(kStatus, 1, 1, full);
    page.Apply(kStatus, 2, 1, std::string(31, 'y') + "  ");
    EXPECT_EQ(page.edit.StatusList[0].Content.raw(), full);
    EXPECT_EQ(page.edit.StatusList[1].Content.raw(), std::string(31, 'y') + '\0');
    EXPECT_EQ(page.CellText(kStatus, 2, 1), std::string(31, 'y'));

    // A status message is content for key calls of kind 6 until it is emptied.
    page.edit.OneKeyList[0] = {0, 1, 2, 2, 6, 2, -1, -1};
    EXPECT_EQ(Values(InitCBList_Content(cp, page.edit, 6)), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(page.CellText(kKeys, 1, kContent), std::string(31, 'y'));
    page.Apply(kStatus, 2, 1, std::string("   "));
    EXPECT_EQ(page.edit.StatusList[1].Valid, 0);
    EXPECT_EQ(page.edit.StatusList[1].Content.raw(), std::string(31, 'y') + '\0');
    EXPECT_EQ(page.CellText(kStatus, 2, 1), "");
    EXPECT_EQ(Values(InitCBList_Content(cp, page.edit, 6)), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(page.CellText(kKeys, 1, kContent), "None");
}

TEST_F(OneKeyModelTest, TheCallKindsFollowTheTargetContactsType) {
    const struct {
        int type;
        std::vector<int32_t> kinds;
    } offered[] = {
        {-1, {0, 5, 6}},
        {0, {0, 1, 5, 6}},
        {1, {0, 2, 5, 6, 7, 8, 9}},
        {2, {0, 3, 5, 6}},
    };
    for (const auto& c : offered) EXPECT_EQ(Values(ShowCBL_CallKind(c.type)), c.kinds) << c.type;
    EXPECT_EQ(ShowCBL_CallKind(1)[4].text, "Call Alert");

    EXPECT_EQ(GetContactOneKeyType(cp, 0), 0);
    EXPECT_EQ(GetContactOneKeyType(cp, 1), 1);
    EXPECT_EQ(GetContactOneKeyType(cp, 2), 2);
    EXPECT_EQ(GetContactOneKeyType(cp, 4), -1);
    EXPECT_EQ(GetContactOneKeyType(cp, 1000), -1);

    // A stored private call to a group contact shows as a group call; without a target as none.
    Stored(1) = {1, 1, 2, 1, 2, 0, -1, -1};
    Stored(2) = {1, 1, 2, 5, 2, 0, -1, -1};
    Stored(3) = {1, 1, 1, 1, 2, 0, -1, -1};  // a quick-call target keeps its kind
    OneKeyModel page(cp);
    EXPECT_EQ(page.edit.OneKeyList[0].CallKind, 1);
    EXPECT_EQ(page.CellText(kKeys, 1, kCallKind), "Group Call");
    EXPECT_EQ(page.edit.OneKeyList[1].CallKind, 0);
    EXPECT_EQ(page.edit.OneKeyList[2].CallKind, 2);

    // The call-kind editor offers the group contact's kinds; a kind it does not offer opens on none.
    const OneKeyEditor kinds = page.OpenEditor(kKeys, 1, kCallKind);
    EXPECT_EQ(kinds.control, OneKeyControl::Combo2);
    EXPECT_EQ(Values(kinds.items), (std::vector<int32_t>{0, 1, 5, 6}));
    EXPECT_EQ(kinds.selected, 1);
    page.edit.OneKeyList[0].CallKind = 8;
    EXPECT_EQ(page.OpenEditor(kKeys, 1, kCallKind).selected, 0);
}

TEST_F(OneKeyModelTest, TargetsAreQuickCallSlotsOrThePickedContact) {
    cp.RadioSet.OneKey.QuickCalls[1] = {1, 0};
    cp.RadioSet.OneKey.QuickCalls[3] = {3, 0};
    Stored(1) = {0, 1, 1, 2, 0, 0, -1, -1};
    OneKeyModel page(cp);
    EXPECT_EQ(page.CellText(kKeys, 1, kTarget), "QuickCall 2");
    const OneKeyEditor slots = page.OpenEditor(kKeys, 1, kTarget);
    EXPECT_EQ(slots.control, OneKeyControl::Combo1_5);
    EXPECT_EQ(Values(slots.items), (std::vector<int32_t>{0, 2, 4}));
    EXPECT_EQ(slots.items[1].text, "QuickCall 2");
    EXPECT_EQ(slots.selected, 1);

    // A slot that became none shows none, and the target keeps its number until its type is applied.
    page.Apply(kSlots, 2, 1, 0);
    EXPECT_EQ(page.CellText(kKeys, 1, kTarget), "None");
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 2);
    page.Apply(kKeys, 1, kTargetType, 1);
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 0);

    // From quick call to contact: the number stays when that contact is present.
    page.edit.OneKeyList[0].CallList = 2;
    page.Apply(kKeys, 1, kTargetType, 2);
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 2);
    EXPECT_EQ(page.CellText(kKeys, 1, kTarget), "Alice");
    page.edit.OneKeyList[0] = {0, 1, 1, 4, 0, 0, -1, -1};
    page.Apply(kKeys, 1, kTargetType, 2);  // contact 4 is present too
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 4);
    page.edit.OneKeyList[0] = {0, 1, 1, 6, 0, 0, -1, -1};
    page.Apply(kKeys, 1, kTargetType, 2);
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 0);

    // The contact picked is the one stored, though an earlier contact has its name and call ID.
    const OneKeyEditor button = page.OpenEditor(kKeys, 1, kTarget);
    EXPECT_EQ(button.control, OneKeyControl::Command_Contact);
    EXPECT_EQ(button.contactIndex, -1);
    page.Apply(kKeys, 1, kTarget, 3);
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 4);
    const OneKeyEditor picked = page.OpenEditor(kKeys, 1, kTarget);
    EXPECT_EQ(picked.text, "Alice");
    EXPECT_EQ(picked.contactIndex, 3);
    EXPECT_EQ(picked.contactId, 200);
    // The picker's none entry stores no target.
    page.Apply(kKeys, 1, kTarget, -1);
    EXPECT_EQ(page.edit.OneKeyList[0].CallList, 0);
    EXPECT_EQ(page.CellText(kKeys, 1, kTarget), "None");
}

TEST_F(OneKeyModelTest, AContactTargetNumberFromAFileMayHoldAnyValue) {
    // The lowest and highest numbers a file can hold name no contact: shown, edited and applied as none.
    for (const int32_t stored : {INT32_MIN, -1, 1001, INT32_MAX}) {
        Stored(1) = {0, 1, 2, stored, 2, 0, -1, -1};
        OneKeyModel page(cp);
        EXPECT_EQ(page.edit.OneKeyList[0].CallKind, 0) << stored;
        EXPECT_EQ(page.CellText(kKeys, 1, kTarget), stored > 0 ? "" : "None") << stored;
        EXPECT_EQ(page.OpenEditor(kKeys, 1, kTarget).contactIndex, -1) << stored;
        EXPECT_EQ(Values(page.OpenEditor(kKeys, 1, kCallKind).items), (std::vector<int32_t>{0, 5, 6})) << stored;
        page.Apply(kKeys, 1, kTargetType, 2);
        EXPECT_EQ(page.edit.OneKeyList[0].CallList, 0) << stored;
    }
}

TEST_F(OneKeyModelTest, GreyCellsOpenNothing) {
    Stored(1) = {0, 1, 0, 0, 0, 0, -1, -1};  // no target
    Stored(2) = {0, 1, 1, 0, 0, 0, -1, -1};  // quick call
    Stored(3) = {0, 1, 2, 2, 2, 0, -1, -1};  // private call to contact 2
    Stored(4) = {0, 1, 2, 2, 6, 0, -1, -1};  // status message to contact 2
    OneKeyModel page(cp);
    const struct {
        int row;
        std::vector<bool> enabled;  // columns 3 to 6
    } rows[] = {
        {1, {true, false, false, false}},
        {2, {true, true, false, false}},
        {3, {true, true, true, false}},
        {4, {true, true, true, true}},
    };
    for (const auto& r : rows) {
        for (int column = 3; column <= 6; ++column) {
            const bool enabled = r.enabled[static_cast<std::size_t>(column - 3)];
            EXPECT_EQ(page.CellEnabled(kKeys, r.row, column), enabled) << r.row << "," << column;
            EXPECT_EQ(page.OpenEditor(kKeys, r.row, column).control != OneKeyControl::None, enabled)
                << r.row << "," << column;
        }
        EXPECT_FALSE(page.CellEnabled(kKeys, r.row, 2));
    }
    // Headings and labels open nothing either.
    EXPECT_EQ(page.OpenEditor(kKeys, 0, kTargetType).control, OneKeyControl::None);
    EXPECT_EQ(page.OpenEditor(kSlots, 1, 0).control, OneKeyControl::None);
    EXPECT_EQ(page.CellText(kKeys, 0, kTargetType), "Target Type");
    EXPECT_EQ(page.CellText(kKeys, 2, 0), "Programmable Key 2");
    EXPECT_EQ(page.CellText(kKeys, 0, 1), "");
}

TEST_F(OneKeyModelTest, APresetMessageCallOffersTheValidPresetMessages) {
    cp.PrefabSmsList[1].Valid = 1;
    cp.PrefabSmsList[1].Context = std::string("Line one\r\nLine two") + '\0';
    cp.PrefabSmsList[4].Valid = 1;
    Stored(1) = {0, 1, 2, 2, 4, 2, -1, -1};
    OneKeyModel page(cp);
    EXPECT_EQ(page.CellText(kKeys, 1, kCallKind), "Preset Message");
    EXPECT_EQ(page.CellText(kKeys, 1, kContent), "Line one|Line two");
    const OneKeyEditor content = page.OpenEditor(kKeys, 1, kContent);
    EXPECT_EQ(content.control, OneKeyControl::Combo1_7);
    EXPECT_EQ(Values(content.items), (std::vector<int32_t>{0, 2, 5}));
    EXPECT_EQ(content.selected, 1);
    page.Apply(kKeys, 1, kContent, 5);
    EXPECT_EQ(page.edit.OneKeyList[0].Content_ID, 5);
    page.Apply(kKeys, 1, kContent, 0);
    EXPECT_EQ(page.edit.OneKeyList[0].Content_ID, 0);

    // Leaving the kinds with content drops the content on its next apply.
    page.Apply(kKeys, 1, kCallKind, 5);
    page.Apply(kKeys, 1, kContent, 2);
    EXPECT_EQ(page.edit.OneKeyList[0].Content_ID, 0);
}

}  // namespace
