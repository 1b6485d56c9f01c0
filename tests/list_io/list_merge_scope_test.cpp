// An import changes only what it imports: references held by lists that were not imported keep their
// bytes unless their target list was replaced, and then follow the record that carries what their
// target carried (renamed, moved and repeated records included). References an imported file gives
// prefer what the same-numbered record held before.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/record_access.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/merge/list_kept_record.h"
#include "list_io/merge/list_merge.h"
#include "list_io/merge/list_merge_pick.h"
#include "list_io/shared/list_column_map.h"
#include "list_io_fixture.h"
#include "merge_records.h"
#include "support/scripted_ui_host.h"

namespace {

using K = PortListKind;

TEST(MergePick, FollowsTheTargetThroughRenamesMovesAndRepeats) {
    const struct {
        const char* what;
        int o;
        std::vector<int> before;
        std::vector<int> now;
        bool oAccepted;
        bool oCarries;
        int fallback;
        MergePick expected;
    } cases[] = {
        {"(a) still there", 2, {0, 2}, {0, 2}, true, true, -1, {2, false}},
        {"(b) moved", 2, {2}, {7}, false, false, -1, {7, true}},
        {"(c) repeated, by position", 2, {0, 2}, {4, 6}, false, false, -1, {6, true}},
        {"(c) position beyond the rest", 5, {0, 2, 5}, {4, 6}, false, false, -1, {4, true}},
        {"(d) renamed in place", 2, {2}, {}, true, false, -1, {2, true}},
        {"(e) gone", 2, {2}, {}, false, false, -1, {-1, true}},
        {"(e) the fallback is o, unchanged but not accepted", 0, {0}, {}, false, true, 0, {0, false}},
    };
    for (const auto& c : cases) {
        const MergePick pick = PickCapturedRef(c.o, c.before, c.now, c.oAccepted, c.oCarries, c.fallback);
        EXPECT_EQ(pick.index, c.expected.index) << c.what;
        EXPECT_EQ(pick.fellBack, c.expected.fellBack) << c.what;
    }
}

// The reference table says how a column's names are picked: each name of a member list takes a record
// of its own, first the one the record held at that place; a single reference picks afresh each time.
TEST(MergePick, AMemberColumnGivesEachNameARecordOfItsOwnAndASingleOnePicksAfresh) {
    struct Step {
        std::vector<int> carriers;
        std::vector<int> preferred;
        int expected;
    };
    const struct {
        const char* what;
        K kind;
        int16_t code;
        std::vector<Step> steps;
    } cases[] = {
        {"members in their order, then none left", K::Zone, kMembersColumn,
         {{{3, 5}, {5, 3}, 5}, {{3, 5}, {5, 3}, 3}, {{3, 5}, {5, 3}, -1}}},
        {"a member gone: another preferred, then the first left", K::GroupCall, kMembersColumn,
         {{{3, 5, 8}, {-1, 8}, 8}, {{3, 5, 8}, {-1, 8}, 3}}},
        {"a single reference", K::Channel, kChContactColumn, {{{3, 5}, {5}, 5}, {{3, 5}, {5}, 5}, {{3, 5}, {-1}, 3}}},
    };
    for (const auto& c : cases) {
        ReferencePicker picker(c.kind, c.code);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            EXPECT_EQ(picker.Pick(step.carriers, step.preferred), step.expected) << c.what << ", pick " << i;
        }
    }
    EXPECT_THROW(ReferencePicker(K::Channel, kChDtmfColumn), std::logic_error) << "a code number names no record";
    EXPECT_THROW(ReferencePicker(K::Channel, 1), std::logic_error) << "a value column";
}

