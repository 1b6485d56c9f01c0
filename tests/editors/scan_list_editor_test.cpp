// The scan-list editor without its dialog: the members it offers (channels of present zones, each
// under the first zone that holds it), the priority, revert and time choices, and its commit.

#include "editors/channel_plan/scan_list_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data_reset.h"
#include "core/record_access.h"
#include "core/stored_value_item.h"
#include "editor_test_fixture.h"

namespace {

class ScanListEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ResetScanLists(cp);
        for (int i = 0; i < 10; ++i) {
            ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(i)];
            channel.Valid = 1;
            channel.Name = "Ch " + std::to_string(i + 1);
        }
        // Zone 0 holds channels 3 and 1, zone 2 holds 4, 1 and 6, zone 5 holds 6 and 8; zone 1 is
        // absent, and channel 9 is in no zone.
        SetZone(0, {3, 1});
        SetZone(1, {7});
        cp.ZoneList[1].Valid = 0;
        SetZone(2, {4, 1, 6});
        SetZone(5, {6, 8});
    }
    void SetZone(int index, const std::vector<int16_t>& channels) {
        ZoneData& zone = cp.ZoneList[static_cast<std::size_t>(index)];
        zone.Valid = 1;
        zone.ZoneName = "Zone " + std::to_string(index + 1);
        zone.Members.Chs.fill(-1);
        std::copy(channels.begin(), channels.end(), zone.Members.Chs.begin());
        zone.Members.CH_Count = static_cast<int16_t>(channels.size());
    }
    Scan& StoreScan(int index, const std::vector<int16_t>& channels) {
        Scan& scan = cp.ScanLists[static_cast<std::size_t>(index)];
        scan.valid = 1;
        scan.name = "Scan " + std::to_string(index + 1);
        scan.Members.CH_Index.fill(-1);
        scan.Members.Zone_Index.fill(-1);
        std::copy(channels.begin(), channels.end(), scan.Members.CH_Index.begin());
        // A zone the radio takes; the editor shows each member in the first zone that holds it.
        std::fill_n(scan.Members.Zone_Index.begin(), channels.size(), int16_t{0});
        scan.Members.cH_Count = static_cast<int16_t>(channels.size());
        return scan;
    }
    std::vector<int32_t> Entries(std::initializer_list<ScanMemberRef> members) {
        std::vector<int32_t> values;
        for (const ScanMemberRef member : members) values.push_back(ScanEntryValue(member));
        return values;
    }
    static std::vector<ScanMemberRef> MembersOf(const std::vector<MemberItem>& items) {
        std::vector<ScanMemberRef> members;
        for (const MemberItem& item : items) members.push_back(*ScanMemberOf(item.value));
        return members;
    }
    static std::vector<int32_t> ChoiceData(const std::vector<ComboItem>& items) {
        std::vector<int32_t> data;
        for (const ComboItem& item : items) data.push_back(item.data);
        return data;
    }
    // The time items' texts as the four lists show them.
    // What each time list shows: its item, or the item of its own a stored time the list lacks gets.
    std::vector<std::string> TimesShown() const {
        std::vector<std::string> texts;
        for (int time = 0; time < ScanListEditor::kTimes; ++time) {
            const std::vector<std::string> items = ScanListEditor::TimeTexts(time);
            const int position = editor.times[static_cast<std::size_t>(time)];
            texts.push_back(position >= 0 && position < static_cast<int>(items.size())
                                ? items[static_cast<std::size_t>(position)]
                                : StoredValueText(NumberedItems(items), position));
        }
        return texts;
    }

    ScanListEditor editor{cp};
};

