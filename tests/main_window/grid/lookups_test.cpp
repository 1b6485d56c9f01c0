#include "main_window/grid/lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "key_text_fixture.h"

namespace {

class Lookups : public KeyTextTest {
  protected:
    void Channel(int index, const char* name, double rx = 438.5, int16_t dup = 0, double offset = 0) {
        auto& r = cp.ChannelList[index];
        r.Valid = 1;
        r.Name = name;
        r.RX_Fre = rx;
        r.Dup = dup;
        r.Offset_Fre = offset;
    }
    void Contact(int index, const char* name, int32_t code) {
        auto& r = cp.ContactList[index];
        r.Valid = 1;
        r.Name = name;
        r.Code = code;
    }
    void Person(int index, const char* name) {
        cp.RadioIdList[index].Valid = 1;
        cp.RadioIdList[index].Name = name;
    }
};

TEST_F(Lookups, NamesOfPresentRecordsAndTheNoneValueOtherwise) {
    Channel(0, "Alpha");
    cp.ChannelList[3].Name = "Absent";
    Contact(999, "Last", 5);
    Person(249, "Me");
    cp.ZoneList[15].Valid = 1;
    cp.ZoneList[15].ZoneName = "Zone 16";
    cp.ScanLists[2].valid = 1;
    cp.ScanLists[2].name = "Scan 3";
    cp.GroupCallList[0].Valid = 1;
    cp.GroupCallList[0].G_Name = "A rather long group call list name";

    EXPECT_EQ(GetChannelName(cp, 0, "x"), "Alpha");
    for (int index : {3, -1, 256, 40000}) EXPECT_EQ(GetChannelName(cp, index, "x"), "x") << index;

    EXPECT_EQ(GetContactName(cp, 999), "Last");
    EXPECT_EQ(GetPersonName(cp, 249), "Me");
    EXPECT_EQ(GetZoneName(cp, 15), "Zone 16");
    EXPECT_EQ(GetScanListName(cp, 2), "Scan 3");
    for (int index : {-1, 0, 1000, -2147483647}) EXPECT_EQ(GetContactName(cp, index), "") << index;
    for (int index : {-1, 0, 250}) EXPECT_EQ(GetPersonName(cp, index), "") << index;
    for (int index : {-1, 0, 16}) EXPECT_EQ(GetZoneName(cp, index), "") << index;
    for (int index : {-1, 0, 16}) EXPECT_EQ(GetScanListName(cp, index), "") << index;

    EXPECT_EQ(GetGCallName(cp, 1), "A rather long group call list name");
    for (int number : {0, 2, 251, -1}) EXPECT_EQ(GetGCallName(cp, number), T(20089)) << number;
}

TEST_F(Lookups, ChannelChoices) {
    Channel(0, "Alpha");
    const struct {
        int selection;
        std::string text;
    } cases[] = {{0, T(2430)}, {1, T(10320)}, {2, "Alpha"}, {5, "x"}, {257, "x"}, {258, "x"}, {-1, "x"}, {-32768, "x"}};
    for (const auto& c : cases) EXPECT_EQ(GetChSelectText(cp, c.selection, "x"), c.text) << c.selection;
}

TEST_F(Lookups, KeyNames) {
    const struct {
        int32_t key;
        std::string text;
    } cases[] = {{1, T(30062)},
                 {6, T(30067)},
                 {7, T(30304) + "0"},
                 {16, T(30304) + "9"},
                 {17, T(30304) + "*"},
                 {18, T(30304) + "#"},
                 {19, ""},
                 {0, ""},
                 {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(GetKeyName(c.key), c.text) << c.key;
}

TEST(TextLookups, LeftTextIdTextAndNumberText) {
    EXPECT_EQ(GetLeftText("0123456789    ", 4), "0123");
    EXPECT_EQ(GetLeftText("0123", 14), "0123");
    EXPECT_EQ(GetLeftText("0123", 0), "");
    EXPECT_EQ(GetLeftText("0123", -5), "");
    EXPECT_EQ(GetLeftText(std::string("01\0 23", 6), 5), "01");
    EXPECT_EQ(GetLeftText("北京123", 2), "北京");

    EXPECT_EQ(GetIdText(16776415), "16776415");
    EXPECT_EQ(GetIdText(-1), "-1");

    const struct {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"42", 8, "00000042"}, {"42", 0, "42"},
        {"42", -1, "42"},      {"12.5", 0, "12"},
        {"13.5", 0, "14"},     {"-7", 3, "-007"},
        {"42   ", 0, "42"},    {"  42", 0, "42"},
        {"4 2", 0, ""},        {"", 0, ""},
        {"12a", 0, ""},        {"&H1F", 0, "31"},
        {"1e3", 0, "1000"},    {"2147483647", 0, "2147483647"},
        {"2147483648", 0, ""},  // beyond 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumText(c.text, c.width), c.shown) << c.text << " " << c.width;
}

TEST_F(Lookups, ValueLookups) {
    Channel(0, "Alpha", 438.5, 1, 5);
    Channel(1, "Beta", 438.500004, 2, 0.000001);
    Contact(4, "C", 1234);
    EXPECT_DOUBLE_EQ(GetChannelRxFreq(cp, 0), 438.5);
    EXPECT_DOUBLE_EQ(GetChannelTxFreq(cp, 0), 443.5);
    EXPECT_DOUBLE_EQ(GetChannelTxFreq(cp, 1), 438.5);  // read back from its 10 Hz text
    for (int index : {2, -1, 256}) {
        EXPECT_EQ(GetChannelRxFreq(cp, index), -1) << index;
        EXPECT_EQ(GetChannelTxFreq(cp, index), -1) << index;
    }
    EXPECT_EQ(GetContactCallId(cp, 4), 1234);
    for (int index : {0, -1, 1000}) EXPECT_EQ(GetContactCallId(cp, index), -1) << index;
}

TEST_F(Lookups, FindByNameTakesTheFirstPresentExactMatch) {
    Channel(1, "Alpha", 438.5);
    Channel(2, "Alpha", 439.5, 1, 5);
    cp.ChannelList[0].Name = "Alpha";  // absent
    EXPECT_EQ(FindChannelByName(cp, "Alpha"), 1);
    EXPECT_EQ(FindChannelByName(cp, "Alpha   "), 1);  // trailing blanks do not count
    EXPECT_EQ(FindChannelByName(cp, " Alpha"), -1);   // leading ones do
    EXPECT_EQ(FindChannelByName(cp, "alpha"), -1);
    EXPECT_EQ(FindChannelByNameFreq(cp, "Alpha", 439.5, 444.5), 2);
    EXPECT_EQ(FindChannelByNameFreq(cp, "Alpha", 439.500004, 444.499996), 2);
    EXPECT_EQ(FindChannelByNameFreq(cp, "Alpha", 439.5, 439.5), -1);
    EXPECT_EQ(FindChannelByNameFreq(cp, "Alpha", 438.5, 438.5), 1);

    cp.ZoneList[3].Valid = 1;
    cp.ZoneList[3].ZoneName = "Zone A";
    EXPECT_EQ(FindZoneByName(cp, "Zone A", 9), 3);
    EXPECT_EQ(FindZoneByName(cp, "zone A", 9), 9);
    cp.ScanLists[4].valid = 1;
    cp.ScanLists[4].name = "Scan";
    EXPECT_EQ(FindScanListByName(cp, "Scan", 0), 4);
    EXPECT_EQ(FindScanListByName(cp, "Other", -1), -1);
    cp.GroupCallList[6].Valid = 1;
    cp.GroupCallList[6].G_Name = "Group";
    EXPECT_EQ(FindGCallByName(cp, "Group", 0), 7);  // the 1-based number
    EXPECT_EQ(FindGCallByName(cp, "Nobody", 0), 0);
}

TEST_F(Lookups, FindPersonFallsBackToTheFirstPresentRadioId) {
    EXPECT_EQ(FindPersonByName(cp, "Me", 7), 7);  // none present
    Person(5, "First");
    Person(9, "Me");
    EXPECT_EQ(FindPersonByName(cp, "Me", 7), 9);
    EXPECT_EQ(FindPersonByName(cp, "Nobody", 7), 5);
}

TEST_F(Lookups, FindContacts) {
    EXPECT_EQ(FindContactByName(cp, "Bob", 42, true, 0), 42);  // none present
    Contact(2, "Other", 9);
    Contact(3, "Bob", 100);
    Contact(4, "Bob", 5);
    EXPECT_EQ(FindContactByName(cp, "Bob", 42, false, 0), 3);  // call ID 0: the name alone
    EXPECT_EQ(FindContactByName(cp, "Bob", 42, false, 5), 4);  // skips Bob with another call ID
    EXPECT_EQ(FindContactByName(cp, "Bob", 42, false, 7), 42);
    EXPECT_EQ(FindContactByName(cp, "Bob", 42, true, 7), 2);  // the first present contact
    EXPECT_EQ(FindContactByName(cp, "Bob", 42, false, -3), 3);
    EXPECT_EQ(FindContactById(cp, 5), 4);
    EXPECT_EQ(FindContactById(cp, 6), -1);
}

}  // namespace
