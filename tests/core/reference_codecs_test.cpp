#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/reference_codecs.h"

namespace {

TEST(ReferenceCodecs, ByteReferences) {
    struct ToCase {
        int ref;
        int count;
        uint8_t stored;
    };
    const ToCase to[] = {
        {1, 16, 0},       {16, 16, 15},    {0, 16, 255},    {17, 16, 255},
        {-3, 16, 255},    {255, 256, 254}, {256, 256, 255},  // index 255 is the none code itself
        {300, 1000, 255},                                    // an index beyond a byte is none, not a wrapped value
    };
    for (const auto& c : to) EXPECT_EQ(ToRefByte(c.ref, c.count), c.stored) << c.ref << " of " << c.count;

    struct FromCase {
        uint8_t stored;
        int maxIndex;
        int ref;
    };
    const FromCase from[] = {{255, 31, 0}, {31, 31, 32}, {32, 31, 0}, {0, 0, 1}, {0, -1, 0}, {254, 255, 255}};
    for (const auto& c : from) EXPECT_EQ(FromRefByte(c.stored, c.maxIndex), c.ref) << int(c.stored);

    // Every reference of a 16-entry list survives the trip; anything else comes back as none.
    for (int ref = -1; ref <= 18; ++ref) {
        EXPECT_EQ(FromRefByte(ToRefByte(ref, 16), 15), ref >= 1 && ref <= 16 ? ref : 0) << ref;
    }
}

TEST(ReferenceCodecs, WordReferences) {
    struct ToCase {
        int ref;
        uint16_t noneCode;
        uint16_t stored;
    };
    const ToCase to[] = {
        {0, 65535, 65535}, {-1, 65535, 65535}, {1, 65535, 0},   {65535, 65535, 65534},
        {3, 256, 2},       {256, 256, 255},    {300, 256, 256},
    };
    for (const auto& c : to) EXPECT_EQ(ToRefWord(c.ref, c.noneCode), c.stored) << c.ref << " none " << c.noneCode;

    struct FromCase {
        uint32_t stored;
        int maxIndex;
        int ref;
    };
    const FromCase from[] = {
        {0, 249, 1}, {249, 249, 250}, {250, 249, 0}, {65535, 999, 0}, {0, -1, 0}, {70000, 32767, 0},
    };
    for (const auto& c : from) EXPECT_EQ(FromRefWord(c.stored, c.maxIndex), c.ref) << c.stored;

    struct GetCase {
        uint8_t low;
        uint8_t high;
        int32_t count;
        int32_t ref;
    };
    const GetCase get[] = {
        {0xFF, 0xFF, 256, 0},     {0xFF, 0x00, 256, 256}, {0x00, 0x01, 256, 0},
        {0xE7, 0x03, 1000, 1000}, {0xE8, 0x03, 1000, 0},  {0x00, 0x00, 0, 0},
    };
    for (const auto& c : get) EXPECT_EQ(GetRefWord(c.low, c.high, c.count), c.ref) << int(c.high) << ' ' << int(c.low);
}

TEST(ReferenceCodecs, GetWordOrNoneTakesTheDefaultWhenTheTopBitIsSet) {
    EXPECT_EQ(GetWordOrNone(0x34, 0x80, 0), 0);
    EXPECT_EQ(GetWordOrNone(0xFF, 0xFF, 256), 256);
    EXPECT_EQ(GetWordOrNone(0x34, 0x12, 0), 0x1234);
    EXPECT_EQ(GetWordOrNone(0xFF, 0x7F, 0), 0x7FFF);
}

TEST(ReferenceCodecs, PutRefLongWritesItsFieldLittleEndianOrNone) {
    struct Case {
        int32_t ref;
        int32_t count;
        std::array<uint8_t, 4> bytes;
    };
    const Case cases[] = {
        {1000, 1000, {0xE7, 0x03, 0x00, 0x00}},
        {1, 1000, {0x00, 0x00, 0x00, 0x00}},
        {0, 1000, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-5, 1000, {0xFF, 0xFF, 0xFF, 0xFF}},
        {1001, 1000, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x01020305, 0x7FFFFFFF, {0x04, 0x03, 0x02, 0x01}},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), {0xFE, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        // The field sits inside a larger image; its neighbours must stay as they were.
        std::vector<uint8_t> image(8, 0xAA);
        PutRefLong(std::span<uint8_t>(image).subspan(2, 4), c.ref, c.count);
        const std::vector<uint8_t> expected{0xAA, 0xAA, c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3], 0xAA, 0xAA};
        EXPECT_EQ(image, expected) << c.ref;
        const int32_t stored = static_cast<int32_t>(uint32_t(image[2]) | uint32_t(image[3]) << 8 |
                                                    uint32_t(image[4]) << 16 | uint32_t(image[5]) << 24);
        EXPECT_EQ(FromRefLong(stored, c.count - 1), c.ref >= 1 && c.ref <= c.count ? c.ref : 0) << c.ref;
    }
}

TEST(ReferenceCodecs, PutRefLongRefusesAFieldOfTheWrongSize) {
    std::vector<uint8_t> image(8, 0xAA);
    EXPECT_THROW(PutRefLong(std::span<uint8_t>(image).first(3), 1, 10), std::length_error);
    EXPECT_THROW(PutRefLong(std::span<uint8_t>(image).first(5), 0, 10), std::length_error);
    EXPECT_EQ(image, std::vector<uint8_t>(8, 0xAA));
}

TEST(ReferenceCodecs, FromRefLong) {
    EXPECT_EQ(FromRefLong(-1, 999), 0);
    EXPECT_EQ(FromRefLong(0, 999), 1);
    EXPECT_EQ(FromRefLong(999, 999), 1000);
    EXPECT_EQ(FromRefLong(1000, 999), 0);
    EXPECT_EQ(FromRefLong(std::numeric_limits<int32_t>::min(), 999), 0);
    // No 1-based number exists for the largest index; it must not overflow.
    EXPECT_EQ(FromRefLong(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()), 0);
}

}  // namespace
