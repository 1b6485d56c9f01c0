// Every row, through the engine: a stored value gives a selected item and the value the show step
// leaves, and a chosen position gives the value stored.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "option_rows_fixture.h"
#include "settings/option_fields.h"

namespace {

// A few channels, zones and roaming zones for the rows that list them: digital channels 2 and 5
// (analogue 1), zones 1 "Zone B" and 3 "Zone D", roaming zones "R0" and "R2" (the one between has no name).
class OptionRowValues : public OptionRowsTest {
  protected:
    void SetUp() override {
        OptionRowsTest::SetUp();
        const auto channel = [this](int index, int16_t type, const char* name) {
            cp.ChannelList[index].Valid = 1;
            cp.ChannelList[index].Type = type;
            cp.ChannelList[index].Name = name;
        };
        channel(0, 0, "A1");
        channel(1, 1, "D2");
        channel(4, 3, "D5");
        cp.ZoneList[1].Valid = 1;
        cp.ZoneList[1].ZoneName = "Zone B";
        cp.ZoneList[3].Valid = 1;
        cp.ZoneList[3].ZoneName = "Zone D";
        for (int i : {0, 1, 2}) cp.RoamingZoneList[i].Valid = 1;
        cp.RoamingZoneList[0].Name = "R0";
        cp.RoamingZoneList[2].Name = "R2";
    }
};

// The rows that offer off (0) and on (1).
const std::set<int> kOffOnRows = {0,  5,  25, 26, 28, 33, 35, 37, 40, 41, 42, 44,  48,  49,
                                  53, 59, 63, 64, 66, 68, 69, 70, 76, 78, 79, 110, 112, 113};
bool IsOffOnRow(int row) { return kOffOnRows.contains(row) || (row >= 87 && row <= 109); }

struct ShowCase {
    int row;
    int32_t stored;
    std::string shown;  // text of the selected item, "<none>" for no selection
    int32_t after;      // the field after the show step
};

// A value a list lacks shows in the list's form, or says it is the stored one. The test's texts name
// their keys ("T39005"), so a list of such texts alone continues their numbers ("T20553" after
// "T20550" to "T20552").
std::vector<ShowCase> ShowCases() {
    std::vector<ShowCase> cases = {
        {1, 4, T(39017), 4},
        {1, 5, "5 (stored)", 5},
        {2, 1, "30" + T(39005), 1},
        {2, 8, "240" + T(39005), 8},
        {2, 9, "270" + T(39005), 9},
        {3, 0, T(39018), 0},  // English, which the default edition does not offer: kept
        {4, 4, "5", 4},
        {4, -1, "0", -1},
        {6, 3, "3", 3},
        {6, 4, "4", 4},
        {7, 0, "0.0" + T(39005), 0},
        {7, 10, "1.0" + T(39005), 10},
        {7, 30, "3.0" + T(39005), 30},
        {7, 31, "3.1" + T(39005), 31},
        {8, 1, "2", 1},
        {9, 37, T(39210), 37},  // without the GPS accessory the last item, at position 36
        {10, 36, T(39006), 0},  // the GPS function is not offered without it
        {11, 1, T(30050), 1},
        {12, 30, T(30079), 30},
        {13, 31, T(39204), 31},
        {14, 38, "38 (stored)", 38},
        {15, -1, "-1 (stored)", -1},
        {16, 12, T(30061), 12},
        {17, 0, T(39006), 0},
        {18, 1, T(39008), 1},
        {18, 5, T(39085), 5},
        {19, 2, T(39013), 2},
        {20, 30, "30" + T(39005), 30},
        {20, 31, "31" + T(39005), 31},
        {21, 1, "1" + T(39005), 1},
        {22, 50, "1000" + T(39022), 50},
        {22, 51, "1020" + T(39022), 51},
        {23, 60, "1200" + T(39022), 60},
        {24, 3, "Zone D", 3},
        {24, 0, "0 (stored)", 0},
        {26, 5, "5 (stored)", 5},
        {27, 1, T(39024), 1},
        {27, 5, "5 (stored)", 5},
        {29, 3, T(30092), 3},
        {30, 1, T(30082), 1},
        {30, 3, T(30081), 0},  // no vibration accessory
        {31, 0, T(39032) + "-12", 0},
        {31, 12, T(39032) + "0", 12},
        {31, 25, T(39032) + "13", 25},
        {31, 26, "26 (stored)", 26},
        {32, 3, T(39040), 3},
        {34, 2, T(39035), 2},
        {36, 19, "190", 19},
        {36, 50, "500", 50},
        {36, 255, "2550", 255},
        {38, 9, "9", 9},
        {38, 60, "60", 60},
        {38, 255, "255", 255},
        {39, 2, T(20552), 2},
        {39, 3, T(20553), 3},
        {43, 255, "255", 255},
        {45, 0, T(39057), 0},
        {45, 8, "8", 8},
        {45, 9, "9", 9},
        {46, 8, "8", 8},
        {47, 6, T(39065), 6},
        {47, 7, T(39066), 7},
        {50, 0, "1", 0},
        {50, 255, "256", 255},
        {51, 1, T(20551), 1},
        {52, 24, "25", 24},
        {52, 25, "26", 25},
        {54, 59, "60", 59},
        {55, 2, T(20552), 2},
        {56, 31, "32", 31},
        {56, 32, "33", 32},
        {57, 2, "D2", 2},
        {57, 1, "1 (stored)", 1},
        {57, 3, "3 (stored)", 3},
        {58, 5, "D5", 5},
        {60, 0, T(39066), 0},
        {60, -1, "-1 (stored)", -1},
        {61, 2, T(39069), 2},
        {62, 1, T(39071), 1},
        {62, 2, T(39084), 2},
        {63, 7, "7 (stored)", 7},
        {65, 1, T(39073), 1},
        {67, 2, T(39076), 2},
        {71, 4, "5", 4},
        {72, 5, "6", 5},
        {73, 0, T(39006), 0},
        {73, 1, "1S", 1},
        {73, 120, "120S", 120},
        {73, 121, T(39077), 121},
        {73, 122, "122S", 122},
        {74, 1, "30ms", 1},
        {74, 2, "1s", 2},
        {74, 3, "1.5s", 3},
        {74, 10, "5s", 10},
        {74, 11, "5.5s", 11},
        {75, 0, T(39077), 0},
        {75, 3, "3min", 3},
        {77, 1, "R2", 1},
        {77, 2, "<none>", 2},  // beyond the list: kept
        {80, 9, "10", 9},
        {81, 0, "5", 0},
        {81, 9, "50", 9},
        {82, 2, "3", 2},
        {83, 1, T(39079), 1},
        {84, 255, "256", 255},
        {85, 0, "1s", 0},
        {85, 29, "30s", 29},
        {86, 2, T(39082), 2},
        {111, 1, "55HZ", 1},
        {111, 2, "2 (stored)", 2},
    };
    for (int row = 0; row < kOptionRowCount; ++row) {
        if (!IsOffOnRow(row)) continue;
        cases.push_back({row, 1, T(39007), 1});
        cases.push_back({row, 2, "2 (stored)", 2});
    }
    return cases;
}

TEST_F(OptionRowValues, TheShowStepSelectsEachStoredValueAndStoresIt) {
    std::set<int> covered;
    for (const ShowCase& c : ShowCases()) {
        covered.insert(c.row);
        const OptionField& field = FindOptionRow(c.row)->field;
        option = ModeSetting{};
        WriteOptionField(option, field, c.stored);
        const OptionRowsState state = Show();
        EXPECT_EQ(SelectedText(state, c.row), c.shown) << "row " << c.row << " holding " << c.stored;
        EXPECT_EQ(ReadOptionField(option, field), c.after) << "row " << c.row << " holding " << c.stored;
    }
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kOptionRowCount));
}

