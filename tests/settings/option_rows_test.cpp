#include "settings/option_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "option_rows_fixture.h"
#include "settings/option_fields.h"
#include "support/source_dir.h"

namespace {

TEST(OptionRowTable, TabsHoldTheirRowsInScreenOrder) {
    const std::map<int, std::vector<int>> expected = {
        {0, {28, 37, 38, 39, 42, 47, 60}},
        {1, {6, 7, 34}},
        {2, {18, 19, 111}},
        {3, {1, 5}},
        {4, {9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {5, {20, 21, 22, 23, 40, 48, 62, 49, 50, 51, 52, 57, 53, 54, 55, 56, 58}},
        {6, {2, 3, 4, 8, 24, 25, 59, 29, 31, 41, 61, 64, 44, 45, 46, 65, 66, 67, 110, 26, 43}},
        {7, {0, 30, 32, 33, 35, 36}},
        {8, {68, 69, 70, 71, 72, 73, 74, 75, 76}},
        {9, {77, 78, 79, 80, 81, 82, 83, 84, 85, 86}},
        {10, {87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98, 99,
              100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 112, 113}},
        {kOutsideTabs, {27, 63}},
    };
    std::map<int, std::vector<std::pair<int, int>>> byTab;  // tab -> (order, row)
    for (const OptionRow& r : OptionRows()) byTab[r.tab].emplace_back(r.order, r.row);
    std::map<int, std::vector<int>> actual;
    for (auto& [tab, rows] : byTab) {
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].first, static_cast<int>(i)) << "tab " << tab << " row " << rows[i].second;
            actual[tab].push_back(rows[i].second);
        }
    }
    EXPECT_EQ(actual, expected);
    ASSERT_EQ(OptionRows().size(), static_cast<std::size_t>(kOptionRowCount));
    for (int k = 0; k < kOptionRowCount; ++k) EXPECT_EQ(FindOptionRow(k)->row, k);
    EXPECT_EQ(FindOptionRow(-1), nullptr);
    EXPECT_EQ(FindOptionRow(kOptionRowCount), nullptr);
}

// Every 16-bit and 8-bit value of the record, by field name and array entry.
std::set<std::pair<std::string, int>> RecordValues() {
    std::set<std::pair<std::string, int>> values;
    const ModeSetting probe;
    ModeSetting::ForEachField(probe, [&values](const char* name, const auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<M, int16_t> || std::is_same_v<M, uint8_t>) {
            values.emplace(name, -1);
        } else if constexpr (requires { std::tuple_size<M>::value; }) {
            for (std::size_t i = 0; i < member.size(); ++i) values.emplace(name, static_cast<int>(i));
        }
    });
    return values;
}

TEST(OptionRowTable, EveryRowEditsItsOwnFieldOfTheDeclaredWidth) {
    std::set<std::pair<std::string, int>> edited;
    for (const OptionRow& r : OptionRows()) {
        const auto width = OptionFieldWidth(r.field);
        ASSERT_TRUE(width.has_value()) << "row " << r.row << " names no field";
        EXPECT_EQ(*width, r.field.width) << "row " << r.row;
        EXPECT_TRUE(edited.emplace(std::string(r.field.name), r.field.index).second) << "row " << r.row;
    }
    // What no row edits: key entry 9 and the reserved bytes (the IDs, password and PIN are no such values).
    std::set<std::pair<std::string, int>> untouched = RecordValues();
    for (const auto& value : edited) untouched.erase(value);
    std::set<std::pair<std::string, int>> expected{{"PF", 9}};
    for (int i = 0; i < 137; ++i) expected.emplace("Spare", i);
    EXPECT_EQ(untouched, expected);

    // The four bytes after the voice-announcement switches, by their roles.
    EXPECT_EQ(FindOptionRow(112)->field.index, 0);  // VoiceCtrl_3_bit7
    EXPECT_EQ(FindOptionRow(113)->field.index, 1);  // VoiceCtrl_4_bit0
    EXPECT_EQ(FindOptionRow(110)->field.index, 2);  // ZoneBarsEn
    EXPECT_EQ(FindOptionRow(111)->field.index, 3);  // STE_ToneFreq
}

TEST(OptionRowTable, FieldAccessWritesInTheFieldsWidthAndIgnoresUnknownNames) {
    ModeSetting option;
    WriteOptionField(option, {"PF", OptionField::Width::Signed16, 3}, -2);
    WriteOptionField(option, {"ExtraFlag", OptionField::Width::Unsigned8, 3}, 0x1FF);
    WriteOptionField(option, {"PF", OptionField::Width::Signed16, 10}, 5);  // beyond the array
    WriteOptionField(option, {"NoSuchField", OptionField::Width::Signed16, -1}, 5);
    WriteOptionField(option, {"GpsUpDateId", OptionField::Width::Signed16, -1}, 5);  // 32-bit: no row's kind
    ModeSetting expected;
    expected.PF[3] = -2;
    expected.ExtraFlag[3] = 0xFF;
    EXPECT_EQ(option, expected);
    EXPECT_EQ(ReadOptionField(option, {"PF", OptionField::Width::Signed16, 3}), -2);
    EXPECT_EQ(ReadOptionField(option, {"ExtraFlag", OptionField::Width::Unsigned8, 3}), 255);
    EXPECT_EQ(ReadOptionField(option, {"NoSuchField", OptionField::Width::Signed16, -1}), 0);
    EXPECT_FALSE(OptionFieldWidth({"Beep", OptionField::Width::Signed16, 0}).has_value());
}

