#include "list_io/merge/list_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/record_access.h"
#include "list_io_fixture.h"
#include "merge_records.h"
#include "support/scripted_ui_host.h"

namespace {

using K = PortListKind;

// A live codeplug with a few linked records, and a staging copy whose lists start empty.
class MergeTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        cp.ChannelList[0] = Channel("Analog", 430.0);
        cp.ChannelList[1] = Channel("Digital", 431.0, 1);
        cp.ChannelList[2] = Channel("Spare", 432.0);
        cp.ContactList[0] = Contact("Alice", 100);
        cp.ContactList[1] = Contact("Bob", 200);
        cp.ChannelList[1].Call_ID = 1;  // Bob
        cp.ZoneList[0] = Zone("Home", {0, 1, 2});
        cp.ScanLists[0] = ScanList("A", {0});
        cp.ScanLists[1] = ScanList("B", {1});
        cp.ChannelList[2].ScanListSlot = {0, 1, 255, 255, 255, 255, 255, 255};
        ResetAllStagedLists(*staged, cp);
    }

    void Stage(K kind) { staged->ListImported[static_cast<std::size_t>(kind)] = true; }

    std::unique_ptr<StagedLists> staged = std::make_unique<StagedLists>();
    ScriptedUiHost ui;
};

TEST_F(MergeTest, NothingImportedChangesNothing) {
    const auto before = std::make_unique<Codeplug>(cp);
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp, *before);
}

TEST_F(MergeTest, ChannelsFollowTheirContactByNameIntoAnImportedContactList) {
    cp.ChannelList[0].Call_ID = 0;  // Alice, who is not in the file
    Stage(K::Contact);
    staged->cp.ContactList[4] = Contact("Bob", 200);
    staged->cp.ContactList[7] = Contact("Carol", 300);
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ChannelList[1].Call_ID, 4);  // Bob moved
    EXPECT_EQ(cp.ChannelList[0].Call_ID, 4);  // the first present contact
}

