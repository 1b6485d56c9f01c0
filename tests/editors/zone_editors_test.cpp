// The zone and roaming-zone editors without their dialogs: what a load offers, what a commit stores
// or refuses, the packing of stored members, and the zone editor's repair of the scan lists.

#include <gtest/gtest.h>

#include <vector>

#include "core/program_state.h"
#include "core/record_access.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/roam_zone_editor.h"
#include "editors/channel_plan/zone_editor.h"

namespace {

std::vector<int32_t> Values(const std::vector<MemberItem>& items) {
    std::vector<int32_t> values;
    for (const MemberItem& item : items) values.push_back(item.value);
    return values;
}

template <std::size_t N>
std::vector<int16_t> Entries(const std::array<int16_t, N>& entries) {
    return {entries.begin(), entries.end()};
}

class ZoneEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (int i = 0; i < 8; ++i) AddChannel(i, "Ch " + std::to_string(i + 1));
    }
    void AddChannel(int index, const std::string& name) {
        ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(index)];
        channel.Valid = 1;
        channel.Name = name;
    }
    void SetZone(int index, const std::string& name, const std::vector<int16_t>& channels, int16_t count = -1) {
        ZoneData& zone = cp.ZoneList[static_cast<std::size_t>(index)];
        zone.Valid = 1;
        zone.ZoneName = name;
        zone.Members.Chs.fill(-1);
        std::copy(channels.begin(), channels.end(), zone.Members.Chs.begin());
        zone.Members.CH_Count = count >= 0 ? count : static_cast<int16_t>(channels.size());
    }
    void SetScan(int index, const std::vector<int16_t>& channels, const std::vector<int16_t>& zones) {
        Scan& scan = cp.ScanLists[static_cast<std::size_t>(index)];
        scan.valid = 1;
        scan.name = "Scan " + std::to_string(index + 1);
        scan.Members.CH_Index.fill(-1);
        scan.Members.Zone_Index.fill(-1);
        std::copy(channels.begin(), channels.end(), scan.Members.CH_Index.begin());
        std::copy(zones.begin(), zones.end(), scan.Members.Zone_Index.begin());
        scan.Members.cH_Count = static_cast<int16_t>(channels.size());
    }

    ZoneEditor editor{cp};
};

TEST_F(ZoneEditorTest, AnEmptyZoneProposesANameAndOffersEveryPresentChannel) {
    SetZone(0, "Zone 1", {0});
    cp.ChannelList[3].Valid = 0;
    OpenOn(ListKind::Zone, 4);
    editor.Load();
    EXPECT_EQ(editor.nameText, "Zone 2");
    EXPECT_TRUE(editor.lists.members.empty());
    EXPECT_EQ(Values(editor.lists.available), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7}));
    const MemberItem& first = editor.lists.available.front();
    EXPECT_EQ(first.texts, (std::vector<std::string>{"1", "Ch 1", "0001"}));
    EXPECT_EQ(first.keys, (std::vector<std::string>{"N1", "C1", "S1"}));
    EXPECT_EQ(editor.Steps(), (StepButtons{true, true}));
}

