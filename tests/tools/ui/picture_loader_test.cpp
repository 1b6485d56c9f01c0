// Pictures as users have them: photos of 36, 48 and 200 megapixels convert (the large ones decoded
// reduced, close to what the full decode gives), and what cannot be read or is absurdly large is
// refused with a message before anything is decoded.

#include "tools/ui/picture_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/paths.h"
#include "support/bounded_call.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"
#include "tools/boot_image.h"
#include "tools/ui/picture_test_files.h"

namespace {

// The most megapixels a decode may take, as the message names them.
std::string MegaPixels() { return std::to_string(int64_t{QImageReader::allocationLimit()} * 1048576 / 4 / 1000000); }

class PictureLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetProgramDirOverride(SourceDir() / "data");
        SetLanguage(1);
        ResetBootImage();
    }
    void TearDown() override {
        ResetBootImage();
        SetProgramDirOverride({});
    }

    // The preview's red, green and blue of destination pixel (x, y).
    static std::array<int, 3> Shown(int x, int y) {
        const uint8_t* p = &PreviewBits[static_cast<std::size_t>(y) * kPreviewBytesPerRow + x * 4u];
        return {p[2], p[1], p[0]};
    }

    static PixelRows Rows(const QImage& image) {
        return {image.width(), image.height(), static_cast<int>(image.bytesPerLine()), 4,
                {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())}};
    }

    TempDir dir_;
};

TEST_F(PictureLoaderTest, PhotosOfTodaysPhonesAndCamerasConvert) {
    for (const auto& [w, h] : {std::pair{6928, 5196}, std::pair{8000, 6000}, std::pair{16320, 12240}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const std::string path = dir_.file("photo.jpg").string();
        ASSERT_TRUE(WriteGradientJpeg(path, w, h));
        const LoadedPicture loaded = LoadPicture(QString::fromStdString(path));
        ASSERT_FALSE(loaded.image.isNull()) << loaded.failure;
        EXPECT_LE(int64_t{loaded.image.width()} * loaded.image.height(), kMaxDecodedPixels);
        ASSERT_TRUE(PictureToBin(Rows(loaded.image)));
        // Red rises across, green down, blue is noise around the middle.
        for (const auto& [x, y] : {std::pair{10, 10}, std::pair{80, 64}, std::pair{150, 120}}) {
            const auto rgb = Shown(x, y);
            EXPECT_NEAR(rgb[0], GradientRed(x, 160.0), 4) << x << "," << y;
            EXPECT_NEAR(rgb[1], GradientGreen(y, 128.0), 4) << x << "," << y;
            EXPECT_NEAR(rgb[2], 127.5, 8) << x << "," << y;
        }
    }
}

// The bound the reduced decode keeps against the full one, per colour byte of every pixel (measured: 1).
constexpr int kReducedDecodeBound = 2;

TEST_F(PictureLoaderTest, AReducedDecodeConvertsWithinItsBoundOfTheFullDecode) {
    const std::string path = dir_.file("photo.jpg").string();
    ASSERT_TRUE(WriteGradientJpeg(path, 6928, 5196));
    const LoadedPicture reduced = LoadPicture(QString::fromStdString(path));
    ASSERT_FALSE(reduced.image.isNull()) << reduced.failure;
    ASSERT_LT(reduced.image.width(), 6928) << "decoded at full size";
    ASSERT_TRUE(PictureToBin(Rows(reduced.image)));
    const auto fromReduced = PreviewBits;

    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1024);
    QImageReader reader(QString::fromStdString(path));
    const QImage full = reader.read().convertToFormat(QImage::Format_RGB32);
    QImageReader::setAllocationLimit(limit);
    ASSERT_EQ(full.width(), 6928);
    ASSERT_TRUE(PictureToBin(Rows(full)));

    int largest = 0;
    for (std::size_t i = 0; i < PreviewBits.size(); ++i) {
        if (i % 4 == 3) continue;
        largest = std::max(largest, std::abs(int{PreviewBits[i]} - int{fromReduced[i]}));
    }
    RecordProperty("largest_difference", largest);
    EXPECT_LE(largest, kReducedDecodeBound);
}

TEST_F(PictureLoaderTest, WhatCannotBeReadOrIsTooLargeIsRefusedWithAMessageBeforeAnyDecode) {
    const std::string tooLarge = GetLanguageText(99265);
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"broken.bmp", "BM not really a bitmap", GetLanguageText(99264)},
        {"empty.jpg", "", GetLanguageText(99264)},
        {"tall.bmp", BmpHeader(1, 33'000'000),
         FillText(tooLarge, {"1", "33000000", "100000", MegaPixels()})},
        {"huge.png", PngHeader(20000, 20000),
         FillText(tooLarge, {"20000", "20000", "100000", MegaPixels()})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bytes.size() == 58, std::string(c.name) == "tall.bmp");
        dir_.write(c.name, c.bytes);
        const LoadedPicture loaded = LoadPicture(QString::fromStdString(dir_.file(c.name).string()));
        EXPECT_TRUE(loaded.image.isNull());
        EXPECT_EQ(loaded.failure, c.message);
    }
}

TEST_F(PictureLoaderTest, WhatIsNoRegularFileIsRefusedAtOnceWithoutWaitingForAWriter) {
    const auto fifo = dir_.file("picture.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path : {fifo, dir_.path()}) {
        SCOPED_TRACE(path.string());
        LoadedPicture loaded;
        EXPECT_TRUE(ReturnsWithin(
            std::chrono::seconds(20), [&] { loaded = LoadPicture(QString::fromStdString(path.string())); },
            [&] { ReleaseFifo(fifo); }));
        EXPECT_TRUE(loaded.image.isNull());
        EXPECT_EQ(loaded.failure, GetLanguageText(99264));
    }
}

}  // namespace