TEST_F(MergeTest, ImportedScanListsKeepTheChannelsThatStillNameThem) {
    Stage(K::ScanList);
    staged->cp.ScanLists[5] = ScanList("B", {});
    staged->StagedScanRefs[5].memberNames[0] = "Digital";
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ChannelList[2].ScanListSlot, (std::array<uint8_t, 8>{5, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(cp.ScanLists[5].Members.cH_Count, 1);
    EXPECT_EQ(cp.ScanLists[5].Members.CH_Index[0], 1);
    EXPECT_EQ(cp.ScanLists[5].Members.Zone_Index[0], 0);
}

TEST_F(MergeTest, ImportedChannelsTakeTheScanListsTheirLineNames) {
    Stage(K::Channel);
    staged->cp.ChannelList[0] = Channel("New", 440.0);
    staged->StagedChScanNames[0] = {"B", "Nowhere", "A", "B"};
    staged->StagedChScanNamesGiven[0] = true;
    staged->cp.ChannelList[1] = Channel("Other", 441.0);
    staged->cp.ChannelList[1].ScanListSlot = {1, 255, 255, 255, 255, 255, 255, 255};  // a file without the column
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ChannelList[0].ScanListSlot, (std::array<uint8_t, 8>{1, 0, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(cp.ChannelList[1].ScanListSlot, (std::array<uint8_t, 8>{1, 255, 255, 255, 255, 255, 255, 255}));
}

TEST_F(MergeTest, ZoneMembersResolveAgainstImportedChannels) {
    Stage(K::Channel);
    Stage(K::Zone);
    staged->cp.ChannelList[3] = Channel("Spare", 432.0);
    staged->cp.ChannelList[4] = Channel("Digital", 431.0, 1);
    staged->cp.ZoneList[0] = Zone("Home", {});
    staged->StagedZoneRefs[0].memberNames = {"Digital", "Gone", "Spare"};
    staged->StagedZoneRefs[0].singleNames = {"Spare", "Gone"};
    staged->cp.ZoneList[1] = Zone("Empty", {});
    staged->StagedZoneRefs[1].memberNames = {"Gone"};
    MergeStagedLists(*staged, cp, 0);
    const ZoneData& home = cp.ZoneList[0];
    EXPECT_EQ(home.Members.CH_Count, 2);
    EXPECT_EQ(home.Members.Chs[0], 4);
    EXPECT_EQ(home.Members.Chs[1], 3);
    EXPECT_EQ(home.CurWorkCH, 3);
    EXPECT_EQ(home.CurWorkCH_Sub, 0);
    EXPECT_FALSE(IsPresent(cp.ZoneList[1]));
}

TEST_F(MergeTest, WithRepeatingNamesFrequenciesTellChannelsApart) {
    Stage(K::Channel);
    Stage(K::Zone);
    staged->cp.ChannelList[0] = Channel("Twin", 430.0);
    staged->cp.ChannelList[1] = Channel("Twin", 431.0);
    staged->cp.ZoneList[0] = Zone("Home", {});
    auto& refs = staged->StagedZoneRefs[0];
    refs.memberNames = {"Twin", "Twin", "Twin"};
    refs.memberRx = {431.0, 430.0, -1};  // the third, without frequencies, is found by name: a repeat
    refs.memberTx = {431.0, 430.0, 430.0};
    MergeStagedLists(*staged, cp, 1);
    EXPECT_EQ(cp.ZoneList[0].Members.CH_Count, 2);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[0], 1);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[1], 0);
}

TEST_F(MergeTest, AScanMemberMustBelongToAZone) {
    Stage(K::Channel);
    Stage(K::ScanList);
    staged->cp.ChannelList[0] = Channel("Analog", 430.0);
    staged->cp.ChannelList[9] = Channel("Loose", 439.0);
    staged->cp.ScanLists[0] = ScanList("A", {});
    staged->StagedScanRefs[0].memberNames = {"Loose", "Analog"};
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ScanLists[0].Members.cH_Count, 1);
    EXPECT_EQ(cp.ScanLists[0].Members.CH_Index[0], 0);
}

TEST_F(MergeTest, GroupListsHoldOnlyGroupCallContacts) {
    cp.ContactList[2] = Contact("Private", 300, 0);
    Stage(K::GroupCall);
    staged->cp.GroupCallList[0].Valid = 1;
    staged->StagedGroupMembers[0].names = {"Private", "Bob", "Bob", "Nobody"};
    staged->cp.GroupCallList[1].Valid = 1;
    staged->StagedGroupMembers[1].names = {"Private"};
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.GroupCallList[0].G_Count, 1);
    EXPECT_EQ(cp.GroupCallList[0].G_List[0], 1);
    EXPECT_EQ(cp.GroupCallList[0].G_List[1], -1);
    EXPECT_FALSE(IsPresent(cp.GroupCallList[1]));
}

// Lists past the last one stored or named are passed over by the rebuild: they must still read as
// blanks, while a list named only in the member rows, and one stored without names, are rebuilt.
TEST_F(MergeTest, GroupListRebuildReachesEveryNamedOrStoredListAndStoresNoMore) {
    Stage(K::GroupCall);
    staged->cp.GroupCallList[0].Valid = 1;
    staged->StagedGroupMembers[0].names = {"Bob"};
    staged->cp.GroupCallList[1].Valid = 1;  // stored, no member names
    staged->StagedGroupMembers[5].names = {"Alice"};  // named past the stored lists
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.GroupCallList[0].G_Count, 1);
    EXPECT_FALSE(IsPresent(cp.GroupCallList[1]));
    EXPECT_EQ(cp.GroupCallList[1].G_Count, 0);
    EXPECT_EQ(cp.GroupCallList[5].G_Count, 1);
    EXPECT_EQ(cp.GroupCallList[5].G_List[0], 0);
    EXPECT_TRUE(IsPresent(cp.GroupCallList[5]));
    EXPECT_EQ(cp.GroupCallList.StoredSize(), 6u);
    const GroupCallSlots blanks;
    for (std::size_t g = 6; g < cp.GroupCallList.size(); ++g) {
        EXPECT_EQ(std::as_const(cp.GroupCallList)[g], blanks[g]) << "list " << g + 1;
    }
}

