// Rows whose lists depend on the edition, the accessory options or the codeplug's lists, and the rows
// that must keep a value apart from another one of the same text.

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_rows_fixture.h"

namespace {

using OptionRowContextTest = OptionRowsTest;

std::vector<std::string> Texts(const std::vector<ComboItem>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item.text);
    return texts;
}

TEST_F(OptionRowContextTest, TheLanguageRowOffersWhatTheEditionSpeaks) {
    struct Case {
        bool freeLanguage;
        const char* edition;
        int16_t stored;
        std::vector<std::string> items;
        std::string shown;
        int16_t after;
    };
    // A stored language the edition does not offer is shown in an item of its own and kept.
    const Case cases[] = {
        {true, "", 0, {T(39019), T(39018)}, T(39018), 0},
        {true, "Soft_TChina", 0, {T(39019), T(39018)}, T(39018), 0},
        {true, "", 1, {T(39019)}, T(39019), 1},
        {false, "Soft_English", 1, {T(39018), T(39019)}, T(39019), 1},
        {false, "Other", 1, {T(39018), T(39019)}, T(39019), 1},
        {false, "Soft_TChina", 1, {T(39018), T(39019)}, T(39019), 1},
        {false, "Soft_TChina", 2, {T(39018), T(39019), "2 (stored)"}, "2 (stored)", 2},
    };
    for (const Case& c : cases) {
        FreeLanguage = c.freeLanguage;
        EditionName = c.edition;
        option.Language = c.stored;
        const OptionRowsState state = Show();
        EXPECT_EQ(Texts(state.items[3]), c.items) << c.edition;
        EXPECT_EQ(SelectedText(state, 3), c.shown) << c.edition << " " << c.stored;
        EXPECT_EQ(option.Language, c.after) << c.edition << " " << c.stored;
    }
}

TEST_F(OptionRowContextTest, KeyRowsOfferTheGpsFunctionOnlyWithTheGpsAccessory) {
    for (const bool gps : {false, true}) {
        OptionBlock.Bytes[OptionBlockData::kGps] = gps ? 1 : 0;
        option = ModeSetting{};
        option.PF = {36, 37, 35, 0, 0, 0, 0, 0, 0, 36};
        OptionRowsState state = Show();
        for (int row = 9; row <= 17; ++row) {
            EXPECT_EQ(state.items[static_cast<std::size_t>(row)].size(), gps ? 38u : 37u) << row;
        }
        EXPECT_EQ(SelectedText(state, 9), gps ? T(39209) : T(39006));
        EXPECT_EQ(option.PF[0], gps ? 36 : 0);
        EXPECT_EQ(SelectedText(state, 10), T(39210));
        EXPECT_EQ(state.selected[10], gps ? 37 : 36);
        EXPECT_EQ(option.PF[1], 37);
        EXPECT_EQ(option.PF[2], 35);
        EXPECT_EQ(option.PF[9], 36);  // not a row of the page

        ASSERT_TRUE(StoreOptionRow(state, option, 11, 36));
        EXPECT_EQ(option.PF[2], gps ? 36 : 37);
    }
}

TEST_F(OptionRowContextTest, CallRingOffersVibrationOnlyWithTheVibrationAccessory) {
    for (const bool vibration : {false, true}) {
        OptionBlock.Bytes[OptionBlockData::kVibration] = vibration ? 1 : 0;
        option.CallRing = 3;
        const OptionRowsState state = Show();
        EXPECT_EQ(state.items[30].size(), vibration ? 4u : 2u);
        EXPECT_EQ(SelectedText(state, 30), vibration ? T(30084) : T(30081));
        EXPECT_EQ(option.CallRing, vibration ? 3 : 0);
    }
}

TEST_F(OptionRowContextTest, ChannelRowsListDigitalChannelsByNumber) {
    // A stored channel the list lacks (none digital, analogue, absent) is shown by its number, said to be
    // the stored one, and kept.
    const auto expectKept = [this](const OptionRowsState& state, const std::vector<ComboItem>& listed,
                                   const std::array<int16_t, 3>& stored) {
        const std::array<int, 3> rows{57, 58, 60};
        const std::array<int16_t, 3> fields{option.UserRecordUpDateCH, option.MsgUpDateCH, option.GpsUpDateChan};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::vector<ComboItem> items = listed;
            const bool own = std::none_of(listed.begin(), listed.end(),
                                          [&](const ComboItem& item) { return item.data == stored[i]; });
            if (own) items.push_back({std::to_string(stored[i]) + " (stored)", stored[i]});
            EXPECT_EQ(state.items[static_cast<std::size_t>(rows[i])], items) << rows[i];
            EXPECT_EQ(fields[i], stored[i]) << rows[i];
        }
    };
    cp.ChannelList[2].Valid = 1;
    cp.ChannelList[2].Type = 0;
    cp.ChannelList[2].Name = "Analogue";
    option.UserRecordUpDateCH = 3;
    option.MsgUpDateCH = 9;
    option.GpsUpDateChan = 256;
    OptionRowsState state = Show();
    expectKept(state, {{T(39066), 0}}, {3, 9, 256});
    EXPECT_EQ(SelectedText(state, 57), "3 (stored)");

    // Digital channels 4 and 256.
    cp.ChannelList[3].Valid = 1;
    cp.ChannelList[3].Type = 1;
    cp.ChannelList[3].Name = "Four";
    cp.ChannelList[255].Valid = 1;
    cp.ChannelList[255].Type = 1;
    cp.ChannelList[255].Name = "Last";
    cp.ChannelList[5].Type = 1;  // absent
    option.UserRecordUpDateCH = 256;
    option.MsgUpDateCH = 3;
    option.GpsUpDateChan = 6;
    state = Show();
    expectKept(state, {{T(39066), 0}, {"Four", 4}, {"Last", 256}}, {256, 3, 6});
    EXPECT_EQ(SelectedText(state, 57), "Last");
    EXPECT_EQ(SelectedText(state, 58), "3 (stored)");
}

