// The power-on picture's conversion both ways: colour reduction, byte order, the area average with
// its edges and rounding, and small sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/boot_image.h"

namespace {

// A source picture of 4-byte pixels (blue, green, red, 255) made by a colour function.
struct Picture {
    int width;
    int height;
    std::vector<uint8_t> bytes;

    Picture(int w, int h, const std::function<std::array<uint8_t, 3>(int, int)>& rgb) : width(w), height(h) {
        bytes.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto [r, g, b] = rgb(x, y);
                uint8_t* p =
                    &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) *
                           4];
                p[0] = b;
                p[1] = g;
                p[2] = r;
                p[3] = 255;
            }
        }
    }
    PixelRows rows() const { return {width, height, width * 4, 4, bytes}; }
    const uint8_t* at(int x, int y) const {
        return &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                      4];
    }
};

Picture Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    return Picture(w, h, [=](int, int) { return std::array<uint8_t, 3>{r, g, b}; });
}

std::array<uint8_t, 2> Pixel(int x, int y) {
    return {BootImage[BootPixelIndex(x, y)], BootImage[BootPixelIndex(x, y) + 1]};
}

std::array<uint8_t, 4> Preview(int x, int y) {
    const uint8_t* p =
        &PreviewBits[static_cast<std::size_t>(y) * kPreviewBytesPerRow + static_cast<std::size_t>(x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Brute force over every source pixel: the averaged byte k of destination (x, y), or nullopt when
// the footprint covers no source pixel.
std::optional<double> Oracle(const Picture& pic, int x, int y, int k) {
    const double sx = pic.width / 160.0, sy = pic.height / 128.0;
    double total = 0, sum = 0;
    // Only pixels near the footprint can touch it.
    const int i0 = std::max(0, static_cast<int>(std::floor((x - 0.5) * sx)) - 1);
    const int i1 = std::min(pic.width - 1, static_cast<int>(std::ceil((x + 0.5) * sx)) + 1);
    const int j0 = std::max(0, static_cast<int>(std::floor((y - 0.5) * sy)) - 1);
    const int j1 = std::min(pic.height - 1, static_cast<int>(std::ceil((y + 0.5) * sy)) + 1);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const double w = std::max(0.0, std::min((x + 0.5) * sx, i + 0.5) - std::max((x - 0.5) * sx, i - 0.5)) *
                             std::max(0.0, std::min((y + 0.5) * sy, j + 0.5) - std::max((y - 0.5) * sy, j - 0.5));
            total += w;
            sum += w * pic.at(i, j)[k];
        }
    }
    if (total == 0) return std::nullopt;
    return sum / total;
}

class BootImageTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetBootImage(); }
    void TearDown() override { ResetBootImage(); }
};

TEST_F(BootImageTest, ColoursReduceToRgb565AndExpandWithoutBitReplication) {
    struct Case {
        uint8_t r, g, b;
        std::array<uint8_t, 2> bytes;
        std::array<uint8_t, 3> back;  // blue, green, red after expansion
    };
    const Case cases[] = {
        {255, 255, 255, {0xFF, 0xFF}, {248, 252, 248}},
        {255, 0, 0, {0xF8, 0x00}, {0, 0, 248}},
        {0, 255, 0, {0x07, 0xE0}, {0, 252, 0}},
        {0, 0, 255, {0x00, 0x1F}, {248, 0, 0}},
        {8, 4, 8, {0x08, 0x21}, {8, 4, 8}},
        {7, 3, 7, {0x00, 0x00}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.r} << "," << int{c.g} << "," << int{c.b});
        ResetBootImage();
        ASSERT_TRUE(PictureToBin(Solid(160, 128, c.r, c.g, c.b).rows()));
        EXPECT_TRUE(BootImageReady);
        EXPECT_EQ(Pixel(0, 0), c.bytes);
        EXPECT_EQ(Pixel(159, 127), c.bytes);
        // The preview keeps the full depth; only the image is reduced.
        EXPECT_EQ(Preview(77, 33), (std::array<uint8_t, 4>{c.b, c.g, c.r, 255}));
        BinToPicture();
        EXPECT_EQ(Preview(77, 33), (std::array<uint8_t, 4>{c.back[0], c.back[1], c.back[2], 0}));
    }
}