TEST_F(MergeTest, OneTouchTargetsResolveByText) {
    cp.ContactList[0].Valid = 0;  // Bob is the first present contact
    Stage(K::OneTouch);
    struct Case {
        int16_t callAttr;
        std::string text;
        int32_t callList;
    };
    const Case cases[] = {
        {1, "QuickCall 1", 1},
        {1, "QuickCall 4", 4},
        {1, "QuickCall 5", 0},
        {1, "QuickCall x", 0},
        {1, "QuickCall", 0},
        {2, "Bob", 2},
        {2, "", 0},
        {2, T(30350), 0},
        {2, "Nobody", 2},
        {0, "Bob", 0},
    };
    for (std::size_t e = 0; e < std::size(cases); ++e) {
        staged->cp.RadioSet.OneKey.OneKeyList[e].CallAttr = cases[e].callAttr;
        staged->StagedOneKeyTargetName[e] = cases[e].text;
    }
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    for (std::size_t e = 0; e < std::size(cases); ++e) {
        EXPECT_EQ(cp.RadioSet.OneKey.OneKeyList[e].CallList, cases[e].callList) << cases[e].text;
    }
    ASSERT_EQ(report.notes.size(), 1u);  // only the name that is not found
    EXPECT_NE(report.notes[0].find("Nobody"), std::string::npos);
}

TEST_F(MergeTest, OneTouchTargetsOfAListNotImportedSurvive) {
    auto& oneKey = cp.RadioSet.OneKey;
    oneKey.QuickCalls[3] = {1, 1};
    oneKey.OneKeyList[0] = {1, 1, 1, 4, 0, 0, -1, -1};  // quick call 4, in use
    oneKey.OneKeyList[1] = {1, 1, 1, 1, 0, 0, -1, -1};  // quick call 1, not in use
    oneKey.OneKeyList[2] = {1, 1, 2, 2, 0, 0, -1, -1};  // Bob
    Stage(K::Contact);
    staged->cp.ContactList[9] = Contact("Bob", 200);
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(oneKey.OneKeyList[0].CallList, 4);
    EXPECT_EQ(oneKey.OneKeyList[1].CallList, 1);  // neither it nor the quick calls were imported
    EXPECT_EQ(oneKey.OneKeyList[2].CallList, 10);
}

TEST_F(MergeTest, AlarmChannelsStayOfTheirType) {
    cp.RadioSet.Alert.AnaChan = 0;
    cp.RadioSet.Alert.DigiChan = 1;
    Stage(K::Channel);
    staged->cp.ChannelList[0] = Channel("Analog", 430.0, 1);  // the saved name, now digital
    staged->cp.ChannelList[5] = Channel("Plain", 433.0, 0);
    staged->cp.ChannelList[6] = Channel("Digital", 431.0, 1);
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.RadioSet.Alert.AnaChan, 5);  // the first analogue channel
    EXPECT_EQ(cp.RadioSet.Alert.DigiChan, 6);
}

