// The main window's rules that need no window: tree, node actions, zone order, menu visibility and
// layout arithmetic.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_records.h"
#include "main_window/main_tree.h"
#include "main_window/menu_visibility.h"
#include "main_window/window_layout.h"
#include "main_window/zone_order.h"
#include "support/temp_dir.h"

namespace {

// Every tree text is "T" and its key; the page texts of `missingPages` are left out of the file.
class TreeTest : public ::testing::Test {
  protected:
    void WriteTexts(const std::vector<int>& missingPages = {}) {
        std::string ini = "[OTHER]\n";
        for (int key = 12000; key <= 12039; ++key) {
            if (std::find(missingPages.begin(), missingPages.end(), key - 12000) != missingPages.end()) continue;
            ini += std::to_string(key) + "=T" + std::to_string(key) + "\n";
        }
        ini += "13000=General\n13001=Digital\n13002=Signalling\n";
        dirs.programDir().write("language/english.ini", ini);
        SetLanguage(1);
    }

    static std::vector<std::string> KeysUnder(const std::vector<TreeNode>& nodes, const std::string& parent) {
        std::vector<std::string> keys;
        for (const auto& node : nodes) {
            if (node.parent == parent) keys.push_back(node.key);
        }
        return keys;
    }

    ScopedConfigDirs dirs;
    OptionBlockData options;
};

TEST_F(TreeTest, GroupsHoldTheirListsBeforeTheirPages) {
    WriteTexts();
    const auto nodes = GetMainTreeNodes(options);
    ASSERT_GE(nodes.size(), 4u);
    EXPECT_EQ(nodes[0], (TreeNode{"NR", "", "VR70M", true}));
    EXPECT_EQ(nodes[1], (TreeNode{"NP", "NR", "General", true}));
    EXPECT_EQ(nodes[2], (TreeNode{"ND", "NR", "Digital", false}));
    EXPECT_EQ(nodes[3], (TreeNode{"NA", "NR", "Signalling", false}));
    EXPECT_EQ(KeysUnder(nodes, "NR"), (std::vector<std::string>{"NP", "ND", "NA"}));
    EXPECT_EQ(KeysUnder(nodes, "NP"),
              (std::vector<std::string>{"N0", "N2", "N3", "N6", "N7", "N20", "N25", "N26", "N27", "N28", "N31"}));
    EXPECT_EQ(KeysUnder(nodes, "ND"), (std::vector<std::string>{"N1", "N5", "N15", "N16", "N30", "N32", "N33", "N34",
                                                                "N35", "N36", "N37", "N38", "N39"}));
    EXPECT_EQ(KeysUnder(nodes, "NA"), (std::vector<std::string>{"N21", "N22", "N23"}));
    for (const auto& node : nodes) {
        EXPECT_NE(node.key, "N24");
        if (node.key.size() > 1 && node.key != "NR" && node.key != "NP" && node.key != "ND" && node.key != "NA") {
            EXPECT_EQ(node.text, "T" + std::to_string(12000 + std::stoi(node.key.substr(1)))) << node.key;
            EXPECT_FALSE(node.expanded) << node.key;
        }
    }
}

TEST_F(TreeTest, AccessoriesAddTheGeofenceAndAprsNodes) {
    WriteTexts();
    options.Bytes[OptionBlockData::kGps] = 1;
    EXPECT_EQ(KeysUnder(GetMainTreeNodes(options), "NP"),
              (std::vector<std::string>{"N0", "N2", "N3", "N6", "N7", "N9", "N20", "N25", "N26", "N27", "N28", "N31"}));
    options.Bytes[OptionBlockData::kGps] = 0;
    options.Bytes[OptionBlockData::kAprs] = 1;
    EXPECT_EQ(
        KeysUnder(GetMainTreeNodes(options), "NP"),
        (std::vector<std::string>{"N0", "N2", "N3", "N6", "N7", "N20", "N25", "N26", "N27", "N28", "N29", "N31"}));
}

TEST_F(TreeTest, APageWithoutTextIsLeftOutAListNodeIsNot) {
    // Page 29 is missing too, so the APRS accessory alone does not bring it.
    WriteTexts({0, 9, 21, 28, 29, 30, 33});
    options.Bytes[OptionBlockData::kGps] = 1;
    options.Bytes[OptionBlockData::kAprs] = 1;
    const auto nodes = GetMainTreeNodes(options);
    EXPECT_EQ(KeysUnder(nodes, "NP"),
              (std::vector<std::string>{"N0", "N2", "N3", "N6", "N7", "N9", "N20", "N25", "N26", "N27", "N31"}));
    EXPECT_EQ(KeysUnder(nodes, "NA"), (std::vector<std::string>{"N22", "N23"}));
    EXPECT_EQ(KeysUnder(nodes, "ND"),
              (std::vector<std::string>{"N1", "N5", "N15", "N16", "N32", "N34", "N35", "N36", "N37", "N38", "N39"}));
    EXPECT_EQ(nodes[4].key, "N0");
    EXPECT_EQ(nodes[4].text, "");
}

TEST(TreeNodeAction, TableOfKeys) {
    using A = TreeActionKind;
    struct Case {
        const char* key;
        TreeNodeAction action;
    };
    const Case cases[] = {
        {"N0", {A::ShowList, ListKind::Channel, 0, -1}},
        {"N2", {A::ShowList, ListKind::Zone, 0, -1}},
        {"N9", {A::ShowList, ListKind::GpsZone, 0, -1}},
        {"N19", {A::ShowList, ListKind::AesKey, 0, -1}},
        {"N20", {A::OpenPage, ListKind::Channel, 20, -1}},
        {"N23", {A::OpenPage, ListKind::Channel, 23, -1}},
        {"N25", {A::OpenPage, ListKind::Channel, 25, -1}},
        {"N28", {A::OpenPage, ListKind::Channel, 28, -1}},
        {"N29", {A::OpenPage, ListKind::Channel, 29, -1}},
        {"N30", {A::RenumberList, ListKind::AesKey, 0, -1}},
        {"N24", {}},
        {"N31", {}},
        {"N39", {}},
        {"N99", {}},
        {"NR", {}},
        {"NP", {}},
        {"ND", {}},
        {"NA", {}},
        {"N", {}},
        {"", {}},
        {"N-1", {}},
        {"X0", {}},
        // Sub-list keys: two digits of list kind, then the index.
        {"N053", {A::RenumberList, ListKind::Contact, 0, 3}},
        {"N170", {A::RenumberList, ListKind::Unused17, 0, 0}},
        {"N20x", {}},
        {"N995", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(GetTreeNodeAction(c.key), c.action) << c.key;
}

class ZoneOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (std::size_t i = 0; i < kZoneCapacity; ++i) {
            auto& zone = cp.ZoneList[i];
            zone.ID = static_cast<int16_t>(i + 1);
            zone.Valid = i < 4 ? 1 : 0;
            zone.ZoneName = "Zone " + std::to_string(i + 1);
            zone.Members.CH_Count = 1;
            zone.Members.Chs[0] = static_cast<int16_t>(i);
        }
    }

    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
};

TEST_F(ZoneOrderTest, SwapExchangesRecordsButNotTheirNumbersAndEveryReferenceFollows) {
    cp.RadioSet.Option.Work_Zone1 = 1;
    auto& scan = cp.ScanLists[0];
    scan.Members.cH_Count = 3;
    scan.Members.Zone_Index[0] = 1;
    scan.Members.Zone_Index[1] = 2;
    scan.Members.Zone_Index[2] = 3;
    scan.Members.Zone_Index[3] = 1;  // beyond the count: not a reference
    cp.ScanLists[5].Members.cH_Count = 1;
    cp.ScanLists[5].Members.Zone_Index[0] = 2;
    cp.GpsZoneList[0].Zone = 2;
    cp.GpsZoneList[1].Zone = 1;
    cp.GpsZoneList[2].Zone = 255;
    const ZoneData second = cp.ZoneList[1];
    const ZoneData third = cp.ZoneList[2];

    SwapZones(cp, 1, 2);

    EXPECT_EQ(cp.ZoneList[1].ID, 2);
    EXPECT_EQ(cp.ZoneList[2].ID, 3);
    EXPECT_EQ(cp.ZoneList[1].ZoneName.text(), third.ZoneName.text());
    EXPECT_EQ(cp.ZoneList[1].Members, third.Members);
    EXPECT_EQ(cp.ZoneList[2].ZoneName.text(), second.ZoneName.text());
    EXPECT_EQ(cp.ZoneList[2].Members, second.Members);
    EXPECT_EQ(cp.RadioSet.Option.Work_Zone1, 2);
    EXPECT_EQ(scan.Members.Zone_Index[0], 2);
    EXPECT_EQ(scan.Members.Zone_Index[1], 1);
    EXPECT_EQ(scan.Members.Zone_Index[2], 3);
    EXPECT_EQ(scan.Members.Zone_Index[3], 1);
    EXPECT_EQ(cp.ScanLists[5].Members.Zone_Index[0], 1);
    EXPECT_EQ(cp.GpsZoneList[0].Zone, 1);
    EXPECT_EQ(cp.GpsZoneList[1].Zone, 2);
    EXPECT_EQ(cp.GpsZoneList[2].Zone, 255);
}

TEST_F(ZoneOrderTest, MovesStopAtTheEnds) {
    struct Case {
        bool up;
        int row;
        std::optional<int> result;
    };
    const Case cases[] = {
        {true, 0, std::nullopt},   {true, 1, std::nullopt},   {true, 2, 1},  {true, 16, 15},
        {true, 17, std::nullopt},  {false, 0, std::nullopt},  {false, 1, 2}, {false, 15, 16},
        {false, 16, std::nullopt}, {false, -3, std::nullopt},
    };
    for (const auto& c : cases) {
        SetUp();
        const auto before = cp.ZoneList;
        const auto result = c.up ? MoveZoneUp(cp, c.row) : MoveZoneDown(cp, c.row);
        EXPECT_EQ(result, c.result) << c.up << " " << c.row;
        if (!c.result) {
            EXPECT_EQ(cp.ZoneList, before) << c.up << " " << c.row;
            continue;
        }
        // The zone that was on `row` is now on the result row, under that row's number.
        const auto& moved = cp.ZoneList[static_cast<std::size_t>(*c.result - 1)];
        EXPECT_EQ(moved.ZoneName.text(), "Zone " + std::to_string(c.row));
        EXPECT_EQ(moved.ID, *c.result);
    }
}

TEST(MainMenuVisibility, EditionTestModeAndFlags) {
    ViewSettingData view;
    view.Flags = {1, 0, 1, 0};
    EXPECT_EQ(GetMainMenuVisibility(true, false, view), (MainMenuVisibility{false, true, false, true, false, true}));
    EXPECT_EQ(GetMainMenuVisibility(false, true, view), (MainMenuVisibility{true, false, true, true, false, true}));
    view.Flags = {0, 7, 0, 1};
    EXPECT_EQ(GetMainMenuVisibility(true, true, view), (MainMenuVisibility{true, true, false, false, true, false}));
}

TEST(WindowLayout, Arithmetic) {
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(2760, 96), 184);
    EXPECT_EQ(TwipsToPixels(0, 96), 0);
    // Digits as wide as the design's keep the figures; wider ones widen them, narrower ones do not.
    EXPECT_EQ(FontTwipsToPixels(1200, 96, 6.0), 80);
    EXPECT_EQ(FontTwipsToPixels(1200, 96, 7.2), 96);
    EXPECT_EQ(FontTwipsToPixels(1200, 96, 4.5), 80);