// Channels "A", "B", "A" (as a radio read leaves repeated names) in a zone and a scan list.
class MergeScopeTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        *owned = *std::make_unique<Codeplug>();  // the cases that loop call this again
        cp.ChannelList[0] = Channel("A", 430.0);
        cp.ChannelList[1] = Channel("B", 431.0, 1);
        cp.ChannelList[2] = Channel("A", 432.0);
        cp.ContactList[0] = Contact("Team", 100);
        cp.ContactList[1] = Contact("Team", 200);
        cp.ContactList[2] = Contact("Bob", 300, 0);
        for (std::size_t i = 0; i < 3; ++i) cp.ChannelList[i].Call_ID = 1;
        cp.ZoneList[0] = Zone("Z", {0, 1, 2});
        cp.ZoneList[0].CurWorkCH = 2;
        cp.ZoneList[0].CurWorkCH_Sub = 1;
        cp.ScanLists[0] = ScanList("S", {0, 1, 2});
        cp.ScanLists[0].Timing.Scn_PriorityCH1 = 4;  // channel 2
        cp.GroupCallList[0].Valid = 1;
        cp.GroupCallList[0].G_Count = 2;
        cp.GroupCallList[0].G_List[0] = 1;
        cp.GroupCallList[0].G_List[1] = 0;
        cp.RadioSet.Alert.AnaChan = 2;
        cp.RadioSet.Alert.DigiChan = 1;
        ResetAllStagedLists(*staged, cp);
    }

    void Stage(K kind) { staged->ListImported[static_cast<std::size_t>(kind)] = true; }
    // Every record of the kind came on a line that gave its number, as the program's own files give it.
    void Numbered(K kind) {
        staged->Origins[static_cast<std::size_t>(kind)].numberGiven.assign(
            static_cast<std::size_t>(GetListCapacity(kind)), true);
    }

    // The live channels and contacts into the staging copy, as a re-import of their own file gives them.
    void StageSameChannels() {
        Stage(K::Channel);
        for (std::size_t i = 0; i < 3; ++i) {
            staged->cp.ChannelList[i] = cp.ChannelList[i];
            staged->StagedChContactName[i] = "Team";
            staged->StagedChContactNo[i] = 200;
        }
    }
    void StageSameContacts() {
        Stage(K::Contact);
        for (std::size_t i = 0; i < 3; ++i) staged->cp.ContactList[i] = cp.ContactList[i];
    }

    std::unique_ptr<StagedLists> staged = std::make_unique<StagedLists>();
    ScriptedUiHost ui;
};

// The smallest case: importing the unchanged contacts cut the zone and scan list to 2 members.
TEST_F(MergeScopeTest, ImportingContactsLeavesZonesScanListsAndChannelsByteForByte) {
    for (const int16_t sameName : {0, 1}) {
        SCOPED_TRACE(sameName);
        SetUp();
        StageSameContacts();
        const auto before = std::make_unique<Codeplug>(cp);
        const MergeReport report = MergeStagedLists(*staged, cp, sameName);
        EXPECT_EQ(ListDifferences(cp, *before), "");
        EXPECT_TRUE(report.notes.empty()) << report.notes.front();
    }
}

TEST_F(MergeScopeTest, ListsWhoseTargetsWereNotImportedAreNotLookedAt) {
    // Stale references a radio read can leave: zone members repeating a channel and naming an absent
    // one, a scan member's zone that does not hold it, a group member naming a private contact.
    cp.ZoneList[0].Members.Chs[3] = 9;
    cp.ZoneList[0].Members.Chs[4] = 0;
    cp.ZoneList[0].Members.CH_Count = 5;
    cp.ScanLists[0].Members.Zone_Index[1] = 5;
    cp.GroupCallList[0].G_List[2] = 2;
    cp.GroupCallList[0].G_Count = 3;
    const K kinds[] = {K::RadioId, K::DtmfCode, K::StatusMessage, K::Aprs, K::GpsZone, K::RoamingZone};
    for (const K kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        ResetAllStagedLists(*staged, cp);
        Stage(kind);
        auto expected = std::make_unique<Codeplug>(cp);
        auto imported = std::make_unique<StagedLists>();
        imported->cp = staged->cp;
        CopyStagedList(*imported, *expected, kind);
        auto merged = std::make_unique<Codeplug>(cp);
        MergeStagedLists(*staged, *merged, 0);
        EXPECT_EQ(merged->ZoneList, expected->ZoneList);
        EXPECT_EQ(merged->ScanLists, expected->ScanLists);
        EXPECT_EQ(merged->GroupCallList, expected->GroupCallList);
    }
}

