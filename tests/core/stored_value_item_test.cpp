// An item of its own for a stored value a choice list lacks: it reads in the list's form, or says it
// is the stored value, never as another item; and it holds the stored value.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/stored_value_item.h"

namespace {

// Items whose texts are made from their values.
std::vector<ComboItem> Items(int32_t first, int32_t last, std::string (*text)(int32_t)) {
    std::vector<ComboItem> items;
    for (int32_t value = first; value <= last; ++value) items.push_back({text(value), value});
    return items;
}

std::string Tenths(int32_t v) { return std::to_string(v / 10) + "." + std::to_string(v % 10); }

TEST(StoredValueText, ReadsInTheListsFormOrTellsItselfApart) {
    const std::vector<ComboItem> speeds{{"50 ms", 0}, {"100 ms", 1}, {"200 ms", 2}, {"300 ms", 3}, {"500 ms", 4}};
    const std::vector<ComboItem> plainSpeeds{{"50", 0}, {"100", 1}, {"200", 2}, {"300", 3}, {"500", 4}};
    struct Case {
        const char* what;
        std::vector<ComboItem> items;
        int32_t value;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"tenths with a unit", Items(5, 30, [](int32_t v) { return Tenths(v) + "s"; }), 31, "3.1s"},
        {"tenths below the list", Items(5, 30, [](int32_t v) { return Tenths(v) + "s"; }), 0, "0.0s"},
        {"tenths without a unit, from an offset", Items(5, 100, Tenths), 155, "15.5"},
        {"minutes in steps of ten after an off item",
         [] {
             std::vector<ComboItem> items{{"Off", 0}};
             for (int32_t v = 10; v <= 120; v += 10) items.push_back({std::to_string(v) + " min", v});
             return items;
         }(),
         27, "27 min"},
        {"tens of milliseconds by position", Items(0, 200, [](int32_t v) { return std::to_string(v * 10); }), 230,
         "2300"},
        {"numbers one above their positions", Items(0, 4, [](int32_t v) { return std::to_string(v + 1); }), 5, "6"},
        {"numbers one above their positions, below", Items(0, 4, [](int32_t v) { return std::to_string(v + 1); }), -1,
         "0"},
        {"short tenths (\"1s\", \"1.5s\")",
         Items(2, 10, [](int32_t v) { return std::to_string(v / 2) + (v % 2 ? ".5" : "") + "s"; }), 13, "6.5s"},
        {"short tenths, a whole number",
         Items(2, 10, [](int32_t v) { return std::to_string(v / 2) + (v % 2 ? ".5" : "") + "s"; }), 14, "7s"},
        {"signed numbers after a prefix", {{"UTC-1", 0}, {"UTC0", 1}, {"UTC+1", 2}}, 5, "UTC+4"},
        {"signed numbers after a prefix, below", {{"UTC-1", 0}, {"UTC0", 1}, {"UTC+1", 2}}, -3, "UTC-4"},
        {"a list that follows no line says it is stored", speeds, 6, "6 (stored)"},
        {"words", {{"Off", 0}, {"On", 1}}, 5, "5 (stored)"},
        {"codes with leading zeros", {{"D023", 0}, {"D025", 1}}, 7, "7 (stored)"},
        {"a number an item reads", plainSpeeds, 50, "50 (stored)"},
        {"one numbered item among words", {{"Off", 0}, {"3", 1}, {"B", 11}}, 3, "3 (stored)"},
        {"the largest value", Items(0, 10, [](int32_t v) { return std::to_string(v * 2) + "x"; }), INT32_MAX,
         "4294967294x"},
        {"a value between two numbers", {{"0", 0}, {"1", 2}, {"2", 4}}, 3, "3 (stored)"},
        {"names that hold numbers",
         {{"ZVEI1", 0}, {"ZVEI2", 1}, {"ZVEI3", 2}, {"PZVEI", 3}, {"CCIR1", 4}, {"CCIR2", 5}, {"EEA", 6}},
         20,
         "20 (stored)"},
        {"two numbers make no line", {{"131.4HZ", 0}, {"55HZ", 1}}, 5, "5 (stored)"},
        {"numbers too long to compare", {{"1000000000000", 0}, {"2000000000000", 1}}, 2, "2 (stored)"},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredValueText(c.items, c.value), c.shown) << c.what;
}

TEST(ShowStoredValue, AppendsAnItemOfItsOwnThatHoldsTheValue) {
    std::vector<ComboItem> items = Items(5, 30, [](int32_t v) { return Tenths(v) + "s"; });
    const std::size_t entries = items.size();
    // A listed value selects its item and adds none.
    EXPECT_EQ(ShowStoredValue(items, 7), 2);
    ASSERT_EQ(items.size(), entries);
    const int own = ShowStoredValue(items, 31);
    ASSERT_EQ(static_cast<std::size_t>(own), entries);
    EXPECT_EQ(items.back().text, "3.1s");
    // What the item gives back on OK is the stored value.
    EXPECT_EQ(ValueAt(items, own), 31);
    // A text of the caller's own wins.
    std::vector<ComboItem> languages{{"English", 0}};
    EXPECT_EQ(languages[static_cast<std::size_t>(ShowStoredValue(languages, 1, "Chinese"))].text, "Chinese");
}

}  // namespace