// A reference that falls back to channel 1 while channel 1 is absent holds no channel: its note says
// so, and a note that names a channel names the one stored.
TEST_F(MergeTest, AFallBackNoteNamesWhatTheReferenceHolds) {
    const auto workChannel = [](const Codeplug& c) { return static_cast<int>(c.ZoneList[0].CurWorkCH); };
    const auto alarmChannel = [](const Codeplug& c) { return static_cast<int>(c.RadioSet.Alert.AnaChan); };
    const auto priority = [](const Codeplug& c) { return c.ScanLists[0].Timing.Scn_PriorityCH1 - 2; };
    struct Held {
        std::string note;
        std::function<int(const Codeplug&)> channel;
        std::string name;  // "" for none
    };
    struct Case {
        const char* what;
        std::function<void(Codeplug&, StagedLists&)> stage;
        std::vector<Held> held;
    };
    // Channels imported: the zone's work channel and the analogue alarm channel, "Spare", are gone.
    const auto channelsWithout = [](std::string_view first) {
        return [first](Codeplug& c, StagedLists& s) {
            c.ZoneList[0].CurWorkCH = 2;
            c.RadioSet.Alert.AnaChan = 2;
            c.RadioSet.Alert.DigiChan = 1;
            s.ListImported[static_cast<std::size_t>(K::Channel)] = true;
            if (!first.empty()) s.cp.ChannelList[0] = Channel(first, 429.0);
            s.cp.ChannelList[1] = Channel("Digital", 431.0, 1);
            s.cp.ChannelList[3] = Channel("Other", 440.0, 1);
        };
    };
    const Case cases[] = {
        {"channels, channel 1 absent",
         channelsWithout(""),
         {{T(29112) + " 1: no channel \"Spare\"; none is used.", workChannel, ""},
          {"Alarm settings: no channel \"Spare\"; none is used.", alarmChannel, ""}}},
        {"channels, channel 1 present",
         channelsWithout("First"),
         {{T(29112) + " 1: no channel \"Spare\"; channel \"First\" is used instead.", workChannel, "First"},
          {"Alarm settings: no channel \"Spare\"; channel \"First\" is used instead.", alarmChannel, "First"}}},
        {"zones, channel 1 absent",
         [](Codeplug& c, StagedLists& s) {
             c.ChannelList[0].Valid = 0;
             s.ListImported[static_cast<std::size_t>(K::Zone)] = true;
             s.cp.ZoneList[0] = Zone("Home", {});
             s.StagedZoneRefs[0].memberNames = {"Digital", "Spare"};
             s.StagedZoneRefs[0].singleNames = {"Nowhere", "Spare"};
         },
         {{T(29112) + " 1: no member channel \"Nowhere\"; none is used.", workChannel, ""}}},
        {"scan lists, channel 1 absent",
         [](Codeplug& c, StagedLists& s) {
             c.ChannelList[0].Valid = 0;
             s.ListImported[static_cast<std::size_t>(K::ScanList)] = true;
             s.cp.ScanLists[0] = ScanList("A", {});
             s.StagedScanRefs[0].memberNames = {"Digital"};
             s.StagedScanRefs[0].singleNames = {"Nowhere", ""};
         },
         {{T(29113) + " 1: no channel \"Nowhere\"; channel \"Digital\" is used instead.", priority, "Digital"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *owned = *std::make_unique<Codeplug>();
        SetUp();
        c.stage(cp, *staged);
        const MergeReport report = MergeStagedLists(*staged, cp, 0);
        for (const auto& held : c.held) {
            EXPECT_EQ(std::count(report.notes.begin(), report.notes.end(), held.note), 1) << held.note;
            const ChannelData* channel = FindPresentRecord(cp.ChannelList, held.channel(cp));
            EXPECT_EQ(channel != nullptr ? channel->Name.text() : "", held.name) << held.note;
        }
        for (const auto& note : report.notes) EXPECT_EQ(note.find("channel \"\""), std::string::npos) << note;
    }
}

TEST_F(MergeTest, RoamingZoneMembersResolveByName) {
    cp.RoamingChannelList[3].Valid = 1;
    cp.RoamingChannelList[3].WCName = "North";
    cp.RoamingChannelList[8].Valid = 1;
    cp.RoamingChannelList[8].WCName = "South";
    Stage(K::RoamingZone);
    auto& zone = staged->cp.RoamingZoneList[2];
    zone.Valid = 1;
    zone.RomaCH_Count = 3;
    staged->StagedRoamZoneMembers[2][0] = "South";
    staged->StagedRoamZoneMembers[2][1] = "Gone";
    staged->StagedRoamZoneMembers[2][2] = "North";
    staged->cp.RoamingZoneList[3].Valid = 1;
    staged->StagedRoamZoneMembers[3][0] = "Gone";
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.RoamingZoneList[2].RomaCH_Count, 2);
    EXPECT_EQ(cp.RoamingZoneList[2].RomaCH_Index[0], 8);
    EXPECT_EQ(cp.RoamingZoneList[2].RomaCH_Index[1], 3);
    EXPECT_FALSE(IsPresent(cp.RoamingZoneList[3]));
}

TEST_F(MergeTest, CodeReferencesStayWithinImportedCodeLists) {
    cp.ChannelList[0].DTMFCode = 9;
    cp.RadioSet.OneKey.QuickCalls[0] = {1, 10};  // DTMF code 10
    Stage(K::DtmfCode);
    staged->cp.RadioSet.DTMF.DTMFCodes[2] = DtmfCode("123", 3);
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ChannelList[0].DTMFCode, 2);
    EXPECT_EQ(cp.RadioSet.OneKey.QuickCalls[0].Call_ID, 0);
}

}  // namespace