    EXPECT_EQ(ClampSplitterDrag(1, 800, 2), 2);
    EXPECT_EQ(ClampSplitterDrag(300, 800, 2), 300);
    EXPECT_EQ(ClampSplitterDrag(500, 800, 2), 400);
    EXPECT_EQ(ClampSplitterDrag(10, 2, 2), 2);

    EXPECT_EQ(FillerColumnWidth(1000, 600), 400);
    EXPECT_EQ(FillerColumnWidth(600, 600), 0);
    EXPECT_EQ(FillerColumnWidth(500, 600), 0);
}

TEST(WindowLayout, StoredRectangleLandsOnTheScreen) {
    const WindowRect screen{0, 0, 1920, 1040};
    struct Case {
        WindowRect stored;
        WindowRect expected;
    };
    const Case cases[] = {
        {{100, 50, 800, 600}, {100, 50, 800, 600}},
        {{-500, -20, 800, 600}, {0, 0, 800, 600}},
        {{5000, 3000, 800, 600}, {1120, 440, 800, 600}},
        {{0, 0, 4000, 3000}, {0, 0, 1920, 1040}},
        {{10, 10, 0, 0}, {10, 10, 200, 150}},
        {{1800, 900, 300, 300}, {1620, 740, 300, 300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampWindowRect(c.stored, screen, 200, 150), c.expected)
            << c.stored.left << "," << c.stored.top << " " << c.stored.width << "x" << c.stored.height;
    }
    // A screen that does not start at the origin.
    EXPECT_EQ(ClampWindowRect({0, 0, 800, 600}, {1920, 0, 1280, 1024}, 200, 150), (WindowRect{1920, 0, 800, 600}));
}

// The main window's outer rectangle: the stored position is the frame's, the stored size the inside's;
// a frame not known yet counts as none, and the fit with the known frame keeps it all on the screen.
TEST(WindowLayout, MainWindowFitsTheScreenFrameIncluded) {
    const WindowRect small{0, 0, 1280, 800};
    const WindowRect large{0, 0, 1600, 1000};
    const FrameMargins x11{1, 20, 1, 5};  // left, top (title bar), right, bottom
    const FrameMargins wide{8, 31, 8, 8};
    struct Case {
        const char* name;
        WindowRect screen;
        WindowRect wanted;
        std::optional<FrameMargins> frame;
        WindowRect outer;
    };
    const Case cases[] = {
        {"first start, frame not known yet", small, small, std::nullopt, {0, 0, 1280, 800}},
        {"first start, frame known", small, small, x11, {0, 0, 1280, 800}},
        {"first start on the larger screen", large, large, wide, {0, 0, 1600, 1000}},
        {"the frame reported at (1, 20) once shown", small, {1, 20, 1280, 800}, x11, {0, 0, 1280, 800}},
        {"stored inside the screen keeps its place", large, {100, 50, 800, 600}, x11, {100, 50, 802, 625}},
        {"stored at the bottom edge moves up by the frame", small, {100, 300, 800, 500}, x11, {100, 275, 802, 525}},
        {"stored for a larger screen", small, {200, 100, 1600, 1000}, wide, {0, 0, 1280, 800}},
        {"stored off the screen", large, {-900, 4000, 640, 480}, x11, {0, 495, 642, 505}},
        {"stored smaller than the least size", small, {10, 10, 50, 40}, x11, {10, 10, 202, 175}},
        {"a screen beside the first", {1280, 0, 1600, 1000}, {0, 0, 1600, 1000}, wide, {1280, 0, 1600, 1000}},
        {"a panel above the available area", {0, 28, 1280, 772}, {0, 0, 1280, 800}, x11, {0, 28, 1280, 772}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitMainWindow(c.screen, c.wanted, c.frame, 200, 150), c.outer) << c.name;
    }
}

}  // namespace
