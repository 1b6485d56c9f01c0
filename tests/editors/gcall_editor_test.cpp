#include "editors/digital_lists/gcall_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data_reset.h"
#include "core/record_access.h"
#include "editor_test_fixture.h"
#include "support/sample_codeplug.h"

namespace {

constexpr int16_t kPrivate = 0;
constexpr int16_t kGroup = 1;
constexpr int16_t kAll = 2;

class GCallEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetContacts(cp);
        ResetGroupCallLists(cp);
        cp.ContactList[0].Valid = 0;  // no contact but the test's own
    }

    void Contact(std::size_t index, int32_t code, int16_t type, const std::string& name) {
        PutContact(cp, index, code, type, name);
    }

    void List(std::size_t index, const std::string& name, std::vector<int32_t> members) {
        GCall& list = cp.GroupCallList[index];
        list.Valid = 1;
        list.G_Name = name;
        list.G_Count = static_cast<int16_t>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) list.G_List[i] = members[i];
    }

    GCallEditor& Open(int32_t row) {
        OpenOn(ListKind::GroupCall, row);
        editor.Load();
        return editor;
    }

    // Each list as (contact index, name, call ID) in its order.
    using Entries = std::vector<std::tuple<int32_t, std::string, std::string>>;
    static Entries Of(const std::vector<MemberItem>& items) {
        Entries entries;
        for (const MemberItem& item : items) entries.emplace_back(item.value, item.texts.at(0), item.texts.at(1));
        return entries;
    }

    GCallEditor editor{cp};
};

TEST_F(GCallEditorTest, OnlyPresentGroupContactsThatAreNoMembersAreOffered) {
    Contact(0, 100, kGroup, "Zulu");
    Contact(1, 101, kPrivate, "Alpha private");
    Contact(2, 102, kAll, "All call");
    Contact(3, 103, kGroup, "bravo");
    Contact(4, 104, kGroup, "Charlie");
    Contact(5, 105, kGroup, "Charlie");  // equal names: by contact index
    Contact(6, 106, kGroup, "Absent");
    cp.ContactList[6].Valid = 0;
    Contact(7, 107, kGroup, "Member");
    Contact(8, 100, kGroup, "Twin of Zulu");  // a call ID two group contacts share
    List(0, "Team", {7, 1});                  // a private member: shown, never offered

    Open(1);
    EXPECT_EQ(Of(editor.lists.available), (Entries{{4, "Charlie", "104"},
                                                   {5, "Charlie", "105"},
                                                   {8, "Twin of Zulu", "100"},
                                                   {0, "Zulu", "100"},
                                                   {3, "bravo", "103"}}));
    EXPECT_EQ(Of(editor.lists.members), (Entries{{1, "Alpha private", "101"}, {7, "Member", "107"}}));
    EXPECT_EQ(editor.members, (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(editor.lists.members[0].keys, (std::vector<std::string>{"M101", "C101"}));
    EXPECT_EQ(editor.nameText, "Team");
    EXPECT_TRUE(host.messages.empty());  // the shared call ID opens the list like any other
}

TEST_F(GCallEditorTest, MembersAreTheirContactsWhateverTheirIdOrName) {
    Contact(0, 500, kPrivate, "Shared");  // first in the list with the ID
    Contact(1, 500, kGroup, "Shared");
    Contact(2, 600, kGroup, "");  // present without a name
    Contact(3, 700, kGroup, "Gone");
    cp.ContactList[3].Valid = 0;
    List(4, "Mixed", {1, 2, 3, 2, -1, 1000});
    cp.GroupCallList[4].G_Count = 6;

    Open(5);
    EXPECT_EQ(Of(editor.lists.members), (Entries{{2, "", "600"}, {1, "Shared", "500"}}));
    editor.members = {1, 2};  // the user moves "Shared" up: the members are stored
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    const GCall& list = cp.GroupCallList[4];
    EXPECT_EQ(list.G_Count, 2);
    EXPECT_EQ(list.G_List[0], 1);  // the group contact, not the private one that comes first by ID
    EXPECT_EQ(list.G_List[1], 2);
    EXPECT_EQ(list.G_List[2], 3);  // entries past the count keep what they held

    // A count beyond the list from a file reads no further than 64 entries.
    cp.GroupCallList[4].G_Count = 300;
    Open(5);
    EXPECT_EQ(editor.members.size(), 2u);
}

TEST_F(GCallEditorTest, TheNameIsProposedStoredAndKeptFreeOfRepeats) {
    Contact(0, 100, kGroup, "Group 1");
    List(0, "Group List 1", {0});
    List(1, "Night", {0});

    // An empty record proposes a free default name; with members an empty box stores it.
    Open(3);
    EXPECT_EQ(editor.nameText, "Group List 2");
    editor.nameText = "  ";
    editor.members = {0};
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.GroupCallList[2].G_Name.raw(), "Group List 2" + std::string(23, ' '));
    EXPECT_EQ(cp.GroupCallList[2].Valid, 1);

    // A name another list holds is refused whatever the duplicate-name option says.
    for (const int16_t allow : {int16_t{0}, int16_t{1}}) {
        AllowSameName = allow;
        Open(3);
        editor.nameText = "Night";
        const Codeplug before = cp;
        const CommitResult result = editor.Commit(PendingAction::Next);
        EXPECT_EQ(result.end, CommitEnd::Refused);
        EXPECT_EQ(result.refusal, (Refusal{99000, GCallEditor::kNameBox}));
        EXPECT_TRUE(cp == before);
        EXPECT_EQ(RowOf(ListKind::GroupCall), 3);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "The name is already used. Enter another name."));

    // Its own name is no repeat.
    Open(2);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
}

TEST_F(GCallEditorTest, AListWithoutMembersIsStoredEmptyAndChannelsLetGoOfIt) {
    Contact(0, 100, kGroup, "Group 1");
    List(1, "Night", {0});
    for (const std::size_t channel : {0u, 1u}) {
        cp.ChannelList[channel].Valid = 1;
        cp.ChannelList[channel].GroupID = 2;
    }
    cp.ChannelList[1].Valid = 0;  // an absent channel keeps what it holds

    Open(2);
    editor.members.clear();
    editor.nameText = "Typed";  // a name without members is not stored
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    const GCall& list = cp.GroupCallList[1];
    EXPECT_EQ(list.Valid, 0);
    EXPECT_EQ(list.G_Count, 0);
    EXPECT_EQ(list.G_Name.raw(), std::string(35, ' '));
    EXPECT_EQ(list.G_List[0], 0);
    EXPECT_EQ(cp.ChannelList[0].GroupID, 0);
    EXPECT_EQ(cp.ChannelList[1].GroupID, 2);
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});

    // An empty record that stays empty writes no name either, and refuses nothing.
    Open(3);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_FALSE(IsPresent(cp.GroupCallList[2]));
}

TEST_F(GCallEditorTest, TheOrderComparesNamesByCodeUnitsThenIndexes) {
    const auto item = [](int32_t index, const char* name) { return MemberItem{index, {name, "1"}, {}}; };
    EXPECT_TRUE(GCallItemBefore(item(9, "Zed"), item(1, "abc")));
    EXPECT_TRUE(GCallItemBefore(item(9, "Contact 1"), item(1, "Contact 10")));
    EXPECT_TRUE(GCallItemBefore(item(1, "Same"), item(2, "Same")));
    EXPECT_FALSE(GCallItemBefore(item(2, "Same"), item(1, "Same")));
    EXPECT_TRUE(GCallItemBefore(item(5, "Zed"), item(1, "组")));
}

}  // namespace