TEST_F(ZoneEditorTest, TheCommitStoresNameAndMembersOrMakesTheZoneNotPresent) {
    SetZone(0, "Base", {0});
    const struct {
        const char* name;
        std::vector<int32_t> members;
        int16_t allowSameName;
        CommitEnd end;
        int16_t valid;
        std::string storedName;  // the name the record holds afterwards
        std::vector<std::string> messages;
    } cases[] = {
        {"North", {5, 2, 7}, 0, CommitEnd::Close, 1, "North", {}},
        // Nothing to keep: not present, the old name and members stay in the record.
        {"", {5, 2}, 0, CommitEnd::Close, 0, "Old", {}},
        {"North", {}, 0, CommitEnd::Close, 0, "Old", {}},
        // Blanks are a name: stored present with an empty name.
        {"   ", {1}, 0, CommitEnd::Close, 1, "", {}},
        {"Base", {1}, 0, CommitEnd::Refused, 0, "Old", {"The name is already used. Enter another name."}},
        {"Base", {1}, 1, CommitEnd::Refused, 0, "Old", {"The name is already used. Enter another name."}},
        // A repeated name without members needs no test: the zone goes.
        {"Base", {}, 0, CommitEnd::Close, 0, "Old", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("name '") + c.name + "'");
        ZoneData& zone = cp.ZoneList[2];
        zone.Valid = 0;
        zone.ZoneName = "Old";
        zone.Members.CH_Count = 1;
        zone.Members.Chs.fill(-1);
        zone.Members.Chs[0] = 4;
        zone.CurWorkCH = 4;
        zone.CurWorkCH_Sub = 6;
        const ZoneData before = zone;
        AllowSameName = c.allowSameName;
        host.messages.clear();
        OpenOn(ListKind::Zone, 3);
        editor.Load();
        editor.nameText = c.name;
        editor.TakeMembers(c.members);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, c.end);
        EXPECT_EQ(zone.Valid, c.valid);
        EXPECT_EQ(zone.ZoneName.text(), c.storedName);
        EXPECT_EQ(Messages(), c.messages);
        if (c.valid == 1) {
            EXPECT_EQ(zone.Members.CH_Count, static_cast<int16_t>(c.members.size()));
            std::vector<int16_t> expected(c.members.begin(), c.members.end());
            expected.resize(16, -1);
            EXPECT_EQ(Entries(zone.Members.Chs), expected);
            EXPECT_EQ(zone.ZoneName.raw().substr(0, c.storedName.size() + 1), c.storedName + '\0');
        } else {
            EXPECT_EQ(zone.Members, before.Members);
        }
        // The zone's current channels are never the editor's business.
        EXPECT_EQ(zone.CurWorkCH, 4);
        EXPECT_EQ(zone.CurWorkCH_Sub, 6);
    }
    AllowSameName = 0;
}

