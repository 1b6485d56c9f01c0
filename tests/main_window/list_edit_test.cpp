// Copy, cut, paste and delete on the grids' lists with the repairs they start, the context menu's
// states, the grid keys, and the default names.

#include "main_window/list_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/default_names.h"
#include "core/list_clipboard.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "main_window/small_codeplug.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

// The small codeplug: channels 1-5 present, zones {1,2} {2,3} {3,4} (as 0-based channels
// {0,1} {1,2} {2,3}), scan list 1 with channels 1-3 and named by every channel's first slot,
// radio IDs 1-2, contacts Dispatch (the only group call), Alice, Bob, Everyone, group list 1 "Crew"
// with Alice and Bob. Nothing copied.
class ListEditTest : public ::testing::Test {
  protected:
    ListEditTest() {
        FillSmallCodeplug(cp);
        ListClipboard = ListClipboardData{};
    }
    ~ListEditTest() override { ListClipboard = ListClipboardData{}; }

    bool Refreshed(ListKind kind) const {
        return std::find(host.refreshedGrids.begin(), host.refreshedGrids.end(), kind) != host.refreshedGrids.end();
    }

    static std::vector<int16_t> ZoneMembers(const ZoneData& zone) {
        return {zone.Members.Chs.begin(), zone.Members.Chs.begin() + std::max<int16_t>(zone.Members.CH_Count, 0)};
    }
    static std::vector<int16_t> ScanMembers(const Scan& scan) {
        return {scan.Members.CH_Index.begin(),
                scan.Members.CH_Index.begin() + std::max<int16_t>(scan.Members.cH_Count, 0)};
    }

    Codeplug cp;
    ScriptedUiHost host;
};

TEST_F(ListEditTest, APastedCopyOfAPresentChannelIsRenumberedAndNamedAfterItsSource) {
    cp.ChannelList[2].Name = "Alpha";
    const ChannelData source = cp.ChannelList[2];
    const auto zones = cp.ZoneList;

    CopyListItem(cp, ListKind::Channel, 3);
    ASSERT_TRUE(PasteListItem(cp, ListKind::Channel, 10));

    const ChannelData& pasted = cp.ChannelList[9];
    EXPECT_EQ(pasted.Valid, 1);
    EXPECT_EQ(pasted.ID, 10);
    EXPECT_EQ(pasted.Name.text(), "Alpha1");
    EXPECT_EQ(pasted.RX_Fre, source.RX_Fre);
    EXPECT_EQ(cp.ChannelList[2], source);
    EXPECT_EQ(cp.ZoneList, zones);
    EXPECT_TRUE(Refreshed(ListKind::Zone));

    // The buffer stays: a second paste gives the next free name.
    ASSERT_TRUE(PasteListItem(cp, ListKind::Channel, 11));
    EXPECT_EQ(cp.ChannelList[10].Name.text(), "Alpha2");
}

TEST_F(ListEditTest, PastingAnEmptyChannelOnAUsedRowRemovesItFromZonesAndScanLists) {
    CopyListItem(cp, ListKind::Channel, 20);
    ASSERT_TRUE(PasteListItem(cp, ListKind::Channel, 2));

    EXPECT_FALSE(IsPresent(cp.ChannelList[1]));
    EXPECT_EQ(cp.ChannelList[1].ID, 2);
    EXPECT_EQ(ZoneMembers(cp.ZoneList[0]), (std::vector<int16_t>{0}));
    EXPECT_EQ(ZoneMembers(cp.ZoneList[1]), (std::vector<int16_t>{2}));
    EXPECT_EQ(ScanMembers(cp.ScanLists[0]), (std::vector<int16_t>{0, 2}));
}

