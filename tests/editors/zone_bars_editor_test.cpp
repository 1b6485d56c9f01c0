// The position-based zone editor without its dialog: the box rules, the conversions between the two
// tabs, the zone choice and what the commit stores.

#include "editors/channel_plan/zone_bars_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor_test_fixture.h"

namespace {

using Axis = ZoneBarsEditor::Axis;
constexpr Axis kLat = ZoneBarsEditor::Latitude;
constexpr Axis kLon = ZoneBarsEditor::Longitude;

class ZoneBarsEditorTest : public EditorTest {
  protected:
    GpsZoneRec& Entry(int row) { return cp.GpsZoneList[static_cast<std::size_t>(row - 1)]; }
    void Open(int row) {
        OpenOn(ListKind::GpsZone, row);
        editor.Load();
    }
    std::array<int16_t, 3> Stored(int row, Axis axis) {
        const std::size_t part = axis == kLat ? GpsZoneRec::LatiDegree : GpsZoneRec::LongtiDegree;
        const GpsZoneRec& entry = Entry(row);
        return {entry.Coord[part], entry.Coord[part + 1], entry.Coord[part + 2]};
    }

    ZoneBarsEditor editor{cp};
};

TEST_F(ZoneBarsEditorTest, TheBoxRulesConvertBetweenTheTabsAndOkStoresDegreesAndMinutes) {
    using Edit = std::function<void(ZoneBarsEditor&)>;
    const auto decimal = [](Axis axis, const char* text, bool leave) -> Edit {
        return [=](ZoneBarsEditor& e) {
            e.coordinates[axis].decimalText = text;
            if (leave) e.LeaveDecimalBox(axis);
        };
    };
    const auto minutes = [](Axis axis, int degree, const char* text) -> Edit {
        return [=](ZoneBarsEditor& e) {
            e.ChangeTab(ZoneBarsEditor::kDegreeTab);
            e.coordinates[axis].degree = degree;
            e.coordinates[axis].minutesText = text;
            e.LeaveMinutesBox(axis);
        };
    };
    const struct {
        const char* what;
        Edit edit;
        Axis axis;
        int degree;
        const char* minutesShown;
        const char* decimalShown;
        std::array<int16_t, 3> stored;  // degrees, whole minutes, hundredths
    } cases[] = {
        {"latitude above 90", decimal(kLat, "95", true), kLat, 90, "00.00", "90.00000", {90, 0, 0}},
        {"longitude above 180", decimal(kLon, "200", true), kLon, 180, "00.00", "180.00000", {180, 0, 0}},
        {"minutes carry", decimal(kLat, "89.99999", true), kLat, 90, "00.00", "90.00000", {90, 0, 0}},
        {"decimal to minutes", decimal(kLat, "12.50833", true), kLat, 12, "30.50", "12.50833", {12, 30, 50}},
        {"no number", decimal(kLon, "1.2.3", true), kLon, 0, "00.00", "0.00000", {0, 0, 0}},
        {"OK runs the tab's rules", decimal(kLat, "95", false), kLat, 90, "00.00", "90.00000", {90, 0, 0}},
        {"minutes above 59.99", minutes(kLat, 12, "75"), kLat, 12, "59.99", "12.99983", {12, 59, 99}},
        {"rounded to 60.00", minutes(kLon, 7, "59.996"), kLon, 7, "59.99", "7.99983", {7, 59, 99}},
        {"degree 90 has no minutes", minutes(kLat, 90, "30"), kLat, 90, "00.00", "90.00000", {90, 0, 0}},
        {"degree 180 has no minutes", minutes(kLon, 180, "1"), kLon, 180, "00.00", "180.00000", {180, 0, 0}},
        {"minutes to decimal", minutes(kLat, 12, "30.5"), kLat, 12, "30.50", "12.50833", {12, 30, 50}},
        {"leaving the tab",
         [](ZoneBarsEditor& e) {
             e.coordinates[kLon].decimalText = "45.25";
             e.ChangeTab(ZoneBarsEditor::kDegreeTab);
         },
         kLon,
         45,
         "15.00",
         "45.25000",
         {45, 15, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entry(3) = GpsZoneRec{};
        editor.tab = ZoneBarsEditor::kDecimalTab;
        Open(3);
        c.edit(editor);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        const ZoneBarsEditor::Coordinate& shown = editor.coordinates[c.axis];
        EXPECT_EQ(shown.degree, c.degree);
        EXPECT_EQ(shown.minutesText, c.minutesShown);
        EXPECT_EQ(shown.decimalText, c.decimalShown);
        EXPECT_EQ(Stored(3, c.axis), c.stored);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ZoneBarsEditorTest, AStoredPositionShowsOnBothTabsAndTheTabStaysThroughNext) {
    GpsZoneRec& entry = Entry(1);
    entry.Coord = {12, 30, 50, 1, 7, 5, 3, 0};
    entry.Reserved = 77;
    entry.GpsName = "kept";
    Open(1);
    EXPECT_EQ(editor.tab, ZoneBarsEditor::kDecimalTab);
    EXPECT_EQ(editor.coordinates[kLat].decimalText, "12.50833");
    EXPECT_EQ(editor.coordinates[kLat].minutesText, "30.50");
    EXPECT_EQ(editor.coordinates[kLat].kind, 1);
    EXPECT_EQ(editor.coordinates[kLon].decimalText, "7.08383");
    EXPECT_EQ(editor.coordinates[kLon].minutesText, "05.03");
    EXPECT_EQ(editor.Steps(), (StepButtons{false, true}));

    editor.ChangeTab(ZoneBarsEditor::kDegreeTab);
    editor.coordinates[kLat].kind = 0;
    editor.onOff = 1;
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(editor.tab, ZoneBarsEditor::kDegreeTab);
    EXPECT_EQ(entry.Coord, (std::array<int16_t, 8>{12, 30, 50, 0, 7, 5, 3, 0}));
    EXPECT_EQ(entry.OnOff, 1);
    EXPECT_EQ(entry.Reserved, 77);
    EXPECT_EQ(entry.GpsName.text(), "kept");
    OpenOn(ListKind::GpsZone, 16);
    editor.Load();
    EXPECT_EQ(editor.Steps(), (StepButtons{true, false}));
}

TEST_F(ZoneBarsEditorTest, EveryCommitRunsTheShownTabsRulesSoNoPositionPassesThePole) {
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
        SCOPED_TRACE(static_cast<int>(action));
        Entry(3) = GpsZoneRec{};
        editor.tab = ZoneBarsEditor::kDegreeTab;
        Open(3);
        editor.coordinates[kLat].degree = 90;
        editor.coordinates[kLat].minutesText = "30";  // typed, its box not left
        editor.coordinates[kLon].degree = 180;
        editor.coordinates[kLon].minutesText = "12.5";
        EXPECT_NE(editor.Commit(action).end, CommitEnd::Refused);
        EXPECT_EQ(Stored(3, kLat), (std::array<int16_t, 3>{90, 0, 0}));
        EXPECT_EQ(Stored(3, kLon), (std::array<int16_t, 3>{180, 0, 0}));
    }
}

TEST_F(ZoneBarsEditorTest, TheDistanceIsClampedWhenItsBoxIsLeft) {
    const struct {
        int32_t stored;
        const char* typed;  // nullptr: the box is not visited
        const char* shown;
        int32_t result;
    } cases[] = {
        {500, "5", "10", 10},
        {500, "150000", "100000", 100000},
        {500, "99999999999999999999", "100000", 100000},
        {500, "", "500", 500},
        {3, "", "10", 10},
        {0, nullptr, "0", 0},
        {250000, nullptr, "100000", 100000},  // beyond what the radio holds: corrected from the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed != nullptr ? c.typed : "not visited");
        Entry(2).Distance = c.stored;
        Open(2);
        if (c.typed != nullptr) {
            editor.distanceText = c.typed;
            editor.LeaveDistanceBox();
        }
        EXPECT_EQ(editor.distanceText, c.shown);
        editor.Commit(PendingAction::Ok);
        EXPECT_EQ(Entry(2).Distance, c.result);
    }
}

TEST_F(ZoneBarsEditorTest, TheZoneChoiceListsNamedZonesAndStoresTheOnePicked) {
    const auto name = [&](int zone, const char* text, int16_t valid) {
        cp.ZoneList[static_cast<std::size_t>(zone)].ZoneName = text;
        cp.ZoneList[static_cast<std::size_t>(zone)].Valid = valid;
    };
    name(0, "Alpha", 1);
    name(2, "Same", 0);  // named but not present: can be chosen
    name(3, "    ", 1);  // blank: cannot
    name(4, "Same", 1);
    Open(1);
    ASSERT_EQ(editor.zoneChoices.size(), 4u);
    EXPECT_EQ(editor.zoneChoices[0], (ComboItem{"Alpha           ", 0}));
    EXPECT_EQ(editor.zoneChoices[1].data, 2);
    EXPECT_EQ(editor.zoneChoices[2].data, 4);
    EXPECT_EQ(editor.zoneChoices[3], (ComboItem{"Off", 255}));
    EXPECT_EQ(editor.zoneChoice, 0);  // a fresh entry names zone 0

    const struct {
        uint8_t stored;
        int shown;   // the choice shown, -1 none
        int picked;  // the choice the user makes, -1 none
        uint8_t result;
    } cases[] = {
        {0, 0, 2, 4},  // the second "Same" is zone 4, not the first zone of that name
        {4, 2, 1, 2},     {255, 3, -1, 255},
        {2, 1, 3, 255},   {3, -1, -1, 3},  // a blank-named zone stays unless the user picks
        {20, -1, -1, 15},  // beyond what the radio holds: the nearest zone number
        {20, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        Entry(5).Zone = c.stored;
        Open(5);
        EXPECT_EQ(editor.zoneChoice, c.shown);
        if (c.picked >= 0) editor.zoneChoice = c.picked;
        editor.Commit(PendingAction::Ok);
        EXPECT_EQ(Entry(5).Zone, c.result);
        Open(5);
        EXPECT_EQ(editor.zoneChoice, c.picked >= 0 ? c.picked : c.shown);
    }
}

}  // namespace
