#include "main_window/grid/member_lists.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"

namespace {

using Numbers = std::vector<std::string>;

Numbers NumbersOf(const ListViewItems& view) {
    Numbers numbers;
    for (const auto& item : view) numbers.push_back(item.text);
    return numbers;
}

class MemberLists : public ::testing::Test {
  protected:
    void SetUp() override {
        // Channels 1-8 present (indexes 0-7), channel 9 (index 8) absent.
        for (int i = 0; i <= 8; ++i) {
            cp.ChannelList[i].Valid = i < 8 ? 1 : 0;
            cp.ChannelList[i].Name = "Ch" + std::to_string(i + 1);
        }
    }
    void Zone(int index, std::vector<int16_t> channels) {
        auto& zone = cp.ZoneList[index];
        zone.Valid = 1;
        zone.Members.CH_Count = static_cast<int16_t>(channels.size());
        for (std::size_t i = 0; i < channels.size(); ++i) zone.Members.Chs[i] = channels[i];
    }
    static ZoneMembers Block(int16_t count, std::vector<int16_t> channels) {
        ZoneMembers block;
        block.CH_Count = count;
        block.Chs.fill(-1);
        for (std::size_t i = 0; i < channels.size(); ++i) block.Chs[i] = channels[i];
        return block;
    }

    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
    ListViewItems available, members;
};

TEST_F(MemberLists, ItemsCarryTheChannelNumberInTheirKeys) {
    const ListViewItems all = ShowChannelListView(cp);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[5], (ListViewItem{"N6", "6", {ListViewSubItem{"C6", "Ch6"}, ListViewSubItem{"S6", "0006"}}}));
    cp.ChannelList[255].Valid = 1;
    cp.ChannelList[255].Name = "Last";
    EXPECT_EQ(ShowChannelListView(cp).back(),
              (ListViewItem{"N256", "256", {ListViewSubItem{"C256", "Last"}, ListViewSubItem{"S256", "0256"}}}));
}

TEST_F(MemberLists, ZoneListsSplitMembersInMemberOrderFromTheRest) {
    const struct {
        const char* what;
        ZoneMembers block;
        Numbers members;
        Numbers available;
    } cases[] = {
        {"two members", Block(2, {5, 2}), {"6", "3"}, {"1", "2", "4", "5", "7", "8"}},
        {"an absent channel is in neither view", Block(2, {8, 0}), {"1"}, {"2", "3", "4", "5", "6", "7", "8"}},
        {"only the first count members", Block(1, {3, 4}), {"4"}, {"1", "2", "3", "5", "6", "7", "8"}},
        {"indexes outside the list", Block(3, {-1, 256, 1}), {"2"}, {"1", "3", "4", "5", "6", "7", "8"}},
        {"a repeated member is listed once", Block(3, {1, 1, 2}), {"2", "3"}, {"1", "4", "5", "6", "7", "8"}},
        {"a count beyond the block", Block(99, {7}), {"8"}, {"1", "2", "3", "4", "5", "6", "7"}},
        {"a negative count", Block(-4, {7}), {}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto& c : cases) {
        available = {ListViewItem{}};  // whatever the views held before goes
        members = {ListViewItem{}};
        ShowZoneChannelLists(cp, c.block, available, members);
        EXPECT_EQ(NumbersOf(members), c.members) << c.what;
        EXPECT_EQ(NumbersOf(available), c.available) << c.what;
    }
}

TEST_F(MemberLists, ScanListsOfferOnlyChannelsThatAZoneHolds) {
    ShowScanAvailList(cp, available, members);
    EXPECT_TRUE(available.empty()) << "no zone present";

    Zone(0, {3, 1});
    Zone(3, {3, 5, 8});                   // channel 4 again, channel 6, absent channel 9
    cp.ZoneList[5].Members.CH_Count = 1;  // not present
    cp.ZoneList[5].Members.Chs[0] = 6;
    ShowScanAvailList(cp, available, members);
    EXPECT_EQ(NumbersOf(available), (Numbers{"4", "2", "6"}));
    EXPECT_EQ(available[0].subItems[0], (ListViewSubItem{"C0", "Ch4"}));  // under the first zone that holds it
    EXPECT_EQ(available[0].subItems[1], (ListViewSubItem{"S0", "0004"}));
    EXPECT_EQ(available[2].subItems[0].key, "C3");

    // A channel the user moved into the member view is not offered again.
    members.push_back(available[1]);
    ShowScanAvailList(cp, available, members);
    EXPECT_EQ(NumbersOf(available), (Numbers{"4", "6"}));
}

TEST_F(MemberLists, ScanMembersFindTheirZoneAgain) {
    Zone(0, {3, 1});
    Zone(2, {5});
    ScanMembers scan;
    scan.cH_Count = 6;
    scan.CH_Index = {5, 3, 6, 3, -1, 300};  // channel 7 is in no zone; 4 repeats; two indexes outside
    scan.Zone_Index = {9, 9, 9, 9, 9, 9};   // stored zones are not used
    ShowScanChannelLists(cp, scan, available, members);
    EXPECT_EQ(NumbersOf(members), (Numbers{"6", "4"}));
    EXPECT_EQ(members[0].subItems[0].key, "C2");
    EXPECT_EQ(members[1].subItems[1].key, "S0");
    EXPECT_EQ(NumbersOf(available), (Numbers{"2"}));
}

TEST_F(MemberLists, IsNotInListViewComparesNumberAndName) {
    const ListViewItems view = ShowChannelListView(cp);
    EXPECT_FALSE(IsNotInListView(view, "Ch3", "3"));
    EXPECT_TRUE(IsNotInListView(view, "Ch3", "4"));
    EXPECT_TRUE(IsNotInListView(view, "Other", "3"));
    EXPECT_TRUE(IsNotInListView({}, "Ch3", "3"));
}

TEST_F(MemberLists, RoamingZoneLists) {
    for (int i : {0, 1, 2, 249}) {
        cp.RoamingChannelList[i].Valid = 1;
        cp.RoamingChannelList[i].WCName = "R" + std::to_string(i + 1);
    }
    const ListViewItems all = ShowRoamChannelListView(cp);
    EXPECT_EQ(NumbersOf(all), (Numbers{"1", "2", "3", "250"}));
    EXPECT_EQ(all[3],
              (ListViewItem{"N250", "250", {ListViewSubItem{"C250", "R250"}, ListViewSubItem{"S250", "0250"}}}));

    const std::array<int16_t, 6> indexes = {249, 0, 7, -3, 250, 0};
    ShowRoamZoneChannelLists(cp, 6, indexes, available, members);
    EXPECT_EQ(NumbersOf(members), (Numbers{"250", "1"}));
    EXPECT_EQ(NumbersOf(available), (Numbers{"2", "3"}));
    ShowRoamZoneChannelLists(cp, 1000, indexes, available, members);
    EXPECT_EQ(NumbersOf(members), (Numbers{"250", "1"}));
    ShowRoamZoneChannelLists(cp, -1, indexes, available, members);
    EXPECT_EQ(NumbersOf(members), Numbers{});
    EXPECT_EQ(NumbersOf(available), (Numbers{"1", "2", "3", "250"}));
}

}  // namespace