TEST_F(ListEditTest, EachKindPastesOnlyWhatWasCopiedOfThatKind) {
    const Codeplug before = cp;
    for (const ListKind kind : {ListKind::Channel, ListKind::Zone, ListKind::ScanList, ListKind::GroupCall}) {
        EXPECT_FALSE(PasteListItem(cp, kind, 8)) << static_cast<int>(kind);
        EXPECT_FALSE(EnableListEditMenu(cp, kind, 8).paste) << static_cast<int>(kind);
    }
    EXPECT_EQ(cp, before);

    CopyListItem(cp, ListKind::Channel, 1);
    for (const ListKind kind : {ListKind::Zone, ListKind::ScanList, ListKind::GroupCall}) {
        EXPECT_FALSE(PasteListItem(cp, kind, 8)) << static_cast<int>(kind);
    }
    EXPECT_EQ(cp, before);

    // Each kind's own copy pastes, named free in its own list.
    CopyListItem(cp, ListKind::Zone, 1);
    CopyListItem(cp, ListKind::ScanList, 1);
    CopyListItem(cp, ListKind::GroupCall, 1);
    ASSERT_TRUE(PasteListItem(cp, ListKind::Zone, 8));
    ASSERT_TRUE(PasteListItem(cp, ListKind::ScanList, 8));
    ASSERT_TRUE(PasteListItem(cp, ListKind::GroupCall, 8));
    EXPECT_EQ(cp.ZoneList[7].ZoneName.text(), "Town1");
    EXPECT_EQ(cp.ZoneList[7].ID, 8);
    EXPECT_EQ(cp.ScanLists[7].name.text(), "All1");
    EXPECT_EQ(cp.ScanLists[7].id, 8);
    EXPECT_EQ(cp.GroupCallList[7].G_Name.text(), "Crew1");
    EXPECT_EQ(cp.GroupCallList[7].ID, 8);
}

TEST_F(ListEditTest, RowsOutsideTheListDoNothing) {
    CopyListItem(cp, ListKind::Channel, 1);
    const Codeplug before = cp;
    const ListClipboardData clipboard = ListClipboard;
    for (const int32_t row : {0, -1, 257, 100000}) {
        CopyListItem(cp, ListKind::Zone, row);
        EXPECT_FALSE(PasteListItem(cp, ListKind::Channel, row)) << row;
        EXPECT_FALSE(CutListItem(cp, ListKind::Channel, row)) << row;
        DeleteListItem(cp, ListKind::Contact, row);
        EXPECT_EQ(EnableListEditMenu(cp, ListKind::Channel, row), ListEditMenuState{}) << row;
    }
    EXPECT_EQ(cp, before);
    EXPECT_FALSE(ListClipboard.HasData[static_cast<std::size_t>(ListKind::Zone)]);
    EXPECT_EQ(ListClipboard.Channel, clipboard.Channel);
}

struct CutCase {
    const char* name;
    ListKind kind;
    int32_t row;
    std::function<bool(const Codeplug&)> removed;
    std::function<bool(const Codeplug&)> repaired;
};

