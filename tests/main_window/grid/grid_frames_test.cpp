#include "main_window/grid/grid_frames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

using Widths = std::vector<int>;

struct FrameCase {
    ListKind kind;
    int rows;
    int cols;
    Widths widths;  // columns 0 to cols - 2
    GridInTree inTree;
};

const FrameCase kFrames[] = {
    {ListKind::Channel, 257, 13, {800, 1200, 1200, 1200, 800, 800, 1000, 1000, 0, 3600, 1500, 1200}, GridInTree::Yes},
    {ListKind::RadioId, 251, 5, {800, 1200, 0, 3500}, GridInTree::Yes},
    {ListKind::Zone, 17, 8, {800, 0, 0, 3500, 1200, 0, 0}, GridInTree::Yes},
    {ListKind::ScanList, 17, 11, {800, 1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200}, GridInTree::Yes},
    {ListKind::AddressBook, 129, 4, {800, 1200, 1500}, GridInTree::No},
    {ListKind::Contact, 1001, 11, {800, 1200, 1800, 3600, 0, 1200, 0, 0, 0, 0}, GridInTree::Yes},
    {ListKind::RoamingZone, 65, 4, {800, 3500, 2000}, GridInTree::Yes},
    {ListKind::RoamingChannel, 251, 7, {800, 1200, 1200, 1200, 1200, 3500}, GridInTree::Yes},
    {ListKind::CallLog3, 257, 5, {800, 1200, 2000, 1500}, GridInTree::No},
    {ListKind::GpsZone,
     17,
     13,
     {800, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200},
     GridInTree::WithGps},
    {ListKind::SmsList2, 101, 6, {800, 1200, 1000, 1000, 5500}, GridInTree::No},
    {ListKind::SmsList3, 101, 6, {800, 1200, 0, 1000, 5500}, GridInTree::No},
    {ListKind::PrefabSms, 101, 6, {800, 0, 0, 0, 10500}, GridInTree::No},
    {ListKind::Unused13, 2, 4, {800, 2200, 1000}, GridInTree::No},
    {ListKind::Recording, 2, 10, {800, 1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500}, GridInTree::No},
    {ListKind::GroupCall, 251, 5, {800, 7680, 1200, 16500}, GridInTree::Yes},
    {ListKind::EncryptCode, 33, 4, {800, 1200, 0}, GridInTree::Yes},
    {ListKind::Unused17, 2, 11, {800, 1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}, GridInTree::No},
    {ListKind::RepeaterOffset, 251, 3, {800, 2200}, GridInTree::No},
    {ListKind::AesKey, 256, 4, {800, 1200, 7000}, GridInTree::Yes},
};

TEST(GridFrames, EveryKindHasItsRowsColumnsWidthsAndTitles) {
    const OptionBlockData noOptions;
    ASSERT_EQ(std::size(kFrames), static_cast<std::size_t>(kListKindCount));
    for (const auto& f : kFrames) {
        const int kind = static_cast<int>(f.kind);
        const GridFrame frame = GetGridFrame(f.kind, noOptions);
        EXPECT_EQ(frame.rows, f.rows) << kind;
        EXPECT_EQ(GetGridRowCount(f.kind), f.rows) << kind;
        EXPECT_EQ(frame.cols, f.cols) << kind;
        EXPECT_EQ(frame.widths, f.widths) << kind;
        EXPECT_EQ(frame.inTree, f.inTree) << kind;
        // Titles for every column but the filler: 10000 + 100 x kind + column; kind 17 shows the contacts'.
        const int titled = f.kind == ListKind::Unused17 ? 5 : kind;
        ASSERT_EQ(frame.titleKeys.size(), static_cast<std::size_t>(f.cols - 1)) << kind;
        for (int c = 0; c < f.cols - 1; ++c) EXPECT_EQ(frame.titleKeys[c], 10000 + 100 * titled + c) << kind;
    }
    EXPECT_EQ(GetGridFrame(ListKind::Recording).titleKeys.back(), 11408);
}

TEST(GridFrames, AValueOutsideTheKindsHasNoFrame) {
    for (const int kind : {-1, 20, 1000}) {
        const GridFrame frame = GetGridFrame(static_cast<ListKind>(kind), OptionBlockData{});
        EXPECT_EQ(frame.rows, 0);
        EXPECT_EQ(frame.cols, 0);
        EXPECT_TRUE(frame.widths.empty());
        EXPECT_TRUE(frame.titleKeys.empty());
        EXPECT_EQ(GetGridRowCount(static_cast<ListKind>(kind)), 0);
    }
}

TEST(GridFrames, OptionalContactColumnsFollowTheOptionBlock) {
    const struct {
        const char* what;
        std::vector<std::size_t> bytesOn;
        Widths widths;
    } cases[] = {
        {"none", {}, {800, 1200, 1800, 3600, 0, 1200, 0, 0, 0, 0}},
        {"callsign only", {1}, {800, 1200, 1800, 3600, 0, 1200, 2000, 0, 0, 0}},
        {"city and remarks", {0, 4}, {800, 1200, 1800, 3600, 3500, 1200, 0, 0, 0, 3500}},
        {"all five", {0, 1, 2, 3, 4}, {800, 1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}},
        {"accessory bytes change nothing", {5, 8}, {800, 1200, 1800, 3600, 0, 1200, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        OptionBlockData options;
        for (const auto b : c.bytesOn) options.Bytes[b] = 1;
        EXPECT_EQ(GetGridFrame(ListKind::Contact, options).widths, c.widths) << c.what;
        std::vector<std::pair<int, int>> expected;
        for (const int column : {4, 6, 7, 8, 9}) expected.emplace_back(column, c.widths[column]);
        EXPECT_EQ(GetContactColumnWidths(options), expected) << c.what;
    }
    // A byte counts when it is above 0, whatever its value.
    OptionBlockData options;
    options.Bytes[3] = 0xFF;
    EXPECT_EQ(GetGridFrame(ListKind::Contact, options).widths[8], 3500);
    // Other grids take nothing from the option block.
    EXPECT_EQ(GetGridFrame(ListKind::Unused17, options).widths, kFrames[17].widths);
}

TEST(GridFrames, TheShippedLanguagesHoldEveryTitleAndValueText) {
    ScopedConfigDirs dirs;
    std::filesystem::copy(SourceDir() / "data/language", dirs.programDir().file("language"));
    std::vector<int32_t> keys = {2430, 2431, 10050, 10320, 20089, 30304, 39006, 39007};
    const std::pair<int32_t, int32_t> ranges[] = {{10053, 10062}, {10064, 10066}, {10550, 10556},
                                                  {10913, 10916}, {11050, 11054}, {11150, 11152},
                                                  {11250, 11252}, {11910, 11912}, {30062, 30067}};
    for (const auto& [first, last] : ranges) {
        for (int32_t key = first; key <= last; ++key) keys.push_back(key);
    }
    for (const auto& f : kFrames) {
        const auto titles = GetGridFrame(f.kind).titleKeys;
        keys.insert(keys.end(), titles.begin(), titles.end());
    }
    for (const int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        for (const int32_t key : keys) EXPECT_NE(GetLanguageText(key), "") << LangPath << " " << key;
    }
    SetLanguage(1);
    EXPECT_EQ(GetLanguageText(30304), "Number Key ");  // the digit follows the blank
}

}  // namespace
