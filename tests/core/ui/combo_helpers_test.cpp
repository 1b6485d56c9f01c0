#include "core/ui/combo_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QListWidget>
#include "core/ui/ui_test_support.h"

namespace {

using Entries = std::vector<std::pair<QString, int>>;

void Fill(QComboBox& combo, const Entries& entries) {
    combo.clear();
    for (const auto& [text, data] : entries) combo.addItem(text, data);
}

const Entries kAbc = {{"A", 10}, {"B", 20}, {"C", 30}};

TEST(GetComboListText, FallsBackToEntryZero) {
    struct Case {
        Entries entries;
        int index;
        const char* text;
    };
    const std::vector<Case> cases = {
        {kAbc, 1, "B"}, {kAbc, -1, "A"}, {kAbc, 3, "A"}, {kAbc, 99, "A"}, {{}, 0, ""}, {{}, -1, ""},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        Fill(combo, c.entries);
        EXPECT_EQ(GetComboListText(&combo, c.index), c.text) << c.index;
        EXPECT_EQ(GetListText(&combo, c.index), c.text) << c.index;
        QListWidget list;
        for (const auto& entry : c.entries) list.addItem(entry.first);
        EXPECT_EQ(GetListText(&list, c.index), c.text) << c.index;
    }
}

TEST(GetComboListTextOrDefault, FallsBackToTheDefaultEntry) {
    QComboBox combo;
    Fill(combo, kAbc);
    EXPECT_EQ(GetComboListTextOrDefault(2, &combo, 1), "C");
    EXPECT_EQ(GetComboListTextOrDefault(-1, &combo, 1), "B");
    EXPECT_EQ(GetComboListTextOrDefault(3, &combo, 2), "C");
    EXPECT_EQ(GetComboListTextOrDefault(3, &combo, 5), "");
}

TEST(GetComboIndexByText, GivesZeroForAMissingTextAndTheDefaultOnlyForNothingToSearch) {
    struct Case {
        Entries entries;
        const char* text;
        int expected;
    };
    const std::vector<Case> cases = {
        {kAbc, "B", 1}, {kAbc, "Z", 0}, {kAbc, "", 7}, {{}, "A", 7}, {{{"A", 1}, {"A", 2}}, "A", 0},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        Fill(combo, c.entries);
        EXPECT_EQ(GetComboIndexByText(&combo, c.text, 7), c.expected) << c.text;
    }
}

TEST(FindComboText, FindsExcludesAndFallsBack) {
    struct Case {
        Entries entries;
        const char* text;
        const char* fallback;
        const char* exclude;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{{"A", 0}, {"B", 0}}, "A", "", "A", "B"},
        {{{"A", 0}}, "A", "", "A", "A"},
        {{{"A", 0}}, "A", "F", "A", "F"},
        {kAbc, "C", "", "", "C"},
        {kAbc, "C", "", "A", "C"},
        {kAbc, "Z", "", "", "A"},
        {kAbc, "Z", "F", "", "F"},
        {{}, "A", "F", "", ""},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        Fill(combo, c.entries);
        EXPECT_EQ(FindComboText(&combo, c.text, c.fallback, c.exclude), c.expected)
            << c.text << "/" << c.fallback << "/" << c.exclude;
    }
}