TEST_F(ListEditTest, CutRemovesTheRecordRepairsItsReferencesAndKeepsItForAPaste) {
    const std::vector<CutCase> cases = {
        {"channel 1", ListKind::Channel, 1, [](const Codeplug& c) { return !IsPresent(c.ChannelList[0]); },
         [](const Codeplug& c) {
             return c.ZoneList[0].Members.CH_Count == 1 && c.ZoneList[0].Members.Chs[0] == 1 &&
                    c.ScanLists[0].Members.cH_Count == 2;
         }},
        {"zone 1", ListKind::Zone, 1, [](const Codeplug& c) { return !IsPresent(c.ZoneList[0]); },
         // Channel 1 lies in no zone now, so the scan list loses it.
         [](const Codeplug& c) { return c.ScanLists[0].Members.cH_Count == 2; }},
        {"scan list 1", ListKind::ScanList, 1, [](const Codeplug& c) { return !IsPresent(c.ScanLists[0]); },
         [](const Codeplug& c) { return c.ChannelList[0].ScanListSlot[0] == 255; }},
        {"group list 1", ListKind::GroupCall, 1, [](const Codeplug& c) { return !IsPresent(c.GroupCallList[0]); },
         [](const Codeplug& c) { return c.ChannelList[3].GroupID == 0; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        FillSmallCodeplug(cp);
        cp.ChannelList[3].GroupID = 1;
        ListClipboard = ListClipboardData{};

        EXPECT_TRUE(CutListItem(cp, test.kind, test.row));
        EXPECT_TRUE(test.removed(cp));
        EXPECT_TRUE(test.repaired(cp));
        EXPECT_TRUE(ListClipboard.HasData[static_cast<std::size_t>(test.kind)]);

        // The cut record comes back under its own name, its source being gone.
        ASSERT_TRUE(PasteListItem(cp, test.kind, 9));
        const auto state = EnableListEditMenu(cp, test.kind, 9);
        EXPECT_TRUE(state.cut && state.remove && state.paste);
    }
    EXPECT_EQ(cp.GroupCallList[8].G_Name.text(), "Crew");
}

// A copy outlives the records it points at: what went between the copy and the paste must not come
// back with the pasted record, while what is still there stays.
TEST_F(ListEditTest, APastedRecordPointsAtNothingThatWentSinceItWasCopied) {
    struct Case {
        const char* name;
        ListKind kind;
        int32_t copyRow;
        std::function<void(Codeplug&)> prepare;  // before the copy
        std::function<void(Codeplug&)> lose;     // between the copy and the paste
        std::function<void(const Codeplug&)> check;
    };
    const std::vector<Case> cases = {
        {"channel", ListKind::Channel, 1,
         [](Codeplug& c) {
             auto& channel = c.ChannelList[0];
             channel.Call_ID = 1;  // Alice
             channel.Own_ID = 1;
             channel.GroupID = 1;
             channel.ScanListSlot = {0, 255, 255, 255, 255, 255, 255, 255};
             c.RadioSet.DTMF.DTMFCodes[1].Length = 3;
             c.RadioSet.DTMF.DTMFCodes[3].Length = 3;
             channel.DTMFCode = 3;
         },
         [](Codeplug& c) {
             DeleteListItem(c, ListKind::Contact, 2);
             DeleteListItem(c, ListKind::RadioId, 2);
             DeleteListItem(c, ListKind::GroupCall, 1);
             DeleteListItem(c, ListKind::ScanList, 1);
             c.RadioSet.DTMF.DTMFCodes[3].Length = 0;
             UpdateSignalCodeRefs(c);
         },
         [](const Codeplug& c) {
             const ChannelData& pasted = c.ChannelList[7];
             EXPECT_TRUE(IsPresent(pasted));
             EXPECT_EQ(pasted.Call_ID, 0);  // the lowest present contact, as the repair gives the others
             EXPECT_EQ(pasted.Own_ID, 0);
             EXPECT_EQ(pasted.GroupID, 0);
             EXPECT_EQ(pasted.ScanListSlot[0], 255);
             EXPECT_EQ(pasted.DTMFCode, 1);
             EXPECT_EQ(pasted, [&] {
                 ChannelData same = c.ChannelList[0];
                 same.ID = 8;
                 same.Name = pasted.Name.text();
                 return same;
             }()) << "the paste agrees with its source, which the deletes repaired";
         }},
        {"zone", ListKind::Zone, 2,
         [](Codeplug& c) {
             c.ZoneList[1].CurWorkCH = 2;
             c.ZoneList[1].CurWorkCH_Sub = 2;
         },
         [](Codeplug& c) { DeleteListItem(c, ListKind::Channel, 3); },
         [](const Codeplug& c) {
             const ZoneData& pasted = c.ZoneList[7];
             EXPECT_TRUE(IsPresent(pasted));
             EXPECT_EQ(ZoneMembers(pasted), (std::vector<int16_t>{1}));
             EXPECT_EQ(pasted.CurWorkCH, 1);
             EXPECT_EQ(pasted.CurWorkCH_Sub, 1);
         }},
        {"zone of channels that all went", ListKind::Zone, 3, [](Codeplug&) {},
         [](Codeplug& c) {
             DeleteListItem(c, ListKind::Channel, 3);
             DeleteListItem(c, ListKind::Channel, 4);
         },
         [](const Codeplug& c) { EXPECT_FALSE(IsPresent(c.ZoneList[7])); }},
        {"scan list", ListKind::ScanList, 1, [](Codeplug& c) { c.ScanLists[0].Timing.Scn_PriorityCH1 = 3; },
         [](Codeplug& c) {
             DeleteListItem(c, ListKind::Channel, 2);
             DeleteListItem(c, ListKind::Zone, 1);  // channel 1 now lies in no zone
         },
         [](const Codeplug& c) {
             const Scan& pasted = c.ScanLists[7];
             EXPECT_TRUE(IsPresent(pasted));
             EXPECT_EQ(ScanMembers(pasted), (std::vector<int16_t>{2}));
             EXPECT_EQ(pasted.Members.Zone_Index[0], 2);
             EXPECT_EQ(pasted.Timing.Scn_PriorityCH1, 0);
         }},
        {"group list", ListKind::GroupCall, 1, [](Codeplug&) {},
         [](Codeplug& c) { DeleteListItem(c, ListKind::Contact, 2); },
         [](const Codeplug& c) {
             const GCall& pasted = c.GroupCallList[7];
             EXPECT_TRUE(IsPresent(pasted));
             EXPECT_EQ(pasted.G_Count, 1);
             EXPECT_EQ(pasted.G_List[0], 2);
         }},
        {"group list of contacts that all went", ListKind::GroupCall, 1, [](Codeplug&) {},
         [](Codeplug& c) {
             DeleteListItem(c, ListKind::Contact, 2);
             DeleteListItem(c, ListKind::Contact, 3);
         },
         [](const Codeplug& c) { EXPECT_FALSE(IsPresent(c.GroupCallList[7])); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        cp = Codeplug{};
        FillSmallCodeplug(cp);
        ListClipboard = ListClipboardData{};
        test.prepare(cp);
        CopyListItem(cp, test.kind, test.copyRow);
        test.lose(cp);
        ASSERT_TRUE(PasteListItem(cp, test.kind, 8));
        test.check(cp);
    }
}

TEST_F(ListEditTest, DeleteAndCutRemoveRadioIdsAndContactsWithoutCopying) {
    cp.ChannelList[0].Own_ID = 0;
    DeleteListItem(cp, ListKind::RadioId, 1);
    EXPECT_FALSE(IsPresent(cp.RadioIdList[0]));
    EXPECT_EQ(cp.ChannelList[0].Own_ID, 1);

    EXPECT_TRUE(CutListItem(cp, ListKind::Contact, 2));  // Alice, a member of "Crew"
    EXPECT_FALSE(IsPresent(cp.ContactList[1]));
    EXPECT_EQ(cp.GroupCallList[0].G_Count, 1);
    EXPECT_EQ(cp.GroupCallList[0].G_List[0], 2);

    EXPECT_TRUE(CutListItem(cp, ListKind::RadioId, 2));
    EXPECT_FALSE(IsPresent(cp.RadioIdList[1]));
    for (const bool copied : ListClipboard.HasData) EXPECT_FALSE(copied);
    EXPECT_FALSE(PasteListItem(cp, ListKind::Contact, 2));
}

TEST_F(ListEditTest, TheOnlyGroupCallContactCannotBeDeletedOrCut) {
    ASSERT_TRUE(IsLastGroupContact(cp, 0));
    EXPECT_FALSE(EnableListEditMenu(cp, ListKind::Contact, 1).remove);

    DeleteListItem(cp, ListKind::Contact, 1);
    EXPECT_TRUE(IsPresent(cp.ContactList[0]));
    EXPECT_TRUE(CutListItem(cp, ListKind::Contact, 1));
    EXPECT_TRUE(IsPresent(cp.ContactList[0]));

    // With a second group call either may go, but not both.
    cp.ContactList[2].Call_Type = 1;
    EXPECT_FALSE(IsLastGroupContact(cp, 0));
    EXPECT_TRUE(EnableListEditMenu(cp, ListKind::Contact, 1).remove);
    DeleteListItem(cp, ListKind::Contact, 1);
    EXPECT_FALSE(IsPresent(cp.ContactList[0]));
    EXPECT_TRUE(IsLastGroupContact(cp, 2));
    DeleteListItem(cp, ListKind::Contact, 3);
    EXPECT_TRUE(IsPresent(cp.ContactList[2]));
}

TEST_F(ListEditTest, IsLastGroupContactNeedsAPresentGroupCall) {
    EXPECT_FALSE(IsLastGroupContact(cp, 1));  // a private call
    EXPECT_FALSE(IsLastGroupContact(cp, 3));  // an all call
    EXPECT_FALSE(IsLastGroupContact(cp, -1));
    EXPECT_FALSE(IsLastGroupContact(cp, 1000));
    cp.ContactList[0].Valid = 0;
    EXPECT_FALSE(IsLastGroupContact(cp, 0));
}

TEST_F(ListEditTest, CuttingAGroupListThatWasNotPresentLeavesTheChannelsAlone) {
    // A channel still naming list 5, which is empty: only the group-list repair would clear it.
    cp.ChannelList[0].GroupID = 5;
    EXPECT_TRUE(CutListItem(cp, ListKind::GroupCall, 5));
    DeleteListItem(cp, ListKind::GroupCall, 5);
    EXPECT_EQ(cp.ChannelList[0].GroupID, 5);
    EXPECT_FALSE(Refreshed(ListKind::Channel));

    DeleteListItem(cp, ListKind::GroupCall, 1);
    EXPECT_EQ(cp.ChannelList[0].GroupID, 0);
    EXPECT_TRUE(Refreshed(ListKind::Channel));
}

TEST_F(ListEditTest, ListsWithoutClipboardOperationsAreLeftAlone) {
    const Codeplug before = cp;
    for (const ListKind kind : {ListKind::AddressBook, ListKind::RoamingZone, ListKind::RoamingChannel,
                                ListKind::GpsZone, ListKind::EncryptCode, ListKind::RepeaterOffset, ListKind::AesKey}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CopyListItem(cp, kind, 1);
        EXPECT_FALSE(CutListItem(cp, kind, 1));
        EXPECT_FALSE(PasteListItem(cp, kind, 1));
        DeleteListItem(cp, kind, 1);
        EXPECT_EQ(EnableListEditMenu(cp, kind, 1), ListEditMenuState{});
    }
    EXPECT_EQ(cp, before);
    for (const bool copied : ListClipboard.HasData) EXPECT_FALSE(copied);
}

TEST_F(ListEditTest, MenuStatesFollowTheKindTheRecordAndTheBuffer) {
    CopyListItem(cp, ListKind::Zone, 1);
    struct Case {
        ListKind kind;
        int32_t row;
        ListEditMenuState expected;
    };
    const std::vector<Case> cases = {
        {ListKind::Channel, 1, {.copy = true, .cut = true, .paste = false, .remove = true}},
        {ListKind::Channel, 50, {.copy = true, .cut = false, .paste = false, .remove = false}},
        {ListKind::Zone, 1, {.copy = true, .cut = true, .paste = true, .remove = true}},
        {ListKind::Zone, 16, {.copy = true, .cut = false, .paste = true, .remove = false}},
        {ListKind::ScanList, 1, {.copy = true, .cut = true, .paste = false, .remove = true}},
        {ListKind::GroupCall, 2, {.copy = true, .cut = false, .paste = false, .remove = false}},
        {ListKind::RadioId, 1, {.remove = true}},
        {ListKind::RadioId, 3, {}},
        {ListKind::Contact, 2, {.remove = true}},
        {ListKind::Contact, 5, {}},
    };
    for (const auto& test : cases) {
        const auto state = EnableListEditMenu(cp, test.kind, test.row);
        EXPECT_EQ(state, test.expected) << static_cast<int>(test.kind) << " row " << test.row;
    }
}

TEST(GridKeys, CtrlAloneCopiesPastesAndCutsOtherwiseDeleteDeletesAndEnterOpens) {
    struct Case {
        GridKey key;
        bool ctrl, shift, alt;
        GridKeyAction expected;
    };
    const std::vector<Case> cases = {
        {GridKey::C, true, false, false, GridKeyAction::Copy},
        {GridKey::V, true, false, false, GridKeyAction::Paste},
        {GridKey::X, true, false, false, GridKeyAction::Cut},
        {GridKey::C, false, false, false, GridKeyAction::None},
        {GridKey::V, true, true, false, GridKeyAction::None},
        {GridKey::X, true, false, true, GridKeyAction::None},
        {GridKey::Other, true, false, false, GridKeyAction::None},
        {GridKey::Delete, true, false, false, GridKeyAction::None},
        {GridKey::Delete, false, false, false, GridKeyAction::Delete},
        {GridKey::Delete, false, true, false, GridKeyAction::Delete},
        {GridKey::Delete, true, true, false, GridKeyAction::Delete},
        {GridKey::Enter, false, false, false, GridKeyAction::OpenEditor},
        {GridKey::Enter, false, true, false, GridKeyAction::OpenEditor},
        {GridKey::Enter, true, false, false, GridKeyAction::None},
        {GridKey::Enter, false, false, true, GridKeyAction::None},
        {GridKey::Other, false, false, false, GridKeyAction::None},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GetGridKeyAction(test.key, test.ctrl, test.shift, test.alt), test.expected)
            << static_cast<int>(test.key) << " ctrl " << test.ctrl << " shift " << test.shift << " alt " << test.alt;
    }
}

TEST_F(ListEditTest, DefaultNamesAreTheBaseNamesMadeFreeInTheirLists) {
    struct Case {
        const char* base;
        std::string (*name)(const Codeplug&, int32_t);
        std::function<void(Codeplug&, const char*)> takeAtTwo;  // a present record at position 2 holds the name
    };
    // Each sets the name on record 2 and makes it present.
    const auto take = [](auto& record, auto& field, const char* name) {
        ValidOf(record) = 1;
        field = name;
    };
    const std::vector<Case> cases = {
        {"Channel 1", GetDefaultChannelName,
         [&](Codeplug& c, const char* n) { take(c.ChannelList[2], c.ChannelList[2].Name, n); }},
        {"Radio 1", GetDefaultPersonName,
         [&](Codeplug& c, const char* n) { take(c.RadioIdList[2], c.RadioIdList[2].Name, n); }},
        {"Zone 1", GetDefaultZoneName,
         [&](Codeplug& c, const char* n) { take(c.ZoneList[2], c.ZoneList[2].ZoneName, n); }},
        {"Scan List 1", GetDefaultScanName,
         [&](Codeplug& c, const char* n) { take(c.ScanLists[2], c.ScanLists[2].name, n); }},
        {"Contact 1", GetDefaultContactName,
         [&](Codeplug& c, const char* n) { take(c.ContactList[2], c.ContactList[2].Name, n); }},
        {"Group List 1", GetDefaultGCallName,
         [&](Codeplug& c, const char* n) { take(c.GroupCallList[2], c.GroupCallList[2].G_Name, n); }},
        {"Roam Zone 1", GetDefaultRoamZoneName,
         [&](Codeplug& c, const char* n) { take(c.RoamingZoneList[2], c.RoamingZoneList[2].Name, n); }},
        {"Roam Channel 1", GetDefaultRoamChName,
         [&](Codeplug& c, const char* n) { take(c.RoamingChannelList[2], c.RoamingChannelList[2].WCName, n); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.base);
        cp = Codeplug{};
        EXPECT_EQ(test.name(cp, 7), test.base);
        test.takeAtTwo(cp, test.base);
        std::string next = test.base;
        next.back() = '2';
        EXPECT_EQ(test.name(cp, 7), next);
        // The record's own name does not count.
        EXPECT_EQ(test.name(cp, 2), test.base);
    }
}

TEST_F(ListEditTest, NothingCopiedBeforeNewCanBePastedAfterIt) {
    const int16_t bandCode = BandCode;
    const std::string bandText = BandText;
    ScopedConfigDirs dirs;
    BandCode = 0;
    BandText = GetBandText(0);
    ASSERT_TRUE(SetBandLimits());
    CurrentCodeplug = cp;
    CopyListItem(CurrentCodeplug, ListKind::Channel, 1);
    CopyListItem(CurrentCodeplug, ListKind::GroupCall, 1);

    InitAllData();
    const Codeplug reset = CurrentCodeplug;
    EXPECT_FALSE(PasteListItem(CurrentCodeplug, ListKind::Channel, 5));
    EXPECT_FALSE(PasteListItem(CurrentCodeplug, ListKind::GroupCall, 5));
    EXPECT_FALSE(EnableListEditMenu(CurrentCodeplug, ListKind::Channel, 5).paste);
    EXPECT_EQ(CurrentCodeplug, reset);

    CurrentCodeplug = Codeplug{};
    BandCode = bandCode;
    BandText = bandText;
    (void)SetBandLimits();
}

}  // namespace
