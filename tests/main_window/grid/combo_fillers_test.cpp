#include "main_window/grid/combo_fillers.h"

#include <gtest/gtest.h>

#include <string>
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