TEST_F(ScanListEditorTest, AnEmptyRecordProposesANameAndOffersTheChannelsOfPresentZones) {
    OpenOn(ListKind::ScanList, 3);
    editor.Load();
    EXPECT_EQ(editor.nameText, "Scan List 1");
    EXPECT_TRUE(editor.lists.members.empty());
    // Zone by zone, each channel once under the zone it was met in first.
    EXPECT_EQ(MembersOf(editor.lists.available), (std::vector<ScanMemberRef>{{3, 0}, {1, 0}, {4, 2}, {6, 2}, {8, 5}}));
    const MemberItem& entry = editor.lists.available[2];
    EXPECT_EQ(entry.texts, (std::vector<std::string>{"5", "Ch 5", "0005"}));
    EXPECT_EQ(entry.keys, (std::vector<std::string>{"N5", "C2", "S2"}));
    // The reset's settings.
    EXPECT_EQ(TimesShown(), (std::vector<std::string>{"2.0", "3.0", "3.1", "3.1"}));
    EXPECT_EQ(editor.priorityMode, 0);
    EXPECT_EQ(ChoiceData(editor.revertChoices), (std::vector<int32_t>{0, 1, 4, 5}));
    EXPECT_EQ(editor.priorityEnabled, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(editor.frameEnabled);

    // A channel of zones 2 and 5 goes in with zone 2; -1 fills both arrays past the count.
    editor.MembersMoved(Entries({{6, 2}, {3, 0}}));
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    const Scan& scan = cp.ScanLists[2];
    EXPECT_EQ(scan.valid, 1);
    EXPECT_EQ(scan.name.text(), "Scan List 1");
    EXPECT_EQ(scan.Members.cH_Count, 2);
    std::array<int16_t, 32> channels;
    std::array<int16_t, 32> zones;
    channels.fill(-1);
    zones.fill(-1);
    channels[0] = 6, zones[0] = 2, channels[1] = 3, zones[1] = 0;
    EXPECT_EQ(scan.Members.CH_Index, channels);
    EXPECT_EQ(scan.Members.Zone_Index, zones);
    EXPECT_EQ(scan.Timing.Scn_LookBackTimeA, 20);
    EXPECT_EQ(scan.Timing.Scn_DwellTime, 31);
}

TEST_F(ScanListEditorTest, StoredMembersOutsideTheListsOrTheZonesAreDropped) {
    // Past the channel list, negative, in no zone, absent, repeated; the stored zones are not read.
    Scan& scan = StoreScan(0, {300, 4, -7, 9, 2, 1, 4, 8});
    cp.ChannelList[2].Valid = 0;
    scan.Members.Zone_Index.fill(14);
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    EXPECT_EQ(editor.members, (std::vector<ScanMemberRef>{{4, 2}, {1, 0}, {8, 5}}));
    EXPECT_EQ(MembersOf(editor.lists.available), (std::vector<ScanMemberRef>{{3, 0}, {6, 2}}));
    // Members the radio cannot hold (past the channel list, negative) make OK store the shown ones; left
    // as they are then, they stay; once the user moves one, the shown ones are stored.
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(std::vector<int16_t>(scan.Members.CH_Index.begin(), scan.Members.CH_Index.begin() + 4),
              (std::vector<int16_t>{4, 1, 8, -1}));
    EXPECT_EQ(std::vector<int16_t>(scan.Members.Zone_Index.begin(), scan.Members.Zone_Index.begin() + 4),
              (std::vector<int16_t>{2, 0, 5, -1}));
    scan.Members.Zone_Index = {14, 14, 14};
    const ScanMembers stored = scan.Members;
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(scan.Members == stored);
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    editor.MembersReordered(Entries({{1, 0}, {4, 2}, {8, 5}}));
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(scan.Members.cH_Count, 3);
    EXPECT_EQ(std::vector<int16_t>(scan.Members.CH_Index.begin(), scan.Members.CH_Index.begin() + 4),
              (std::vector<int16_t>{1, 4, 8, -1}));
    EXPECT_EQ(std::vector<int16_t>(scan.Members.Zone_Index.begin(), scan.Members.Zone_Index.begin() + 4),
              (std::vector<int16_t>{0, 2, 5, -1}));
}

TEST_F(ScanListEditorTest, APriorityChannelMovedOutFallsBackToNone) {
    Scan& scan = StoreScan(0, {3, 4, 6});
    scan.Timing.Scn_PriorityCh = 3;
    scan.Timing.Scn_PriorityCH1 = 4 + 2;
    scan.Timing.Scn_PriorityCH2 = 1;
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    EXPECT_EQ(ChoiceData(editor.priorityChoices), (std::vector<int32_t>{0, 1, 5, 6, 8}));
    EXPECT_EQ(editor.priorityChoices[3].text, "Ch 5");
    EXPECT_EQ(editor.priorityChannel, (std::array<int, 2>{3, 1}));
    EXPECT_EQ(editor.priorityEnabled, (std::array<bool, 2>{true, true}));

    // Reordering keeps the lists; Out of channel 4 rebuilds them without it.
    editor.MembersReordered(Entries({{6, 2}, {4, 2}, {3, 0}}));
    EXPECT_EQ(ChoiceData(editor.priorityChoices), (std::vector<int32_t>{0, 1, 5, 6, 8}));
    editor.MembersMoved(Entries({{6, 2}, {3, 0}}));
    EXPECT_EQ(ChoiceData(editor.priorityChoices), (std::vector<int32_t>{0, 1, 8, 5}));
    EXPECT_EQ(editor.priorityChannel, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(scan.Timing.Scn_PriorityCH1, 0);
    EXPECT_EQ(scan.Timing.Scn_PriorityCH2, 1);
}

// A priority mode the user picks is stored with the priority channels as shown: a stored channel that
// is no member shows "None" and must not come back behind it.
TEST_F(ScanListEditorTest, APickedPriorityModeIsStoredWithTheChannelsShown) {
    Scan& scan = StoreScan(0, {3, 4});
    scan.Timing.Scn_PriorityCh = 0;
    scan.Timing.Scn_PriorityCH1 = 6 + 2;  // channel 7, no member
    const Scan stored = scan;
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    EXPECT_EQ(editor.priorityChannel[0], 0);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_TRUE(scan == stored);  // left alone, it stays

    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    editor.ChangePriorityMode(1);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(scan.Timing.Scn_PriorityCh, 1);
    EXPECT_EQ(scan.Timing.Scn_PriorityCH1, 0);
}

TEST_F(ScanListEditorTest, TheRevertChoiceFollowsWhatThePriorityModeOffers) {
    const struct {
        int newMode;
        std::vector<int32_t> offered;
        uint8_t revert;
    } cases[] = {
        {1, {0, 1, 2, 4, 5, 6}, 0},
        {2, {0, 1, 3, 4, 5, 7}, 7},
        {0, {0, 1, 4, 5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newMode);
        Scan& scan = StoreScan(0, {3});
        scan.Timing.Scn_PriorityCh = 3;
        scan.Timing.Scn_RevertCh = 7;
        scan.Timing.Scn_Mode = 9;  // never edited, always written back
        OpenOn(ListKind::ScanList, 1);
        editor.Load();
        EXPECT_EQ(editor.revertChoices[static_cast<std::size_t>(editor.revert)].data, 7);
        EXPECT_EQ(editor.revertChoices[static_cast<std::size_t>(editor.revert)].text, "Priority Channel2 + Talkback");
        editor.ChangePriorityMode(c.newMode);
        EXPECT_EQ(ChoiceData(editor.revertChoices), c.offered);
        EXPECT_EQ(editor.revertChoices[static_cast<std::size_t>(editor.revert)].data, c.revert);
        // A mode with fewer priority channels leaves both combos enabled until the next showing.
        EXPECT_EQ(editor.priorityEnabled, (std::array<bool, 2>{true, true}));
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_EQ(scan.Timing.Scn_PriorityCh, c.newMode);
        EXPECT_EQ(scan.Timing.Scn_RevertCh, c.revert);
        EXPECT_EQ(scan.Timing.Scn_Mode, 9);
    }
}

TEST_F(ScanListEditorTest, TimesOutsideTheirListsShowAsStoredAndStayUntilPicked) {
    Scan& scan = StoreScan(0, {3});
    scan.Timing = {0, 7, 0, 0, 9, 3, 51, 0, 50};
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    EXPECT_EQ(TimesShown(), (std::vector<std::string>{"0.3", "5.1", "0.0", "5.0"}));
    EXPECT_EQ(editor.priorityMode, 0);
    EXPECT_EQ(editor.revertChoices[static_cast<std::size_t>(editor.revert)].data, 0);
    // Left as shown, the settings stay as stored; a time the user picks is stored alone.
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(scan.Timing, (ScanTiming{0, 7, 0, 0, 9, 3, 51, 0, 50}));
    OpenOn(ListKind::ScanList, 1);
    editor.Load();
    editor.times[1] = 2;
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(scan.Timing, (ScanTiming{0, 7, 0, 0, 9, 3, 7, 0, 50}));
}

TEST_F(ScanListEditorTest, TheNameEnablesTheSettingsAndIsUniqueWhateverTheOption) {
    StoreScan(0, {3});
    Scan& scan = StoreScan(1, {4});
    scan.Timing.Scn_PriorityCh = 1;
    OpenOn(ListKind::ScanList, 2);
    editor.Load();
    // Settings changed, then the name cleared and given again: the settings come back as loaded,
    // the revert as last chosen where the restored mode offers it.
    editor.ChangePriorityMode(3);
    editor.ChangeRevert(6);  // value 6
    editor.times[0] = 10;
    editor.ChangeName("  ");
    EXPECT_FALSE(editor.frameEnabled);
    editor.EnterNameBox();
    EXPECT_EQ(editor.nameText, "Scan List 1");
    EXPECT_TRUE(editor.frameEnabled);
    EXPECT_EQ(editor.priorityMode, 1);
    EXPECT_EQ(editor.revertChoices[static_cast<std::size_t>(editor.revert)].data, 6);
    EXPECT_EQ(editor.times[0], 15);

    for (const int16_t allow : {int16_t{0}, int16_t{1}}) {
        AllowSameName = allow;
        host.messages.clear();
        editor.ChangeName("Scan 1");
        const Codeplug before = cp;
        EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Refused);
        EXPECT_EQ(Messages(), std::vector<std::string>{"The name is already used. Enter another name."});
        EXPECT_TRUE(cp == before);
        EXPECT_EQ(RowOf(ListKind::ScanList), 2);
    }
    AllowSameName = 0;
}

TEST_F(ScanListEditorTest, AListLeftWithoutNameOrMembersGoesFromEveryChannel) {
    StoreScan(0, {3});
    StoreScan(1, {4});
    cp.ChannelList[3].ScanListSlot = {0, 1, 255, 255, 255, 255, 255, 255};
    for (const bool clearName : {true, false}) {
        SCOPED_TRACE(clearName);
        Scan& scan = StoreScan(0, {3});
        const Scan before = scan;
        OpenOn(ListKind::ScanList, 1);
        editor.Load();
        if (clearName) {
            editor.ChangeName("");
            editor.ChangePriorityMode(2);
        } else {
            editor.MembersMoved({});
        }
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        // Only the flag changes: name, settings and members stay.
        Scan expected = before;
        expected.valid = 0;
        EXPECT_EQ(scan, expected);
        EXPECT_EQ(cp.ChannelList[3].ScanListSlot[0], 1);
        EXPECT_EQ(cp.ChannelList[3].ScanListSlot[1], 255);
        cp.ChannelList[3].ScanListSlot = {0, 1, 255, 255, 255, 255, 255, 255};
    }
}

}  // namespace