// Without its text the "no channel" item is still there, so a stored 0 stays 0.
TEST_F(OptionRowContextTest, TheNoChannelItemStandsWithoutItsText) {
    WriteLanguage("[OTHER]\n39006=Off\n");
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Type = 1;
    cp.ChannelList[0].Name = "Digital";
    const OptionRowsState state = Show();
    EXPECT_EQ(state.items[60], (std::vector<ComboItem>{{"", 0}, {"Digital", 1}}));
    EXPECT_EQ(option.GpsUpDateChan, 0);
}

TEST_F(OptionRowContextTest, TheWorkZoneIsKeptByIndex) {
    const auto zone = [this](int index, const char* name) {
        cp.ZoneList[index].Valid = 1;
        cp.ZoneList[index].ZoneName = name;
    };
    struct Case {
        int16_t stored;
        std::string shown;
        int16_t after;
    };

    // Zones 0 to 4 absent, 5 present and first in the list.
    zone(5, "Five");
    zone(9, "Nine");
    // An absent zone is shown by its index, said to be the stored one, and kept.
    for (const Case& c : {Case{5, "Five", 5}, Case{9, "Nine", 9}, Case{0, "0 (stored)", 0}, Case{7, "7 (stored)", 7},
                          Case{200, "200 (stored)", 200}, Case{-1, "-1 (stored)", -1}, Case{16, "16 (stored)", 16}}) {
        option.Work_Zone1 = c.stored;
        const OptionRowsState state = Show();
        EXPECT_EQ(SelectedText(state, 24), c.shown) << c.stored;
        EXPECT_EQ(option.Work_Zone1, c.after) << c.stored;
    }
    OptionRowsState state = FillOptionRows(Context());
    ASSERT_TRUE(StoreOptionRow(state, option, 24, 0));
    EXPECT_EQ(option.Work_Zone1, 5);

    // Two present zones of one name stay apart, whichever is chosen, and each says its number.
    zone(12, "Nine");
    for (const int16_t stored : {9, 12}) {
        option.Work_Zone1 = stored;
        state = Show();
        EXPECT_EQ(SelectedText(state, 24), "Nine (" + std::to_string(stored + 1) + ")");
        EXPECT_EQ(option.Work_Zone1, stored);
    }
    ASSERT_TRUE(StoreOptionRow(state, option, 24, 2));
    EXPECT_EQ(option.Work_Zone1, 12);
    ASSERT_TRUE(StoreOptionRow(state, option, 24, 1));
    EXPECT_EQ(option.Work_Zone1, 9);

    // No present zone: nothing selected, the value kept.
    cp.ZoneList = {};
    option.Work_Zone1 = 200;
    state = Show();
    EXPECT_EQ(SelectedText(state, 24), "<none>");
    EXPECT_EQ(option.Work_Zone1, 200);
}

TEST_F(OptionRowContextTest, TheRoamingZoneIsAPositionInItsList) {
    const auto roam = [this](int index, const char* name) {
        cp.RoamingZoneList[index].Valid = 1;
        cp.RoamingZoneList[index].Name = name;
    };
    roam(0, "First");
    roam(1, "");  // no name: not listed
    cp.RoamingZoneList[3].Name = "Absent";
    roam(4, "Fifth");
    roam(6, "Seventh");

    option.CurRoamZone = 3;  // three listed
    OptionRowsState state = Show();
    EXPECT_EQ(Texts(state.items[77]), (std::vector<std::string>{"First", "Fifth", "Seventh"}));
    EXPECT_EQ(SelectedText(state, 77), "<none>");
    EXPECT_EQ(option.CurRoamZone, 3);

    roam(9, "Tenth");
    state = Show();
    EXPECT_EQ(SelectedText(state, 77), "Tenth");
    EXPECT_EQ(option.CurRoamZone, 3);

    ASSERT_TRUE(StoreOptionRow(state, option, 77, 1));  // roaming zone 4, after the gaps
    EXPECT_EQ(option.CurRoamZone, 1);

    cp.RoamingZoneList = {};
    option.CurRoamZone = 0;
    state = Show();
    EXPECT_EQ(SelectedText(state, 77), "<none>");
    EXPECT_EQ(option.CurRoamZone, 0);
}

// Items of equal text (a repeated text or two missing keys) keep their own values.
TEST_F(OptionRowContextTest, AValueOfALaterItemOfTheSameTextSurvives) {
    WriteLanguage("[OTHER]\n30050=Same\n30051=Same\n39006=Off\n39012=Twin\n39013=Twin\n39014=Min\n39015=Min\n");
    option.PF[0] = 2;
    option.STE_Freq = 2;
    option.AutoPowerOff = 2;
    option.Beep = 1;      // 39007 is missing: both items of the row read ""
    option.TalkTips = 3;  // 39038 to 39040 are all missing
    OptionRowsState state = Show();
    EXPECT_EQ(state.selected[9], 2);
    EXPECT_EQ(option.PF[0], 2);
    EXPECT_EQ(state.selected[19], 2);
    EXPECT_EQ(option.STE_Freq, 2);
    EXPECT_EQ(option.AutoPowerOff, 2);
    EXPECT_EQ(option.Beep, 1);
    EXPECT_EQ(option.TalkTips, 3);

    ASSERT_TRUE(StoreOptionRow(state, option, 9, 1));
    EXPECT_EQ(option.PF[0], 1);
    ASSERT_TRUE(StoreOptionRow(state, option, 9, 2));
    EXPECT_EQ(option.PF[0], 2);
}

}  // namespace