TEST(SetComboText, SelectsTheFoundTextOrNothing) {
    QComboBox combo;
    Fill(combo, kAbc);
    SetComboText(&combo, "B", "");
    EXPECT_EQ(combo.currentIndex(), 1);
    SetComboText(&combo, "Z", "C");
    EXPECT_EQ(combo.currentIndex(), 2);
    SetComboText(&combo, "Z", "");
    EXPECT_EQ(combo.currentIndex(), 0);
    // A fallback no entry holds leaves a plain list as it was, and becomes the text of an editable one.
    SetComboText(&combo, "Z", "Y");
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.setEditable(true);
    SetComboText(&combo, "Z", "Y");
    EXPECT_EQ(combo.currentText(), "Y");

    QComboBox empty;
    empty.setEditable(true);
    empty.setEditText("typed");
    SetComboText(&empty, "A", "F");
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(SetComboTextByIndex, SelectsTheFirstEntryWithThatText) {
    QComboBox combo;
    Fill(combo, {{"A", 1}, {"B", 2}, {"A", 3}});
    SetComboTextByIndex(&combo, 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    SetComboTextByIndex(&combo, 2);
    EXPECT_EQ(combo.currentIndex(), 0);
    SetComboTextByIndex(&combo, 1);
    SetComboTextByIndex(&combo, -1);
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox empty;
    SetComboTextByIndex(&empty, 0);
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(SelectComboItemData, FallsBackToEntryZero) {
    struct Case {
        Entries entries;
        int16_t data;
        int index;
    };
    const std::vector<Case> cases = {
        {kAbc, 20, 1}, {kAbc, -1, 0}, {kAbc, 99, 0}, {{{"A", -1}, {"B", -1}}, -1, 0}, {{}, 10, -1}, {{}, -1, -1},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        Fill(combo, c.entries);
        if (combo.count() > 2) combo.setCurrentIndex(2);
        SelectComboItemData(&combo, c.data);
        EXPECT_EQ(combo.currentIndex(), c.index) << c.data;
    }
}

TEST(SelectComboItem, NeedsTextAndDataToMatch) {
    QComboBox combo;
    Fill(combo, {{"A", 1}, {"B", 2}, {"B", 3}});
    SelectComboItem(&combo, "B", 3);
    EXPECT_EQ(combo.currentIndex(), 2);
    SelectComboItem(&combo, "B", 1);
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox empty;
    SelectComboItem(&empty, "B", 1);
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(GetComboItemData, TheSelectedDataOrTheDefault) {
    QComboBox combo;
    Fill(combo, {{"A", 5}, {"B", 70000}, {"C", -3}});
    combo.addItem("no data");
    combo.setCurrentIndex(-1);
    EXPECT_EQ(GetComboItemData(&combo, 9), 9);
    combo.setCurrentIndex(0);
    EXPECT_EQ(GetComboItemData(&combo, 9), 5);
    combo.setCurrentIndex(1);
    EXPECT_EQ(GetComboItemData(&combo, 9), 9);
    combo.setCurrentIndex(2);
    EXPECT_EQ(GetComboItemData(&combo, 9), -3);
    combo.setCurrentIndex(3);
    EXPECT_EQ(GetComboItemData(&combo, 9), 0);
}

TEST(GetComboSelection, IsTheSelectedPairOrNone) {
    QComboBox combo;
    EXPECT_EQ(GetComboSelection(&combo), (ComboSelection{"", -1}));
    Fill(combo, kAbc);
    combo.setCurrentIndex(2);
    EXPECT_EQ(GetComboSelection(&combo), (ComboSelection{"C", 30}));
}

TEST(SelectComboAvoiding, KeepsItsChoiceUnlessTheOtherHoldsIt) {
    struct Case {
        const char* name;
        Entries entries;
        ComboSelection keep;
        ComboSelection avoid;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        {"keep", kAbc, {"B", 20}, {"A", 10}, -1, 1},
        {"keep equals avoid", kAbc, {"A", 10}, {"A", 10}, -1, 1},
        {"keep missing", kAbc, {"Z", 99}, {"A", 10}, -1, 1},
        {"keep missing, no avoid", kAbc, {"Z", 99}, {}, -1, 0},
        {"one entry", {{"A", 10}}, {"A", 10}, {"A", 10}, -1, 0},
        {"nothing fits", {{"A", 10}, {"A", 20}}, {"A", 10}, {"A", 10}, 1, 1},
        {"nothing set", kAbc, {}, {}, -1, 0},
        {"empty", {}, {"A", 10}, {}, -1, -1},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        Fill(combo, c.entries);
        combo.setCurrentIndex(c.before);
        SelectComboAvoiding(&combo, c.keep, c.avoid);
        EXPECT_EQ(combo.currentIndex(), c.after) << c.name;
    }
}

TEST(CopyComboList, CopiesTextsAndDataInOrder) {
    QComboBox source;
    QComboBox destination;
    Fill(source, kAbc);
    Fill(destination, {{"old", 1}});
    CopyComboList(&source, &destination);
    ASSERT_EQ(destination.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(destination.itemText(i), source.itemText(i));
        EXPECT_EQ(ComboItemData(&destination, i), ComboItemData(&source, i));
    }
}

}  // namespace
