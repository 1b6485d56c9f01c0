#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/small_bytes.h"
#include "core/sparse_list.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes the first `count` of 40 bytes into both, the array through assignFromLonger.
void Take(SmallBytes& small, Bytes& vector, std::size_t count) {
    Bytes source(40);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(0x40 + i);
    small.assignFromLonger(source.data(), count);
    vector.assign(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(count));
}

// Each step does the same to a SmallBytes and a std::vector; they must hold the same bytes after
// every step, across the change from bytes held inline to bytes on the heap and back.
TEST(SmallBytes, BehavesAsAByteVectorAcrossTheInlineLimit) {
    struct Step {
        const char* name;
        void (*apply)(SmallBytes&, Bytes&);
    };
    const Step steps[] = {
        {"assign short", [](SmallBytes& s, Bytes& v) { s.assign(3, 7), v.assign(3, 7); }},
        {"push to the limit",
         [](SmallBytes& s, Bytes& v) {
             while (v.size() < SmallBytes::kInline) s.push_back(static_cast<uint8_t>(v.size())), v.push_back(static_cast<uint8_t>(v.size()));
         }},
        {"push past the limit", [](SmallBytes& s, Bytes& v) { s.push_back(200), v.push_back(200); }},
        {"resize grows with zeros", [](SmallBytes& s, Bytes& v) { s.resize(40), v.resize(40); }},
        {"resize shrinks", [](SmallBytes& s, Bytes& v) { s.resize(5), v.resize(5); }},
        {"assign a range",
         [](SmallBytes& s, Bytes& v) {
             const Bytes source{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
             s.assign(source.begin(), source.end()), v.assign(source.begin(), source.end());
         }},
        {"clear", [](SmallBytes& s, Bytes& v) { s.clear(), v.clear(); }},
        {"assign a list", [](SmallBytes& s, Bytes& v) { s = {9, 8, 7}, v = {9, 8, 7}; }},
        {"take a short array from longer bytes", [](SmallBytes& s, Bytes& v) { Take(s, v, 5); }},
        {"write an element", [](SmallBytes& s, Bytes& v) { s[1] = 0xA5, v[1] = 0xA5; }},
        {"assign the limit exactly",
         [](SmallBytes& s, Bytes& v) { s.assign(SmallBytes::kInline, 0xFF), v.assign(SmallBytes::kInline, 0xFF); }},
        {"assign long", [](SmallBytes& s, Bytes& v) { s.assign(4800, 3), v.assign(4800, 3); }},
        {"assign empty", [](SmallBytes& s, Bytes& v) { s.assign(0, 1), v.assign(0, 1); }},
        {"take the limit from longer bytes into heap room", [](SmallBytes& s, Bytes& v) { Take(s, v, SmallBytes::kInline); }},
        {"take nothing from longer bytes", [](SmallBytes& s, Bytes& v) { Take(s, v, 0); }},
        {"take past the limit from longer bytes", [](SmallBytes& s, Bytes& v) { Take(s, v, SmallBytes::kInline + 1); }},
        {"take a long array", [](SmallBytes& s, Bytes& v) { Take(s, v, 39); }},
    };
    SmallBytes small;
    Bytes vector;
    for (const Step& step : steps) {
        step.apply(small, vector);
        EXPECT_EQ(small, vector) << step.name;
        EXPECT_EQ(small.size(), vector.size()) << step.name;
        EXPECT_EQ(small.empty(), vector.empty()) << step.name;
        // Copied into room with slack: the bytes, the end after them, and nothing written past the
        // slack (short bytes, inline or in heap room, go as one block of kInline bytes).
        {
            constexpr uint8_t kUntouched = 0xCC;
            Bytes room(vector.size() + 2 * SmallBytes::kInline, kUntouched);
            const uint8_t* end = small.copyToRoomWithSlack(room.data());
            EXPECT_EQ(end, room.data() + vector.size()) << step.name;
            EXPECT_TRUE(std::equal(vector.begin(), vector.end(), room.begin())) << step.name;
            const std::size_t written = std::max(vector.size(), SmallBytes::kInline);
            EXPECT_TRUE(std::all_of(room.begin() + static_cast<std::ptrdiff_t>(written), room.end(),
                                    [](uint8_t byte) { return byte == kUntouched; }))
                << step.name;
        }
        // A copy and a moved-to array hold the same; the moved-from one is empty.
        SmallBytes copy = small;
        EXPECT_EQ(copy, small) << step.name;
        SmallBytes moved = std::move(copy);
        EXPECT_EQ(moved, vector) << step.name;
        EXPECT_TRUE(copy.empty()) << step.name;  // NOLINT(bugprone-use-after-move)
        copy = moved;
        EXPECT_EQ(copy, vector) << step.name;
        moved = SmallBytes{};
        EXPECT_TRUE(moved.empty()) << step.name;
    }

    SmallBytes longer = {1, 2, 3};
    EXPECT_FALSE(longer == (Bytes{1, 2}));
    EXPECT_FALSE(longer == (SmallBytes{1, 2, 4}));
}

struct Item {
    int value = -1;
    std::string text;
    bool operator==(const Item&) const = default;
};

struct NumberedBlank {
    static Item At(std::size_t position) { return {static_cast<int>(position), {}}; }
};

// A list over several storage chunks: slots written far apart, references taken before the list
// grew, copies grown apart, and lists that store different lengths but read the same.
TEST(SparseList, KeepsReferencesAndValueAcrossChunks) {
    using List = SparseList<Item, 5000, NumberedBlank>;
    List list;
    Item& first = list[0];
    first.text = "first";
    Item& middle = list[70];
    middle.text = "middle";
    list[4999].text = "last";
    EXPECT_EQ(&first, &list[0]);
    EXPECT_EQ(&middle, &list[70]);
    EXPECT_EQ(list.StoredSize(), 5000u);
    EXPECT_EQ(std::as_const(list)[70].text, "middle");
    EXPECT_EQ(std::as_const(list)[71].value, 71);

    List copy = list;
    EXPECT_EQ(copy, list);
    copy[3].text = "copy only";
    EXPECT_NE(copy, list);
    EXPECT_EQ(std::as_const(list)[3].text, "");

    // Stored or not, a slot that reads as its blank compares the same.
    List shorter;
    shorter[2].text = "x";
    List longer;
    longer[2].text = "x";
    for (std::size_t k = 0; k < 1500; ++k) (void)longer[k];
    EXPECT_EQ(shorter, longer);
    EXPECT_EQ(longer, shorter);
    longer[1499].text = "y";
    EXPECT_NE(shorter, longer);

    // A copy of a partly filled chunk grows without moving the slots it already holds.
    List growing;
    growing[5].text = "five";
    List grown = growing;
    Item& five = grown[5];
    for (std::size_t k = 6; k < 300; ++k) grown[k].text = "filled";
    EXPECT_EQ(&five, &grown[5]);
    EXPECT_EQ(five.text, "five");

    std::vector<std::size_t> visited;
    list.ForEachStoredFrom(4990, [&](std::size_t k, const Item& item) {
        visited.push_back(k);
        EXPECT_EQ(item.value, static_cast<int>(k));
    });
    EXPECT_EQ(visited, (std::vector<std::size_t>{4990, 4991, 4992, 4993, 4994, 4995, 4996, 4997, 4998, 4999}));

    List swapped;
    swapped.swap(list);
    EXPECT_EQ(list.StoredSize(), 0u);
    EXPECT_EQ(swapped[4999].text, "last");
    list = std::move(swapped);
    EXPECT_EQ(list[4999].text, "last");
}

// A reader fills the first slots in bulk: reading over the stored ones (FillFirst), making the rest
// where they are stored (StoreMade), or storing blanks just before it writes them (FillFirst past
// the stored slots), possibly stopping early. Each must give the list that writing the same slots one
// by one gives, across chunk boundaries, and keep the slots stored before where they were.
TEST(SparseList, FillingTheFirstSlotsInBulkMatchesWritingThemOneByOne) {
    using List = SparseList<Item, 5000, NumberedBlank>;
    constexpr std::size_t kNone = SIZE_MAX;
    constexpr std::size_t kChunk = List::kChunkSlots;
    static_assert(3 * kChunk < List::size(), "the cases below need three whole chunks inside the list");
    struct Case {
        std::size_t storedBefore;
        std::size_t count;
        bool made;           // over the stored slots, then made; else blanks first, then written
        std::size_t stopAt;  // the slot at which the writing stops (kNone: none)
    };
    const Case cases[] = {
        {0, 0, true, kNone},     {0, 1, true, kNone},     {0, 16, true, kNone},   {0, 17, true, kNone},
        {5, 40, true, kNone},    {40, 5, true, kNone},    {20, 20, true, kNone},  {3, 5000, true, kNone},
        {0, 0, false, kNone},    {0, 33, false, kNone},   {7, 40, false, kNone},  {50, 20, false, kNone},
        {0, 40, false, 0},       {0, 40, false, 17},      {10, 40, false, 15},    {0, 5000, false, 4999},
        // At the first chunk's end, whatever the chunk's size.
        {0, kChunk, true, kNone},           {0, kChunk + 1, true, kNone},          {kChunk - 3, kChunk + 5, true, kNone},
        {kChunk + 1, kChunk, true, kNone},  {0, kChunk + 1, false, kNone},         {kChunk - 1, 2 * kChunk + 1, false, kNone},
        {0, 3 * kChunk, false, kChunk},     {kChunk, 3 * kChunk, false, kChunk - 1},
    };
    const auto made = [](std::size_t k) { return Item{static_cast<int>(10 * k), "made " + std::to_string(k)}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.storedBefore << ", count " << c.count << ", made "
                                          << c.made << ", stop " << c.stopAt);
        List bulk;
        List oneByOne;
        for (std::size_t k = 0; k < c.storedBefore; ++k) {
            bulk[k].text = "old";
            oneByOne[k].text = "old";
        }
        const Item* firstBefore = c.storedBefore > 0 ? &bulk[0] : nullptr;

        if (c.made) {
            EXPECT_TRUE(bulk.FillFirst(std::min(c.count, bulk.StoredSize()), [&](std::size_t k, Item& slot) {
                slot = made(k);
                return true;
            }));
            bulk.StoreMade(c.count, made);
            for (std::size_t k = 0; k < c.count; ++k) oneByOne[k] = made(k);
        } else {
            const bool completed = bulk.FillFirst(c.count, [&](std::size_t k, Item& slot) {
                slot.text = "new " + std::to_string(k);
                return k != c.stopAt;
            });
            EXPECT_EQ(completed, c.stopAt == kNone || c.stopAt >= c.count);
            for (std::size_t k = 0; k < c.count && k <= c.stopAt; ++k) oneByOne[k].text = "new " + std::to_string(k);
        }

        EXPECT_EQ(bulk, oneByOne);
        const std::size_t written = c.stopAt == kNone ? c.count : std::min(c.count, c.stopAt + 1);
        EXPECT_GE(bulk.StoredSize(), std::max(c.storedBefore, written));
        for (std::size_t k = 0; k < List::size(); k += 97) {
            EXPECT_EQ(std::as_const(bulk)[k], std::as_const(oneByOne)[k]) << k;
        }
        if (firstBefore != nullptr) {
            EXPECT_EQ(firstBefore, &bulk[0]);
        }
    }
}

}  // namespace