TEST_F(MergeScopeTest, ReimportedChannelsKeepEveryReferenceToThemWithoutANote) {
    for (const int16_t sameName : {0, 1}) {
        SCOPED_TRACE(sameName);
        SetUp();
        StageSameChannels();
        // The channels the file does not give are as the staging reset leaves them.
        const auto expected = std::make_unique<Codeplug>(cp);
        expected->ChannelList = staged->cp.ChannelList;
        const MergeReport report = MergeStagedLists(*staged, cp, sameName);
        EXPECT_EQ(ListDifferences(cp, *expected), "");
        EXPECT_TRUE(report.notes.empty()) << report.notes.front();
    }
}

// The alarm channels at their defaults (both channel 1, an analogue one) are no change to tell of.
TEST_F(MergeScopeTest, ReimportedChannelsLeaveTheDefaultAlarmChannelsWithoutANote) {
    for (const bool digitalToo : {false, true}) {
        SCOPED_TRACE(digitalToo);
        SetUp();
        if (!digitalToo) cp.ChannelList[1].Type = 0;
        cp.RadioSet.Alert.AnaChan = 0;
        cp.RadioSet.Alert.DigiChan = 0;
        StageSameChannels();
        const MergeReport report = MergeStagedLists(*staged, cp, 0);
        EXPECT_EQ(cp.RadioSet.Alert.AnaChan, 0);
        EXPECT_EQ(cp.RadioSet.Alert.DigiChan, 0);
        EXPECT_TRUE(report.notes.empty()) << report.notes.front();
    }
}

// A spreadsheet edit: channels renamed and moved (the rows sorted by name, numbers kept or not).
TEST_F(MergeScopeTest, RenamedAndMovedChannelsStayInTheirZonesScanListsAndAlarm) {
    Stage(K::Channel);
    Numbered(K::Channel);
    staged->cp.ChannelList[1] = Channel("Bee", 431.0, 1);  // renamed in place
    staged->cp.ChannelList[5] = Channel("A", 430.0);       // both "A" moved, in their order
    staged->cp.ChannelList[6] = Channel("A", 432.0);
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    const ZoneData& zone = cp.ZoneList[0];
    ASSERT_EQ(zone.Members.CH_Count, 3);
    EXPECT_EQ(zone.Members.Chs[0], 5);
    EXPECT_EQ(zone.Members.Chs[1], 1);
    EXPECT_EQ(zone.Members.Chs[2], 6);
    EXPECT_EQ(zone.CurWorkCH, 6);
    EXPECT_EQ(zone.CurWorkCH_Sub, 1);
    const Scan& scan = cp.ScanLists[0];
    ASSERT_EQ(scan.Members.cH_Count, 3);
    EXPECT_EQ(scan.Members.CH_Index[0], 5);
    EXPECT_EQ(scan.Members.CH_Index[1], 1);
    EXPECT_EQ(scan.Members.CH_Index[2], 6);
    EXPECT_EQ(scan.Members.Zone_Index[2], 0);
    EXPECT_EQ(scan.Timing.Scn_PriorityCH1, 8);
    EXPECT_EQ(cp.RadioSet.Alert.AnaChan, 6);
    EXPECT_EQ(cp.RadioSet.Alert.DigiChan, 1);
    // Each reference that moved or kept a renamed record is noted; the text names it.
    EXPECT_FALSE(report.notes.empty());
    for (const auto& note : report.notes) EXPECT_EQ(note.find('&'), std::string::npos) << note;
    EXPECT_EQ(report.notes.front().rfind(T(29112) + " 1: ", 0), 0u) << report.notes.front();
}