TEST_F(BootImageTest, BinToPictureReadsHighByteFirstColumnAfterColumn) {
    BootImage[BootPixelIndex(0, 0)] = 0x12;
    BootImage[BootPixelIndex(0, 0) + 1] = 0x34;
    // Each pixel's place: (1, 0) at 256, (0, 1) at 2, (159, 127) at 40958.
    EXPECT_EQ(BootPixelIndex(1, 0), 256u);
    EXPECT_EQ(BootPixelIndex(0, 1), 2u);
    EXPECT_EQ(BootPixelIndex(159, 127), 40958u);
    BootImage[256] = 0xF8;    // (1, 0) red
    BootImage[3] = 0x1F;      // (0, 1) blue
    BootImage[40958] = 0x07;  // (159, 127) green
    BootImage[40959] = 0xE0;
    EXPECT_FALSE(BootImageReady);

    BinToPicture();

    EXPECT_TRUE(BootImageReady);
    EXPECT_EQ(Preview(0, 0), (std::array<uint8_t, 4>{160, 68, 16, 0}));
    EXPECT_EQ(Preview(1, 0), (std::array<uint8_t, 4>{0, 0, 248, 0}));
    EXPECT_EQ(Preview(0, 1), (std::array<uint8_t, 4>{248, 0, 0, 0}));
    EXPECT_EQ(Preview(159, 127), (std::array<uint8_t, 4>{0, 252, 0, 0}));
    EXPECT_EQ(Preview(2, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}

TEST_F(BootImageTest, ASourceOfTheImageSizeConvertsPixelForPixel) {
    const Picture pic(160, 128, [](int x, int y) {
        return std::array<uint8_t, 3>{static_cast<uint8_t>(x), static_cast<uint8_t>(y * 2),
                                      static_cast<uint8_t>(x ^ y)};
    });
    ASSERT_TRUE(PictureToBin(pic.rows()));
    for (int x = 0; x < 160; ++x) {
        for (int y = 0; y < 128; ++y) {
            const uint8_t* p = pic.at(x, y);
            const unsigned v = (p[2] / 8u) * 2048 + (p[1] / 4u) * 32 + p[0] / 8u;
            ASSERT_EQ(Pixel(x, y), (std::array<uint8_t, 2>{static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}))
                << x << "," << y;
            ASSERT_EQ(Preview(x, y), (std::array<uint8_t, 4>{p[0], p[1], p[2], 255}));
        }
    }
}

TEST_F(BootImageTest, HalvesRoundToTheEvenNeighbour) {
    // Twice as wide: each footprint takes half, all and half of three columns (0.5, 1, 0.5); the
    // first one's outer half lies outside and the average is over the weight that remains.
    struct Case {
        uint8_t even, odd;
        uint8_t inner, first;
    };
    const Case cases[] = {
        {127, 128, 128, 127},  // (64 + 127 + 64) / 2 = 127.5; (127 + 64) / 1.5 = 127.33
        {126, 127, 126, 126},  // 126.5; 126.33
    };
    for (const auto& c : cases) {
        const Picture pic(320, 128, [&](int x, int) {
            const uint8_t v = x % 2 == 0 ? c.even : c.odd;
            return std::array<uint8_t, 3>{v, v, v};
        });
        ASSERT_TRUE(PictureToBin(pic.rows()));
        EXPECT_EQ(Preview(10, 5)[0], c.inner);
        EXPECT_EQ(Preview(0, 5)[0], c.first);
    }
}

TEST_F(BootImageTest, ScaledSourcesMatchTheAreaAverageEverywhere) {
    // 320 x 256 (whole and half pixels, edges renormalised) and 54 x 43 (the smallest source whose
    // every footprint still covers a pixel); sources narrower than the image, which are summed down
    // first, and thin ones either way.
    for (const auto& [w, h] : {std::pair{320, 256}, std::pair{54, 43}, std::pair{1000, 3}, std::pair{159, 700},
                               std::pair{161, 97}, std::pair{1, 5000}, std::pair{5000, 1}, std::pair{777, 555}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const Picture pic(w, h, [](int x, int y) {
            return std::array<uint8_t, 3>{static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 13),
                                          static_cast<uint8_t>((x * y) % 251)};
        });
        ASSERT_TRUE(PictureToBin(pic.rows()));
        for (int x = 0; x < 160; ++x) {
            for (int y = 0; y < 128; ++y) {
                for (int k = 0; k < 3; ++k) {
                    const auto expected = Oracle(pic, x, y, k);
                    if (!expected) continue;  // only the 1000 x 3 source has footprints beyond its edge
                    ASSERT_NEAR(Preview(x, y)[static_cast<std::size_t>(k)], *expected, 0.5 + 1e-9)
                        << x << "," << y << " byte " << k;
                }
            }
        }
    }
}

TEST_F(BootImageTest, FootprintsBeyondASmallSourceTakeTheNearestPixelAndTheConversionCompletes) {
    for (const auto& [w, h] : {std::pair{53, 43}, std::pair{54, 42}, std::pair{53, 42}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ResetBootImage();
        // Each column its own value: the last ones show the last source column.
        const Picture pic(w, h, [](int x, int y) {
            return std::array<uint8_t, 3>{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 0};
        });
        ASSERT_TRUE(PictureToBin(pic.rows()));
        EXPECT_TRUE(BootImageReady);
        const auto last = Preview(159, 127);
        EXPECT_EQ(last[2], (w - 1) * 4);
        EXPECT_EQ(last[1], (h - 1) * 4);
        const unsigned v = ((w - 1) * 4u / 8) * 2048 + ((h - 1) * 4u / 4) * 32;
        EXPECT_EQ(Pixel(159, 127), (std::array<uint8_t, 2>{static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}));
    }
}

TEST_F(BootImageTest, RowsThatDescribeNoPictureChangeNothing) {
    ASSERT_TRUE(PictureToBin(Solid(160, 128, 255, 0, 0).rows()));
    const auto image = BootImage;
    const auto preview = PreviewBits;
    const std::vector<uint8_t> bytes(64 * 64 * 4, 0x55);
    const PixelRows bad[] = {
        {0, 10, 40, 4, bytes},       // no pixels
        {10, -1, 40, 4, bytes},      // negative height
        {64, 64, 64 * 2, 2, bytes},  // 16-bit pixels
        {64, 64, 100, 4, bytes},     // rows shorter than their pixels
        {64, 65, 256, 4, bytes},     // more rows than bytes
    };
    for (const auto& rows : bad) {
        EXPECT_FALSE(PictureToBin(rows));
        EXPECT_EQ(BootImage, image);
        EXPECT_EQ(PreviewBits, preview);
    }
    // 3-byte pixels with padded rows are a picture.
    std::vector<uint8_t> rgb(3 * 12, 0);
    for (std::size_t row = 0; row < 3; ++row) rgb[row * 12 + 2] = 255;  // red in pixel 0 of each row
    EXPECT_TRUE(PictureToBin({1, 3, 12, 3, rgb}));
    EXPECT_EQ(Pixel(0, 0), (std::array<uint8_t, 2>{0xF8, 0x00}));
    EXPECT_EQ(Preview(0, 0)[3], 0) << "a 3-byte pixel has no fourth byte";
}

}  // namespace
