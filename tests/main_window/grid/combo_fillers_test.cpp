#include "main_window/grid/combo_fillers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "key_text_fixture.h"

namespace {

using ComboFillers = KeyTextTest;

std::vector<std::string> Texts(const std::vector<ComboItem>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item.text);
    return texts;
}

using Texts_ = std::vector<std::string>;

TEST_F(ComboFillers, ChannelComboListsChannelsOfOneTypeBitWithTheirNumbers) {
    const struct {
        int index;
        int16_t type;
        const char* name;
        bool present;
    } channels[] = {{0, 0, "Analog", true},
                    {1, 1, "Digital", true},
                    {2, 3, "Mixed", true},
                    {3, 1, "Gone", false},
                    {255, 1, "Last", true}};
    for (const auto& c : channels) {
        cp.ChannelList[c.index].Valid = c.present ? 1 : 0;
        cp.ChannelList[c.index].Type = c.type;
        cp.ChannelList[c.index].Name = c.name;
    }
    EXPECT_EQ(ShowChannelCombo(cp, 1, ""), (std::vector<ComboItem>{{"Digital", 2}, {"Mixed", 3}, {"Last", 256}}));
    EXPECT_EQ(ShowChannelCombo(cp, 0, "None"), (std::vector<ComboItem>{{"None", 0}, {"Analog", 1}}));
    EXPECT_EQ(ShowChannelCombo(cp, 2, "None"), (std::vector<ComboItem>{{"None", 0}}));
    EXPECT_EQ(ShowChannelCombo(cp, -1, ""), std::vector<ComboItem>{});
}

TEST_F(ComboFillers, NameCombosListPresentRecordsInListOrder) {
    cp.ZoneList[2].Valid = 1;
    cp.ZoneList[2].ZoneName = "Z3";
    cp.ZoneList[0].Valid = 1;
    cp.ZoneList[0].ZoneName = "Z1";
    cp.ZoneList[1].ZoneName = "Absent";
    EXPECT_EQ(Texts(ShowZoneCombo(cp)), (Texts_{"Z1", "Z3"}));

    cp.RadioIdList[7].Valid = 1;
    cp.RadioIdList[7].Name = "Me";
    EXPECT_EQ(Texts(ShowPersonCombo(cp)), (Texts_{"Me"}));

    EXPECT_EQ(Texts(ShowScanListCombo(cp)), (Texts_{T(20089)}));
    cp.ScanLists[3].valid = 1;
    cp.ScanLists[3].name = "Scan";
    EXPECT_EQ(Texts(ShowScanListCombo(cp)), (Texts_{T(20089), "Scan"}));

    cp.GroupCallList[0].Valid = 1;
    cp.GroupCallList[0].G_Name = "Empty";
    cp.GroupCallList[1].Valid = 1;
    cp.GroupCallList[1].G_Name = "Team";
    cp.GroupCallList[1].G_Count = 2;
    EXPECT_EQ(Texts(ShowGCallCombo(cp)), (Texts_{T(20089), "Team"}));

    cp.RoamingZoneList[0].Valid = 1;
    cp.RoamingZoneList[0].Name = "Roam";
    cp.RoamingZoneList[1].Valid = 1;
    cp.RoamingZoneList[1].Name = "   ";  // no name
    EXPECT_EQ(Texts(ShowRoamZoneCombo(cp, "")), (Texts_{"Roam"}));
    EXPECT_EQ(Texts(ShowRoamZoneCombo(cp, "Off")), (Texts_{"Off", "Roam"}));
}

// A name another item of the list shares carries its record's number (a channel's as "CH n", from
// the language file); a name of its own looks as before. Item values stay the records' own.
TEST_F(ComboFillers, RepeatedNamesSayWhichRecordEachItemIs) {
    for (const auto& [index, name] : {std::pair{4, "Repeater"}, {31, "Repeater"}, {7, "Base"}}) {
        cp.ChannelList[index].Valid = 1;
        cp.ChannelList[index].Type = 1;
        cp.ChannelList[index].Name = name;
    }
    const std::string ch = T(20094);
    EXPECT_EQ(ShowChannelCombo(cp, 1, "None"),
              (std::vector<ComboItem>{{"None", 0}, {"Repeater (" + ch + " 5)", 5}, {"Base", 8}, {"Repeater (" + ch + " 32)", 32}}));

    // "巡逻" (patrol) twice among the scan lists, after the fixed none entry.
    for (const auto& [index, name] : {std::pair{0, "\u5DE1\u903B"}, {1, "Other"}, {2, "\u5DE1\u903B"}}) {
        cp.ScanLists[index].valid = 1;
        cp.ScanLists[index].name = name;
    }
    EXPECT_EQ(Texts(ShowScanListCombo(cp)), (Texts_{T(20089), "\u5DE1\u903B (1)", "Other", "\u5DE1\u903B (3)"}));

    for (const int index : {2, 9}) {
        cp.ZoneList[index].Valid = 1;
        cp.ZoneList[index].ZoneName = "Town";
        cp.RadioIdList[index].Valid = 1;
        cp.RadioIdList[index].Name = "Me";
        cp.GroupCallList[index].Valid = 1;
        cp.GroupCallList[index].G_Name = "Team";
        cp.GroupCallList[index].G_Count = 1;
        cp.RoamingZoneList[index].Valid = 1;
        cp.RoamingZoneList[index].Name = "Roam";
    }
    EXPECT_EQ(Texts(ShowZoneCombo(cp)), (Texts_{"Town (3)", "Town (10)"}));
    EXPECT_EQ(Texts(ShowPersonCombo(cp)), (Texts_{"Me (3)", "Me (10)"}));
    EXPECT_EQ(Texts(ShowGCallCombo(cp)), (Texts_{T(20089), "Team (3)", "Team (10)"}));
    EXPECT_EQ(Texts(ShowRoamZoneCombo(cp, "Off")), (Texts_{"Off", "Roam (3)", "Roam (10)"}));

    // A first entry that reads like a record's name is no record and stays as it is.
    EXPECT_EQ(Texts(ShowRoamZoneCombo(cp, "Roam")), (Texts_{"Roam", "Roam (3)", "Roam (10)"}));
}

TEST_F(ComboFillers, CodeCombosListTheNumbersOfTheCodesInUse) {
    auto& set = cp.RadioSet;
    set.DTMF.DTMFCodes[1].Length = 3;
    set.DTMF.DTMFCodes[4].Length = 1;
    set.DTMF.DTMFCodes[15].Length = 16;
    set.Tone2.EncodeList[1].Valid = 1;
    set.Tone2.EncodeList[24].Valid = 1;
    set.Tone5.Codes[100].Valid = 1;
    set.Tone5.Codes[7].Valid = 1;
    EXPECT_EQ(Texts(ShowDTMFCodeCombo(cp)), (Texts_{"2", "5", "16"}));
    EXPECT_EQ(Texts(Show2ToneCodeCombo(cp)), (Texts_{"1", "24"}));
    EXPECT_EQ(Texts(Show5ToneCodeCombo(cp)), (Texts_{"7", "100"}));

    std::vector<ComboItem> items{{"None", 0}};
    AddDTMFCodeItems(cp, items);
    Add2ToneCodeItems(cp, items);
    Add5ToneCodeItems(cp, items);
    EXPECT_EQ(Texts(items), (Texts_{"None", "2", "5", "16", "1", "24", "7", "100"}));
}

}  // namespace