// One of two records of a name renamed in place keeps its references; the other of that name does
// not take them.
TEST_F(MergeScopeTest, ARenamedOneOfRepeatedNamesKeepsItsReferences) {
    StageSameChannels();
    Numbered(K::Channel);
    staged->cp.ChannelList[2].Name = "C";
    MergeStagedLists(*staged, cp, 0);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(cp.ZoneList[0].Members.Chs[k], k);
        EXPECT_EQ(cp.ScanLists[0].Members.CH_Index[k], k);
    }
    EXPECT_EQ(cp.ZoneList[0].Members.CH_Count, 3);
    EXPECT_EQ(cp.ScanLists[0].Members.cH_Count, 3);
    EXPECT_EQ(cp.ZoneList[0].CurWorkCH, 2);
    EXPECT_EQ(cp.ScanLists[0].Timing.Scn_PriorityCH1, 4);
    EXPECT_EQ(cp.RadioSet.Alert.AnaChan, 2);

    SetUp();
    StageSameContacts();
    Numbered(K::Contact);
    staged->cp.ContactList[1].Name = "Team B";
    MergeStagedLists(*staged, cp, 0);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(cp.ChannelList[i].Call_ID, 1) << i;
    EXPECT_EQ(cp.GroupCallList[0].G_List[0], 1);
    EXPECT_EQ(cp.GroupCallList[0].G_List[1], 0);
}

// A channel replaced under its number by another (new name and frequencies) whose old name matches
// nothing is no longer the record the lists named: a zone and a scan list leave it out with a note,
// while a single reference (the work channel, the priority channel) keeps it with a note.
TEST_F(MergeScopeTest, AReplacedRecordWhoseOldNameMatchesNothingLeavesMemberListsOnly) {
    StageSameChannels();
    Numbered(K::Channel);
    staged->cp.ChannelList[1] = Channel("New", 439.0, 1);
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    ASSERT_EQ(cp.ZoneList[0].Members.CH_Count, 2);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[0], 0);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[1], 2);
    ASSERT_EQ(cp.ScanLists[0].Members.cH_Count, 2);
    EXPECT_EQ(cp.ScanLists[0].Members.CH_Index[1], 2);
    EXPECT_EQ(cp.ZoneList[0].CurWorkCH_Sub, 1);
    EXPECT_EQ(cp.RadioSet.Alert.DigiChan, 1);
    EXPECT_GE(report.notes.size(), 2u);
}

