#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/list_checks.h"
#include "core/list_cursors.h"
#include "core/record_numbers.h"

namespace {

template <std::size_t N>
std::array<int16_t, N> Members(std::initializer_list<int16_t> values) {
    std::array<int16_t, N> members;
    members.fill(-1);
    std::copy(values.begin(), values.end(), members.begin());
    return members;
}

TEST(PackMemberList, RemovesRepeatsAndGapsKeepingOrder) {
    struct Case {
        const char* what;
        int16_t count;
        std::vector<int16_t> before;
        int16_t packedCount;
        std::vector<int16_t> after;  // the whole array afterwards
    };
    const Case cases[] = {
        {"repeat", 4, {5, 7, 5, 9}, 3, {5, 7, 9, -1}},
        {"gap first", 4, {-1, 10, 20, 30}, 3, {10, 20, 30, -1}},
        {"several repeats", 6, {3, 3, 3, 4, 4, 3}, 2, {3, 4, -1, -1, -1, -1}},
        {"removed entries keep their value after the kept ones", 3, {-3, 8, -1}, 1, {8, -3, -1}},
        {"empty", 0, {5, 5, 5}, 0, {5, 5, 5}},
        {"single negative", 1, {-2, 4}, 0, {-2, 4}},
        {"entries past the count are left alone", 2, {1, 1, 1, 1}, 1, {1, -1, 1, 1}},
        {"count beyond the array", 255, {2, 2, 6}, 2, {2, 6, -1}},
        {"negative count", -3, {1, 1}, 0, {1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> members = c.before;
        int16_t count = c.count;
        PackMemberList(count, std::span(members));
        EXPECT_EQ(count, c.packedCount) << c.what;
        EXPECT_EQ(members, c.after) << c.what;
    }
}

TEST(PackMemberList, PairsMoveTogetherAndRepeatsCompareMembersOnly) {
    std::array<int16_t, 5> channels{3, 3, 4, -1, 7};
    std::array<int16_t, 5> zones{0, 1, 1, 2, 5};
    int16_t count = 5;
    PackMemberPairList(count, std::span(channels), std::span(zones));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(channels, (std::array<int16_t, 5>{3, 4, 7, -1, -1}));
    // The repeat's zone became -1 with it; the originally negative member kept its zone.
    EXPECT_EQ(zones, (std::array<int16_t, 5>{0, 1, 5, -1, 2}));

    count = 300;  // never reads past the arrays
    PackMemberPairList(count, std::span(channels), std::span(zones));
    EXPECT_EQ(count, 3);
}

TEST(PackMemberList, GroupListMembersAreThirtyTwoBit) {
    std::array<int32_t, 4> members{999, 4, 999, -1};
    int16_t count = 4;
    PackMemberList(count, std::span(members));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(members, (std::array<int32_t, 4>{999, 4, -1, -1}));
}

class ListChecks : public ::testing::Test {
  protected:
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
};

TEST_F(ListChecks, EmptyListTestsLookAtPresence) {
    EXPECT_TRUE(IsRadioIdListEmpty(cp));
    EXPECT_TRUE(IsContactListEmpty(cp));
    EXPECT_TRUE(IsZoneListEmpty(cp));
    cp.RadioIdList[249].Valid = 1;
    cp.ContactList[999].Valid = 2;
    cp.ZoneList[15].Valid = -1;  // not present
    EXPECT_FALSE(IsRadioIdListEmpty(cp));
    EXPECT_FALSE(IsContactListEmpty(cp));
    EXPECT_TRUE(IsZoneListEmpty(cp));
}

TEST_F(ListChecks, ClampBringsCountsIntoCapacityAndDropsMembersOutsideTheirLists) {
    auto& zone = cp.ZoneList[0];
    zone.Members.CH_Count = 255;
    zone.Members.Chs.fill(1);  // a full array: the count stands for all 16
    zone.Members.Chs[3] = 256;
    zone.Members.Chs[7] = -5;

    auto& scan = cp.ScanLists[1];
    scan.Members.cH_Count = -3;
    scan.Members.CH_Index = Members<32>({1, 2});
    scan.Timing.Scn_PriorityCH1 = 258;  // channel 256 does not exist
    scan.Timing.Scn_PriorityCH2 = 257;  // channel 255 does

    auto& other = cp.ScanLists[2];
    other.Members.cH_Count = 5;
    other.Members.CH_Index = Members<32>({1, 256, 3, 4, 7});
    other.Members.Zone_Index = Members<32>({0, 0, 16, 2, 200});
    cp.ChannelList[3].Valid = 1;  // held by zone 5; channel 7 is absent
    cp.ZoneList[5].Valid = 1;
    cp.ZoneList[5].Members = {1, Members<16>({3})};

    auto& group = cp.GroupCallList[5];
    group.G_Count = 70;
    group.G_List.fill(1000);
    group.G_List[10] = 999;

    auto& roam = cp.RoamingZoneList[63];
    roam.RomaCH_Count = 3;
    roam.RomaCH_Index = {};
    roam.RomaCH_Index[0] = 250;
    roam.RomaCH_Index[1] = 249;
    roam.RomaCH_Index[2] = 0;

    cp.GpsZoneList[0].Zone = 16;
    cp.GpsZoneList[1].Zone = 15;
    cp.GpsZoneList[2].Zone = 255;

    ClampMemberLists(cp);

    EXPECT_EQ(zone.Members.CH_Count, 14);
    EXPECT_EQ(zone.Members.Chs[13], 1);
    EXPECT_EQ(zone.Members.Chs[14], -1);
    EXPECT_EQ(scan.Members.cH_Count, 0);
    EXPECT_EQ(scan.Timing.Scn_PriorityCH1, 0);
    EXPECT_EQ(scan.Timing.Scn_PriorityCH2, 257);
    // A member whose channel lies outside the list goes; one whose zone does takes the zone that
    // holds its channel, or goes when no zone holds it.
    EXPECT_EQ(other.Members.cH_Count, 3);
    EXPECT_EQ(other.Members.CH_Index, Members<32>({1, 3, 4}));
    EXPECT_EQ(other.Members.Zone_Index, Members<32>({0, 5, 2}));
    EXPECT_EQ(group.G_Count, 1);
    EXPECT_EQ(group.G_List[0], 999);
    EXPECT_EQ(roam.RomaCH_Count, 2);
    EXPECT_EQ(roam.RomaCH_Index[0], 249);
    EXPECT_EQ(roam.RomaCH_Index[1], 0);
    EXPECT_EQ(cp.GpsZoneList[0].Zone, 255);
    EXPECT_EQ(cp.GpsZoneList[1].Zone, 15);
    EXPECT_EQ(cp.GpsZoneList[2].Zone, 255);
}

TEST_F(ListChecks, CheckListLinksPacksPresentZonesScanListsAndRoamingZones) {
    cp.ZoneList[0].Valid = 1;
    cp.ZoneList[0].Members = {4, Members<16>({5, 7, 5, 9})};
    cp.ZoneList[1].Members = {4, Members<16>({5, 7, 5, 9})};  // not present: only clamped
    cp.ScanLists[0].valid = 1;
    cp.ScanLists[0].Members.cH_Count = 3;
    cp.ScanLists[0].Members.CH_Index = Members<32>({3, 3, 4});
    cp.ScanLists[0].Members.Zone_Index = Members<32>({0, 1, 1});
    cp.RoamingZoneList[2].Valid = 1;
    cp.RoamingZoneList[2].RomaCH_Count = 40;
    cp.RoamingZoneList[2].RomaCH_Index.fill(6);

    CheckListLinks(cp);

    EXPECT_EQ(cp.ZoneList[0].Members, (ZoneMembers{3, Members<16>({5, 7, 9})}));
    EXPECT_EQ(cp.ZoneList[1].Members, (ZoneMembers{4, Members<16>({5, 7, 5, 9})}));
    EXPECT_EQ(cp.ScanLists[0].Members.cH_Count, 2);
    EXPECT_EQ(cp.ScanLists[0].Members.CH_Index[1], 4);
    EXPECT_EQ(cp.ScanLists[0].Members.Zone_Index[1], 1);
    EXPECT_EQ(cp.RoamingZoneList[2].RomaCH_Count, 1);
}

TEST(IsInChannelScanLists, LooksOnlyAtTheCountedSlots) {
    ChScanListSlots = {3, 7, 1, 255, 255, 255, 255, 255};
    ChScanListCount = 2;
    EXPECT_TRUE(IsInChannelScanLists(3));
    EXPECT_TRUE(IsInChannelScanLists(7));
    EXPECT_FALSE(IsInChannelScanLists(1));  // left over from an earlier channel
    ChScanListCount = 0;
    EXPECT_FALSE(IsInChannelScanLists(3));
    ChScanListCount = 99;  // never reads past the eight slots
    EXPECT_TRUE(IsInChannelScanLists(1));
    EXPECT_FALSE(IsInChannelScanLists(0));
    ChScanListCount = 0;
}

TEST(ChannelScanLists, PackKeepsPresentListsInOrderOnceAndStoresThemPacked) {
    auto cp = std::make_unique<Codeplug>();
    for (const int index : {3, 7, 5}) cp->ScanLists[static_cast<std::size_t>(index)].valid = 1;
    cp->ScanLists[3].name = "Three";
    cp->ScanLists[7].name = "Seven";
    // List 5 is present but unnamed (data from outside the scan-list editor): the dialog offers it, so
    // a channel that chose it keeps it.
    const struct {
        ChannelScanSlots slots;
        std::vector<int16_t> packed;
        std::vector<std::string> names;
    } cases[] = {
        {{3, 255, 3, 7, 20, 1, 255, 255}, {3, 7}, {"Three", "Seven"}},
        {{255, 255, 255, 255, 255, 255, 255, 255}, {}, {}},
        {{5, 7, 5, 3, 0, 15, 16, 254}, {5, 7, 3}, {"", "Seven", "Three"}},
    };
    for (const auto& c : cases) {
        ChannelScanSlots slots = c.slots;
        ChScanListSlots = {9, 9, 9, 9, 9, 9, 9, 9};  // left over from an earlier channel
        PackChannelScanLists(*cp, slots);
        ASSERT_EQ(ChScanListCount, static_cast<int16_t>(c.packed.size()));
        ChannelScanSlots expected;
        expected.fill(255);
        for (std::size_t i = 0; i < c.packed.size(); ++i) {
            EXPECT_EQ(ChScanListSlots[i], c.packed[i]);
            expected[i] = static_cast<uint8_t>(c.packed[i]);
        }
        EXPECT_EQ(slots, expected);
        EXPECT_EQ(FillChannelScanListBox(*cp), c.names);
    }
    // Storing writes the counted entries only, and nothing outside a byte.
    ChScanListSlots = {2, -1, 300, 4, 4, 4, 4, 4};
    ChScanListCount = 3;
    ChannelScanSlots slots{};
    StoreChannelScanLists(slots);
    EXPECT_EQ(slots, (ChannelScanSlots{2, 255, 255, 255, 255, 255, 255, 255}));
    ChScanListCount = 0;
}

TEST(RecordNumbers, CaptionNumbersAndGridRowNumbers) {
    EXPECT_EQ(GetRecordNumText(ListKind::Channel, 7, 0), "007");
    EXPECT_EQ(GetRecordNumText(ListKind::Channel, 256, 3), "256");
    EXPECT_EQ(GetRecordNumText(ListKind::Channel, 257, 0), "VFO A");
    EXPECT_EQ(GetRecordNumText(ListKind::Channel, 258, 0), "VFO B");
    EXPECT_EQ(GetRecordNumText(ListKind::Zone, 3, 0), "3");
    EXPECT_EQ(GetRecordNumText(ListKind::Unused13, 3, 0), "");
    EXPECT_EQ(GetRecordNumText(ListKind::Recording, 12, 2), "40012");

    std::vector<std::string> rows;
    for (int row = 1; row <= 258; ++row) rows.push_back(GetGridRowNumText(ListKind::Channel, row));
    EXPECT_EQ(rows[0], "1");  // no leading zeros in the grid
    EXPECT_EQ(rows[255], "256");
    EXPECT_EQ(rows[256], "VFO A");
    EXPECT_EQ(rows[257], "VFO B");
    EXPECT_EQ(GetGridRowNumText(ListKind::Unused13, 4), "");
    EXPECT_EQ(GetGridRowNumText(ListKind::Contact, 4), "4");

    CurSubList = 2;
    EXPECT_EQ(GetGridRowNumText(ListKind::Unused17, 4), "40004");
    EXPECT_EQ(GetGridRowNumText(ListKind::Contact, 4), "4");
    ResetGridState();
}

TEST(RecordNumbers, ColumnTitlesSkipTheFillerColumn) {
    EXPECT_EQ(GetGridColTitleKeys(ListKind::Zone, 4), (std::vector<int32_t>{10200, 10201, 10202}));
    EXPECT_EQ(GetGridColTitleKeys(ListKind::Unused17, 3), (std::vector<int32_t>{10500, 10501}));
    EXPECT_EQ(GetGridColTitleKeys(ListKind::AesKey, 2), (std::vector<int32_t>{11900}));
    EXPECT_TRUE(GetGridColTitleKeys(ListKind::Channel, 1).empty());
    EXPECT_EQ(GetGridColTitles(ListKind::Zone, 4).size(), 3u);
}

}  // namespace