TEST_F(ZoneEditorTest, StoredMembersArePackedIntoTheCommitOnlyAndStrayEntriesNameNothing) {
    // A repeat, an empty entry, an entry past the channel list, an absent channel, a count too large.
    SetZone(1, "Mixed", {6, 2, 6, -1, 300, 3, 1}, 40);
    cp.ChannelList[3].Valid = 0;
    const Codeplug before = cp;
    OpenOn(ListKind::Zone, 2);
    {
        ZoneEditor cancelled(cp);
        cancelled.Load();
        EXPECT_EQ(Values(cancelled.lists.members), (std::vector<int32_t>{6, 2, 1}));
        EXPECT_EQ(Values(cancelled.lists.available), (std::vector<int32_t>{0, 4, 5, 7}));
        EXPECT_EQ(cancelled.members, (std::vector<int16_t>{6, 2, 1}));
    }
    // Cancel is the dialog going without a commit: every record as it was.
    EXPECT_TRUE(cp == before);

    // Clearing the name keeps the members the load packed, without the one past the channel list.
    editor.Load();
    editor.nameText = "";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    const ZoneData& zone = cp.ZoneList[1];
    EXPECT_EQ(zone.Valid, 0);
    EXPECT_EQ(zone.Members.CH_Count, 4);
    EXPECT_EQ(Entries(zone.Members.Chs),
              (std::vector<int16_t>{6, 2, 3, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ZoneEditorTest, AChannelTakenOutOfItsOnlyZoneLeavesTheScanLists) {
    SetZone(0, "A", {0, 1, 2});
    SetZone(1, "B", {1, 5});
    SetScan(0, {0, 1}, {0, 0});
    SetScan(1, {0}, {0});
    cp.ChannelList[4].ScanListSlot = {1, 0, 255, 255, 255, 255, 255, 255};
    OpenOn(ListKind::Zone, 1);
    editor.Load();
    editor.TakeMembers({2, 1});  // channel 0 out; channel 1 stays here and in zone B
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(RowOf(ListKind::Zone), 2);
    EXPECT_EQ(host.refreshedRows, (std::vector<std::pair<ListKind, int32_t>>{{ListKind::Zone, 1}}));

    const ScanMembers& kept = cp.ScanLists[0].Members;
    EXPECT_EQ(kept.cH_Count, 1);
    EXPECT_EQ(kept.CH_Index[0], 1);
    EXPECT_EQ(kept.Zone_Index[0], 0);
    // The list left without members goes, and the channels' slots let it go.
    EXPECT_FALSE(IsPresent(cp.ScanLists[1]));
    EXPECT_EQ(cp.ChannelList[4].ScanListSlot[0], 0);
    EXPECT_EQ(cp.ChannelList[4].ScanListSlot[1], 255);
}

TEST_F(ZoneEditorTest, PreviousAndNextStopAtTheEnds) {
    for (const auto& [row, steps] : {std::pair{1, StepButtons{false, true}}, std::pair{16, StepButtons{true, false}}}) {
        OpenOn(ListKind::Zone, row);
        editor.Load();
        EXPECT_EQ(editor.Steps(), steps);
    }
}

class RoamZoneEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (int i = 0; i < 6; ++i) {
            Wander_Channel& channel = cp.RoamingChannelList[static_cast<std::size_t>(i)];
            channel.Valid = 1;
            channel.WCName = "Roam " + std::to_string(i + 1);
        }
        RomaZone& first = cp.RoamingZoneList[0];
        first.Valid = 1;
        first.Name = "Roam Zone 1";
        first.RomaCH_Count = 1;
        first.RomaCH_Index.fill(-1);
        first.RomaCH_Index[0] = 0;
    }

    RoamZoneEditor editor{cp};
};

TEST_F(RoamZoneEditorTest, LoadPacksACopyAndTheCommitStoresTheMembersWithoutRepairs) {
    RomaZone& zone = cp.RoamingZoneList[4];
    zone.Valid = 1;
    zone.Name = "Coast";
    zone.RomaCH_Index.fill(-1);
    for (const auto& [i, entry] : {std::pair{0, 3}, {1, 3}, {2, -1}, {3, 250}, {4, 1}}) {
        zone.RomaCH_Index[static_cast<std::size_t>(i)] = static_cast<int16_t>(entry);
    }
    zone.RomaCH_Count = 5;
    const Codeplug before = cp;
    OpenOn(ListKind::RoamingZone, 5);
    editor.Load();
    EXPECT_EQ(editor.nameText, "Coast");
    EXPECT_EQ(Values(editor.lists.members), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(Values(editor.lists.available), (std::vector<int32_t>{0, 2, 4, 5}));
    EXPECT_TRUE(cp == before);

    editor.TakeMembers({1, 5, 3, 0});
    editor.nameText = "Roam Zone 1";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Refused);
    EXPECT_TRUE(cp == before);
    editor.nameText = "Coast 2";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(zone.RomaCH_Count, 4);
    EXPECT_EQ(std::vector<int16_t>(zone.RomaCH_Index.begin(), zone.RomaCH_Index.begin() + 5),
              (std::vector<int16_t>{1, 5, 3, 0, -1}));
    EXPECT_EQ(zone.Name.text(), "Coast 2");
    // Only the record changed.
    Codeplug expected = before;
    expected.RoamingZoneList[4] = zone;
    EXPECT_TRUE(cp == expected);
}

TEST_F(RoamZoneEditorTest, AnEmptyZoneProposesAFreeNameAndStaysEmptyWithoutMembers) {
    OpenOn(ListKind::RoamingZone, 64);
    editor.Load();
    EXPECT_EQ(editor.nameText, "Roam Zone 2");
    EXPECT_EQ(Values(editor.lists.available), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(editor.Steps(), (StepButtons{true, false}));
    editor.nameText = "";
    editor.EnterNameBox();
    EXPECT_EQ(editor.nameText, "Roam Zone 2");
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_FALSE(IsPresent(cp.RoamingZoneList[63]));
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