// A channel renamed in place is still the zone's member while its frequencies are the same: the
// receive frequency, and the transmit frequency as its "#0.00000" text reads, whatever shift and offset
// give it.
TEST_F(MergeScopeTest, ARenamedChannelStaysAMemberWhileItsFrequenciesReadTheSame) {
    struct Freqs {
        double rx;
        int16_t dup;  // 0 none, 1 up, 2 down
        double offset;
    };
    const struct {
        const char* what;
        Freqs before;
        Freqs after;
        bool stays;
    } cases[] = {
        {"all the same", {431.0, 1, 5.0}, {431.0, 1, 5.0}, true},
        {"another offset", {431.0, 1, 5.0}, {431.0, 1, 6.0}, false},
        {"another shift", {431.0, 1, 5.0}, {431.0, 2, 5.0}, false},
        {"another receive frequency", {431.0, 1, 5.0}, {431.5, 1, 5.0}, false},
        {"a shift dropped with no offset", {431.0, 1, 0.0}, {431.0, 0, 0.0}, true},
        {"an offset dropped with no shift", {431.0, 0, 5.0}, {431.0, 0, 0.0}, true},
        {"an offset that differs below the text's digits", {431.0, 1, 5.0}, {431.0, 1, 5.000001}, true},
        {"the same shift down to the same transmit frequency", {431.0, 2, 1.0}, {431.0, 1, -1.0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        cp.ChannelList[1].RX_Fre = c.before.rx;
        cp.ChannelList[1].Dup = c.before.dup;
        cp.ChannelList[1].Offset_Fre = c.before.offset;
        StageSameChannels();
        Numbered(K::Channel);
        ChannelData& renamed = staged->cp.ChannelList[1];
        renamed.Name = "Renamed";
        renamed.RX_Fre = c.after.rx;
        renamed.Dup = c.after.dup;
        renamed.Offset_Fre = c.after.offset;
        MergeStagedLists(*staged, cp, 0);
        const ZoneData& zone = cp.ZoneList[0];
        ASSERT_EQ(zone.Members.CH_Count, c.stays ? 3 : 2);
        EXPECT_EQ(zone.Members.Chs[1], c.stays ? 1 : 2);
    }
}

TEST_F(MergeScopeTest, ContactsFollowByNameAndNumberAndGroupListsTakeNoPrivateContact) {
    for (const int16_t sameName : {0, 1}) {
        SCOPED_TRACE(sameName);
        SetUp();
        Stage(K::Contact);
        staged->cp.ContactList[1] = Contact("Team", 100, 0);  // its number now holds a private contact
        staged->cp.ContactList[4] = Contact("Team", 100);
        staged->cp.ContactList[6] = Contact("Team", 200);
        const MergeReport report = MergeStagedLists(*staged, cp, sameName);
        // Old contact 1 ("Team" 200) was the second "Team"; by number, or by position among the names.
        EXPECT_EQ(cp.ChannelList[0].Call_ID, sameName > 0 ? 6 : 1);
        const GCall& group = cp.GroupCallList[0];
        ASSERT_EQ(group.G_Count, 2);
        EXPECT_EQ(group.G_List[0], 6);
        EXPECT_EQ(group.G_List[1], 4);
        EXPECT_FALSE(report.notes.empty());
    }
}

// References the file gives: a name that matches several channels takes what the same-numbered record
// held before (a member not yet taken), else the first, noted once for the list.
TEST_F(MergeScopeTest, AnImportedZoneOfRepeatedNamesKeepsItsChannels) {
    Stage(K::Zone);
    staged->cp.ZoneList[0] = Zone("Z", {});
    staged->StagedZoneRefs[0].memberNames = {"A", "B", "A"};
    staged->StagedZoneRefs[0].singleNames = {"A", "B"};
    staged->cp.ZoneList[1] = Zone("New", {});
    staged->StagedZoneRefs[1].memberNames = {"A", "B", "A"};
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    ASSERT_EQ(cp.ZoneList[0].Members.CH_Count, 3);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[0], 0);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[1], 1);
    EXPECT_EQ(cp.ZoneList[0].Members.Chs[2], 2);
    EXPECT_EQ(cp.ZoneList[0].CurWorkCH, 2);  // the "A" it had
    ASSERT_EQ(cp.ZoneList[1].Members.CH_Count, 3);  // a new zone: each "A" takes a channel of its own
    EXPECT_EQ(cp.ZoneList[1].Members.Chs[0], 0);
    EXPECT_EQ(cp.ZoneList[1].Members.Chs[1], 1);
    EXPECT_EQ(cp.ZoneList[1].Members.Chs[2], 2);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("several channels"), std::string::npos) << report.notes[0];
}

