#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "core/unique_names.h"
#include "platform/codepage.h"

namespace {

constexpr int kChannel = static_cast<int>(UniqueNameKind::Channel);
constexpr int kZone = static_cast<int>(UniqueNameKind::Zone);
constexpr int kScan = static_cast<int>(UniqueNameKind::ScanList);
constexpr int kContact = static_cast<int>(UniqueNameKind::Contact);
constexpr int kGroup = static_cast<int>(UniqueNameKind::GroupCall);
constexpr int kRoamChannel = static_cast<int>(UniqueNameKind::RoamingChannel);

class UniqueNames : public ::testing::Test {
  protected:
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;

    void Zone(int index, const char* name) {
        cp.ZoneList[index].Valid = 1;
        cp.ZoneList[index].ZoneName = name;
    }
    void Contact(int index, const char* name) {
        cp.ContactList[index].Valid = 1;
        cp.ContactList[index].Name = name;
    }
};

TEST_F(UniqueNames, NameTestSkipsOwnAndAbsentRecordsAndComparesExactly) {
    Zone(1, "Zone 1");
    cp.ZoneList[2].ZoneName = "Ghost";  // not present
    EXPECT_FALSE(IsNameFree(cp, kZone, "Zone 1", 0));
    EXPECT_TRUE(IsNameFree(cp, kZone, "Zone 1", 1));
    EXPECT_FALSE(IsNameFree(cp, kZone, "Zone 1   ", 0));  // trailing blanks do not count
    EXPECT_TRUE(IsNameFree(cp, kZone, "zone 1", 0));      // letter case does
    EXPECT_TRUE(IsNameFree(cp, kZone, " Zone 1", 0));     // and so do leading blanks
    EXPECT_TRUE(IsNameFree(cp, kZone, "Ghost", 0));
    EXPECT_TRUE(IsNameFree(cp, kChannel, "Zone 1", 0));  // another list
    EXPECT_TRUE(IsNameFree(cp, 4, "Zone 1", 0));         // a kind without a name test
    EXPECT_FALSE(IsNameFree(cp, kZone, "Zone 1", -1));

    // Each kind reads its own list and name field.
    cp.ScanLists[3].valid = 1;
    cp.ScanLists[3].name = "Scan";
    cp.GroupCallList[249].Valid = 1;
    cp.GroupCallList[249].G_Name = "A group list name of 35 characters";
    cp.RoamingChannelList[0].Valid = 1;
    cp.RoamingChannelList[0].WCName = "Roam";
    EXPECT_FALSE(IsNameFree(cp, kScan, "Scan", 0));
    EXPECT_FALSE(IsNameFree(cp, kGroup, "A group list name of 35 characters", 0));
    EXPECT_FALSE(IsNameFree(cp, kRoamChannel, "Roam", 5));
    EXPECT_TRUE(
        IsNameFree(cp, static_cast<int>(ListKind::RoamingChannel), "Roam", 5));  // 7 is not roaming channels here
}

TEST_F(UniqueNames, SuffixRules) {
    Zone(1, "Zone 1");
    EXPECT_EQ(MakeUniqueName(cp, kZone, "Zone 1", 0, 16), "Zone 2");
    EXPECT_EQ(MakeUniqueName(cp, kZone, "Zone 1", 1, 16), "Zone 1");  // only its own record has it
    EXPECT_EQ(MakeUniqueName(cp, kZone, std::string_view("Zone 7\0junk", 11), 0, 16), "Zone 7");

    for (int i = 2; i <= 9; ++i) Zone(i, ("Zone " + std::to_string(i)).c_str());
    EXPECT_EQ(MakeUniqueName(cp, kZone, "Zone 1", 0, 16), "Zone10");
    Zone(10, "Zone10");
    EXPECT_EQ(MakeUniqueName(cp, kZone, "Zone 1", 0, 16), "Zone11");

    Contact(0, "Contact");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "Contact", 5, 16), "Contact1");
    Contact(1, "Contact1");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "Contact", 5, 16), "Contact2");
    Contact(2, "7");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "7", 5, 16), "1");
}