struct StoreCase {
    int row;
    int position;
    int32_t stored;
};

std::vector<StoreCase> StoreCases() {
    std::vector<StoreCase> cases = {
        {1, 4, 4},      {2, 8, 8},      {3, 0, 1},      {4, 4, 4},    {6, 3, 3},      {7, 0, 5},      {7, 25, 30},
        {8, 0, 0},      {9, 36, 37},    {10, 35, 35},   {11, 0, 0},   {12, 13, 13},   {13, 30, 30},   {14, 31, 31},
        {15, 1, 1},     {16, 20, 20},   {17, 36, 37},   {18, 5, 5},   {19, 2, 2},     {20, 30, 30},   {21, 0, 0},
        {22, 50, 50},   {23, 60, 60},   {24, 1, 3},     {26, 1, 77},  {27, 1, 1},     {29, 3, 3},     {30, 1, 1},
        {31, 25, 25},   {32, 3, 3},     {34, 2, 2},     {36, 0, 20},  {36, 235, 255}, {38, 0, 10},    {38, 245, 255},
        {39, 2, 2},     {43, 200, 77},  {45, 8, 8},     {46, 1, 1},   {47, 6, 6},     {50, 255, 255}, {51, 1, 1},
        {52, 24, 24},   {54, 0, 0},     {55, 2, 2},     {56, 31, 31}, {57, 1, 2},     {57, 2, 5},     {58, 0, 0},
        {60, 2, 5},     {61, 2, 2},     {62, 2, 2},     {65, 1, 1},   {67, 2, 2},     {71, 4, 4},     {72, 0, 0},
        {73, 121, 121}, {73, 120, 120}, {74, 10, 10},   {75, 3, 3},   {77, 1, 1},     {80, 9, 9},     {81, 9, 9},
        {82, 2, 2},     {83, 1, 1},     {84, 255, 255}, {85, 29, 29}, {86, 2, 2},     {111, 1, 1},
    };
    for (int row = 0; row < kOptionRowCount; ++row) {
        if (IsOffOnRow(row)) cases.push_back({row, 1, row == 26 ? 77 : 1});
    }
    return cases;
}

// Each field starts at 77, so a row that stores nothing shows it.
TEST_F(OptionRowValues, AChoiceStoresItsItemsValue) {
    std::set<int> covered;
    OptionRowsState state = FillOptionRows(Context());
    for (const StoreCase& c : StoreCases()) {
        covered.insert(c.row);
        const OptionField& field = FindOptionRow(c.row)->field;
        option = ModeSetting{};
        WriteOptionField(option, field, 77);
        EXPECT_TRUE(StoreOptionRow(state, option, c.row, c.position)) << "row " << c.row;
        EXPECT_EQ(state.selected[static_cast<std::size_t>(c.row)], c.position) << "row " << c.row;
        EXPECT_EQ(ReadOptionField(option, field), c.stored) << "row " << c.row << " position " << c.position;
    }
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kOptionRowCount));
}

TEST_F(OptionRowValues, AChoiceOutsideTheListsChangesNothing) {
    OptionRowsState state = FillOptionRows(Context());
    ShowOptionRows(state, option);
    const OptionRowsState before = state;
    const ModeSetting kept = option;
    const std::pair<int, int> choices[] = {{0, 2}, {0, -1}, {38, 247}, {-1, 0}, {kOptionRowCount, 0}, {77, 2}};
    for (const auto& [row, position] : choices) {
        EXPECT_FALSE(StoreOptionRow(state, option, row, position)) << row << " " << position;
    }
    EXPECT_EQ(option, kept);
    EXPECT_EQ(state.selected, before.selected);
}

}  // namespace