// Member lists re-imported unchanged keep their order where members share a name.
TEST_F(MergeScopeTest, MemberListsOfRepeatedNamesReimportedUnchangedKeepTheirOrder) {
    cp.ContactList[2] = Contact("Team", 300);
    cp.ZoneList[0] = Zone("Z", {2, 1, 0});
    cp.ZoneList[0].CurWorkCH = 2;  // of two "A"
    cp.ScanLists[0] = ScanList("S", {2, 1, 0});
    cp.ScanLists[0].Timing.Scn_PriorityCH1 = 4;  // channel 2
    cp.ScanLists[0].Timing.Scn_PriorityCH2 = 2;  // channel 0
    cp.GroupCallList[0].G_Count = 3;
    cp.GroupCallList[0].G_List[0] = 2;
    cp.GroupCallList[0].G_List[1] = 1;
    cp.GroupCallList[0].G_List[2] = 0;
    ResetAllStagedLists(*staged, cp);
    for (const K kind : {K::Zone, K::ScanList, K::GroupCall}) Stage(kind);
    staged->cp.ZoneList[0] = cp.ZoneList[0];
    staged->StagedZoneRefs[0].memberNames = {"A", "B", "A"};
    staged->StagedZoneRefs[0].singleNames = {"A", "A"};
    staged->cp.ScanLists[0] = cp.ScanLists[0];
    staged->StagedScanRefs[0].memberNames = {"A", "B", "A"};
    staged->StagedScanRefs[0].singleNames = {"A", "A"};
    staged->cp.GroupCallList[0] = cp.GroupCallList[0];
    staged->StagedGroupMembers[0].names = {"Team", "Team", "Team"};
    // The lists the file does not name are as the staging reset leaves them.
    const auto expected = std::make_unique<Codeplug>(cp);
    expected->ZoneList = staged->cp.ZoneList;
    expected->ScanLists = staged->cp.ScanLists;
    expected->GroupCallList = staged->cp.GroupCallList;
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(ListDifferences(cp, *expected), "");
}

// Zones imported alone: the scan lists keep their channels; only a member no zone holds any longer
// leaves, and a member's zone is the first that holds it where its own no longer does.
TEST_F(MergeScopeTest, ZonesImportedAloneLeaveTheScanListsChannels) {
    cp.ScanLists[1] = ScanList("T", {1, 0});
    cp.ScanLists[1].Members.Zone_Index[1] = 1;  // a zone that does not hold it
    ResetAllStagedLists(*staged, cp);
    Stage(K::Zone);
    staged->cp.ZoneList[0] = Zone("Z", {});
    staged->StagedZoneRefs[0].memberNames = {"B", "A"};
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    const auto& members = cp.ScanLists[0].Members;
    ASSERT_EQ(members.cH_Count, 2);  // channel 2 is in no zone now
    EXPECT_EQ(members.CH_Index[0], 0);
    EXPECT_EQ(members.CH_Index[1], 1);
    const auto& other = cp.ScanLists[1].Members;
    ASSERT_EQ(other.cH_Count, 2);
    EXPECT_EQ(other.CH_Index[0], 1);
    EXPECT_EQ(other.CH_Index[1], 0);
    EXPECT_EQ(other.Zone_Index[1], 0);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("channel \"A\" is in no zone"), std::string::npos) << report.notes[0];
}

// A file written with the same-name option off gives members without frequencies: with the option on
// they are looked up by name alone.
TEST_F(MergeScopeTest, MembersWithoutFrequenciesAreFoundByNameWithTheOptionOn) {
    Stage(K::ScanList);
    staged->cp.ScanLists[0] = ScanList("S", {});
    auto& refs = staged->StagedScanRefs[0];
    refs.memberNames = {"A", "B", "A"};
    refs.memberRx.fill(-1);
    refs.memberTx.fill(-1);
    MergeStagedLists(*staged, cp, 1);
    ASSERT_EQ(cp.ScanLists[0].Members.cH_Count, 3);
    EXPECT_EQ(cp.ScanLists[0].Members.CH_Index[2], 2);
}

