#include "list_io/columns/list_kind_table.h"

#include <gtest/gtest.h>

#include "list_io_fixture.h"

namespace {

TEST(ListKindTable, CapacitiesAndListFilesByKind) {
    const struct {
        int kind;
        int32_t capacity;
        bool hasFile;
    } cases[] = {
        {0, 256, true},  {1, 250, true},  {2, 16, true},   {3, 16, true},    {4, 128, false}, {5, 1000, true},
        {6, 100, false}, {7, -1, false},  {8, 250, true},  {9, 100, true},   {10, 24, true},  {11, 16, true},
        {12, 4, true},   {13, 32, true},  {14, 18, true},  {15, 250, true},  {16, 64, true},  {17, 1, true},
        {18, 16, true},  {19, -1, false}, {-1, -1, false}, {255, -1, false},
    };
    for (const auto& c : cases) {
        const auto kind = static_cast<PortListKind>(c.kind);
        EXPECT_EQ(GetListCapacity(kind), c.capacity) << c.kind;
        EXPECT_EQ(HasListFile(kind), c.hasFile) << c.kind;
    }
}

using ListKindCaptions = ListIoTest;

TEST_F(ListKindCaptions, CaptionsAreTexts29110OnAndTheNameDropsTheAmpersands) {
    EXPECT_EQ(GetListKindCaption(PortListKind::Contact), T(29115));
    dirs.programDir().write("language/english.ini", "[OTHER]\n29115=C&ont&acts\n");
    EXPECT_EQ(GetListKindCaption(PortListKind::Contact), "C&ont&acts");
    EXPECT_EQ(GetListKindName(PortListKind::Contact), "Contacts");
}

// As a label shows the caption: "&&" is one "&", a lone "&" marks the next character.
TEST(ListKindTable, WithoutAcceleratorShowsTheCaptionAsALabelDoes) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"&Channels", "Channels"}, {"A&&B", "A&B"},       {"&&&X", "&X"},         {"", ""},
        {"&", ""},                 {"X&", "X"},           {"信道(&C)", "信道"},   {"R&&D(&&)", "R&D(&)"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutAccelerator(c.caption), c.shown) << c.caption;
}

}  // namespace