TEST_F(UniqueNames, LongNamesLoseTheirFirstCharacters) {
    Contact(0, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "ABCDEFGHIJKLMNOP", 9, 16), "BCDEFGHIJKLMNOP1");
    Contact(1, "ABCDEFGHIJKLMNO9");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "ABCDEFGHIJKLMNO9", 9, 16), "ABCDEFGHIJKLMNO1");

    // Lengths are bytes in code page 936: a Chinese character takes two.
    Contact(2, "中文名称中文名称");  // 16 bytes
    const std::string made = MakeUniqueName(cp, kContact, "中文名称中文名称", 9, 16);
    EXPECT_EQ(made, "文名称中文名称1");
    EXPECT_EQ(Cp936Length(made), 15u);
    Contact(3, "中文名称中文名1");  // 15 bytes: room for the digit without a cut
    EXPECT_EQ(MakeUniqueName(cp, kContact, "中文名称中文名1", 9, 16), "中文名称中文名2");

    // A free name stays as it is, however long; a taken one that was too long is cut to the limit.
    EXPECT_EQ(MakeUniqueName(cp, kContact, "A name far longer than 16", 9, 16), "A name far longer than 16");
    Contact(4, "ABCDEFGHIJKLMNO中");  // 17 bytes
    const std::string cut = MakeUniqueName(cp, kContact, "ABCDEFGHIJKLMNO中", 9, 16);
    EXPECT_EQ(cut, "CDEFGHIJKLMNO中1");
    EXPECT_LE(Cp936Length(cut), 16u);

    Contact(5, "Group List 1");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "Group List 1", 9, 35), "Group List 2");
}

TEST_F(UniqueNames, EndsEvenWhenTheLimitLeavesNoRoom) {
    Contact(0, "1");
    Contact(1, "2");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "1", 9, 1), "3");
    EXPECT_EQ(MakeUniqueName(cp, kContact, "1", 9, 0), "3");
    for (int i = 2; i <= 12; ++i) Contact(i, std::to_string(i + 1).c_str());  // "3" to "13"
    EXPECT_EQ(MakeUniqueName(cp, kContact, "1", 50, 1), "14");
}

// The whole-list form must give each position what the one-position form gives it.
TEST_F(UniqueNames, EveryPositionAtOnceMatchesOnePositionAtATime) {
    Contact(0, "Contact");
    Contact(3, "Contact");  // two holders: free at neither
    Contact(5, "Contact1");
    Contact(7, "Contact2");
    cp.ContactList[8].Name = "Contact3";  // not present
    Contact(9, "ABCDEFGHIJKLMNOP");
    for (int i = 1; i <= 9; ++i) Zone(i, ("Zone " + std::to_string(i)).c_str());
    Zone(12, "Zone10");
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "CH%03d", static_cast<int>(i % 200 + 1));  // 201 on repeat earlier names
        cp.ChannelList[i].Valid = 1;
        cp.ChannelList[i].Name = name;
    }
    struct Case {
        int kind;
        std::string name;
        int maxBytes;
    };
    const Case cases[] = {
        {kContact, "Contact", 16}, {kContact, "ABCDEFGHIJKLMNOP", 16}, {kContact, "Free", 16},
        {kZone, "Zone 1", 16},     {kZone, "Zone 5", 16},              {kChannel, "CH001", 16},
        {kChannel, "CH150", 16},   {kContact, "Contact", 1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = MakeUniqueNames(cp, c.kind, c.name, c.maxBytes);
        std::size_t size = c.kind == kContact ? cp.ContactList.size()
                           : c.kind == kZone  ? cp.ZoneList.size()
                                              : cp.ChannelList.size();
        ASSERT_EQ(names.size(), size) << c.name;
        for (std::size_t i = 0; i < size; ++i) {
            EXPECT_EQ(names[i], MakeUniqueName(cp, c.kind, c.name, static_cast<int32_t>(i), c.maxBytes))
                << c.name << " at " << i;
        }
    }
    EXPECT_EQ(MakeUniqueNames(cp, kChannel, "CH150", 16)[149], "CH150");  // its only holder keeps it
    EXPECT_EQ(MakeUniqueNames(cp, kChannel, "CH150", 16)[0], "CH201");
    EXPECT_TRUE(MakeUniqueNames(cp, 4, "Contact", 16).empty());  // a kind without a name test
}

}  // namespace