// A header without the work-channel columns leaves the zones' work channels as they were; a single
// reference that matches nothing keeps the record's own of before, with a note.
TEST_F(MergeScopeTest, WhatTheFileDoesNotCarryOrMatchKeepsTheRecordsValue) {
    // Records numbered by line start from the reset.
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        SetUp();
        Stage(K::Zone);
        ColumnMap& columns = staged->Origins[static_cast<std::size_t>(K::Zone)].columns;
        columns = {1, 2};
        if (numbered) columns.insert(columns.begin(), kRecordNumberColumn);
        staged->Origins[static_cast<std::size_t>(K::Zone)].numberGiven.assign(kZoneCapacity, numbered);
        staged->cp.ZoneList[0] = Zone("Z", {});
        staged->StagedZoneRefs[0].memberNames = {"A", "B", "A"};
        MergeStagedLists(*staged, cp, 0);
        EXPECT_EQ(cp.ZoneList[0].CurWorkCH, numbered ? 2 : 0);
        EXPECT_EQ(cp.ZoneList[0].CurWorkCH_Sub, numbered ? 1 : 0);
    }

    // Contacts: the optional columns left out keep what each contact held (the import starts a
    // numbered record from the record it replaces), and the merge leaves them.
    SetUp();
    cp.ContactList[0].City = "Bergen";
    Stage(K::Contact);
    staged->Origins[static_cast<std::size_t>(K::Contact)].columns = {kRecordNumberColumn, 1, 3, 8, 9};
    staged->Origins[static_cast<std::size_t>(K::Contact)].numberGiven.assign(kContactCapacity, true);
    for (std::size_t i = 0; i < 3; ++i) {
        KeepPreviousRecord(*staged, K::Contact, static_cast<int32_t>(i + 1), cp);
        staged->cp.ContactList[i].Code = static_cast<int32_t>(50 + i);
    }
    MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ContactList[0].City.text(), "Bergen");
    EXPECT_EQ(cp.ContactList[0].Code, 50);

    SetUp();
    Stage(K::Channel);
    for (std::size_t i = 0; i < 3; ++i) staged->cp.ChannelList[i] = cp.ChannelList[i];
    staged->StagedChContactName[0] = "Renamed";
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    EXPECT_EQ(cp.ChannelList[0].Call_ID, 1);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("\"Team\", is kept"), std::string::npos) << report.notes[0];
}

}  // namespace

namespace {

// A contact file that left no contact present: the channels' contact falls back, and no note calls the
// absent record kept.
TEST_F(MergeScopeTest, ANoteNeverCallsAnAbsentRecordKept) {
    for (std::size_t i = 0; i < 3; ++i) cp.ChannelList[i].Call_ID = 0;
    Stage(K::Contact);
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    ASSERT_FALSE(report.notes.empty());
    for (const std::string& note : report.notes) {
        EXPECT_EQ(note.find("is kept"), std::string::npos) << note;
        EXPECT_NE(note.find("\"Team\""), std::string::npos) << note;
    }
}

}  // namespace

namespace {

// A changed scan-list cell: each name takes a list of that name, first the one the channel was in
// (two lists are named "S"), as every reference the file gives does.
TEST_F(MergeScopeTest, AChangedScanListCellKeepsTheListsTheChannelWasIn) {
    cp.ScanLists[1] = ScanList("S", {0});
    cp.ScanLists[2] = ScanList("T", {1});
    cp.ChannelList[0].ScanListSlot = {1, 255, 255, 255, 255, 255, 255, 255};
    StageSameChannels();
    staged->StagedChScanNames[0] = {"T", "S", "S", "S"};
    staged->StagedChScanNamesGiven[0] = true;
    const MergeReport report = MergeStagedLists(*staged, cp, 0);
    const std::array<uint8_t, 8> expected = {2, 1, 0, 255, 255, 255, 255, 255};
    EXPECT_EQ(cp.ChannelList[0].ScanListSlot, expected);
    // The second "S" took a list the channel was not in, and the third found none left.
    ASSERT_EQ(report.notes.size(), 2u);
    EXPECT_NE(report.notes[0].find("several scan lists carry \"S\""), std::string::npos) << report.notes[0];
    EXPECT_NE(report.notes[1].find("it is left out"), std::string::npos) << report.notes[1];
}

}  // namespace