TEST(OptionRowTable, LabelsTabCaptionsAndKeyFunctionTexts) {
    EXPECT_EQ(OptionRowLabelKey(0), 30120);
    EXPECT_EQ(OptionRowLabelKey(113), 30233);
    EXPECT_EQ(OptionTabCaptionKey(0), 30110);
    EXPECT_EQ(OptionTabCaptionKey(10), OptionRowLabelKey(0));  // one text for both

    const std::pair<int32_t, int32_t> keys[] = {{0, 39006},  {1, 30050},  {13, 30062}, {30, 30079}, {31, 39204},
                                                {36, 39209}, {37, 39210}, {38, 0},     {-1, 0}};
    for (const auto& [code, key] : keys) EXPECT_EQ(GetKeyFuncTextKey(code), key) << code;
}

TEST(OptionRowTable, AccessoryOptionsHideRowsAndSwitchOffTabs) {
    struct Case {
        int gps, bluetooth, recording;
        std::vector<int> shownOfSwitched;  // of rows 26, 27, 36, 43, 59, 63, 110, 112
        std::vector<int> tabsOff;
    };
    const Case cases[] = {
        {0, 0, 0, {}, {0, 8}},   {1, 0, 0, {110, 112}, {8}},    {0, 1, 0, {}, {0}},
        {0, 0, 2, {59}, {0, 8}}, {3, 1, 1, {59, 110, 112}, {}},
    };
    for (const Case& c : cases) {
        OptionBlockData options;
        options.Bytes[OptionBlockData::kGps] = static_cast<uint8_t>(c.gps);
        options.Bytes[OptionBlockData::kBluetooth] = static_cast<uint8_t>(c.bluetooth);
        options.Bytes[OptionBlockData::kLongRecording] = static_cast<uint8_t>(c.recording);
        std::vector<int> shown, off;
        for (int row : {26, 27, 36, 43, 59, 63, 110, 112}) {
            if (IsOptionRowShown(row, options)) shown.push_back(row);
        }
        for (int tab = 0; tab < kOptionTabCount; ++tab) {
            if (!IsOptionTabOn(tab, options)) off.push_back(tab);
        }
        EXPECT_EQ(shown, c.shownOfSwitched) << c.gps << c.bluetooth << c.recording;
        EXPECT_EQ(off, c.tabsOff) << c.gps << c.bluetooth << c.recording;
        int alwaysShown = 0;
        for (int row = 0; row < kOptionRowCount; ++row) alwaysShown += IsOptionRowShown(row, options) ? 1 : 0;
        EXPECT_EQ(alwaysShown, kOptionRowCount - 8 + static_cast<int>(c.shownOfSwitched.size()));
    }
    EXPECT_FALSE(IsOptionRowShown(-1, {}));
    EXPECT_FALSE(IsOptionRowShown(kOptionRowCount, {}));
    EXPECT_FALSE(IsOptionTabOn(11, {}));
    EXPECT_FALSE(IsOptionTabOn(kOutsideTabs, {}));
}

// The shipped language files give every label, tab caption and item a text, in every edition.
TEST_F(OptionRowsTest, ShippedLanguageFilesNameEveryLabelTabAndItem) {
    namespace fs = std::filesystem;
    for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
        fs::copy_file(SourceDir() / "data" / "language" / file, dirs.programDir().file(std::string("language/") + file),
                      fs::copy_options::overwrite_existing);
    }
    OptionBlock.Bytes.fill(1);
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Type = 1;
    cp.ChannelList[0].Name = "Digital";
    for (int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        for (int tab = 0; tab < kOptionTabCount; ++tab) EXPECT_NE(GetLanguageText(OptionTabCaptionKey(tab)), "") << tab;
        for (const auto& [freeLanguage, edition] : {std::pair{true, ""}, std::pair{false, "Soft_TChina"}}) {
            FreeLanguage = freeLanguage;
            EditionName = edition;
            for (const OptionRow& r : OptionRows()) {
                EXPECT_NE(GetLanguageText(OptionRowLabelKey(r.row)), "") << LangPath << " row " << r.row;
                for (const ComboItem& item : FillOptionRowItems(r, Context())) {
                    EXPECT_NE(item.text, "") << LangPath << " row " << r.row;
                }
            }
        }
    }
}

}  // namespace
