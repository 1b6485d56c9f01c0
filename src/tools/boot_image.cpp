#include "tools/boot_image.h"

#include <algorithm>
#include <cmath>
#include <memory>

std::array<uint8_t, kBootImageSize> BootImage{};
bool BootImageReady = false;
std::array<uint8_t, kPreviewSize> PreviewBits{};

namespace {

bool IsUsable(const PixelRows& source) {
    if (source.width <= 0 || source.height <= 0) return false;
    if (source.bytesPerPixel < 3 || source.bytesPerPixel > kPreviewBytesPerPixel) return false;
    if (int64_t{source.bytesPerRow} < int64_t{source.width} * source.bytesPerPixel) return false;
    return int64_t{source.bytesPerRow} * source.height <= static_cast<int64_t>(source.bytes.size());
}

const uint8_t* SourcePixel(const PixelRows& source, int i, int j) {
    return source.bytes.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(source.bytesPerRow) +
           static_cast<std::size_t>(i) * static_cast<std::size_t>(source.bytesPerPixel);
}

// Rounds to the nearest whole value, a half to the even neighbour.
uint8_t RoundedByte(double value) { return static_cast<uint8_t>(std::clamp(std::nearbyint(value), 0.0, 255.0)); }

uint16_t Rgb565(uint8_t blue, uint8_t green, uint8_t red) {
    return static_cast<uint16_t>((red / 8) * 2048 + (green / 4) * 32 + blue / 8);
}

struct Converted {
    std::array<uint8_t, kBootImageSize> image{};
    std::array<uint8_t, kPreviewSize> preview{};
};

}  // namespace

double GetOverlapArea(double px, double py, double left, double right, double top, double bottom) {
    const double a = px - 0.5, b = px + 0.5, c = py - 0.5, d = py + 0.5;
    if (a >= right || b <= left || c >= bottom || d <= top) return 0;
    return (std::min(right, b) - std::max(a, left)) * (std::min(bottom, d) - std::max(c, top));
}

bool PictureToBin(const PixelRows& source) {
    if (!IsUsable(source)) return false;
    const int bpp = source.bytesPerPixel;
    const double sx = source.width / double{kBootImageWidth};
    const double sy = source.height / double{kBootImageHeight};
    // Everything goes into scratch buffers first: the image changes only once the whole picture is done.
    const auto out = std::make_unique<Converted>();
    for (int x = 0; x < kBootImageWidth; ++x) {
        for (int y = 0; y < kBootImageHeight; ++y) {
            const double left = (x - 0.5) * sx, right = (x + 0.5) * sx;
            const double top = (y - 0.5) * sy, bottom = (y + 0.5) * sy;
            double total = 0;
            std::array<double, kPreviewBytesPerPixel> sum{};
            const int lastI = static_cast<int>(std::trunc(right)) + 1;
            const int lastJ = static_cast<int>(std::trunc(bottom)) + 1;
            for (int i = static_cast<int>(std::trunc(left)); i <= lastI; ++i) {
                if (i < 0 || i >= source.width) continue;
                for (int j = static_cast<int>(std::trunc(top)); j <= lastJ; ++j) {
                    if (j < 0 || j >= source.height) continue;
                    const double weight = GetOverlapArea(i, j, left, right, top, bottom);
                    if (weight == 0) continue;
                    total += weight;
                    const uint8_t* pixel = SourcePixel(source, i, j);
                    for (int k = 0; k < bpp; ++k) sum[static_cast<std::size_t>(k)] += pixel[k] * weight;
                }
            }
            uint8_t* target = out->preview.data() + static_cast<std::size_t>(y) * kPreviewBytesPerRow +
                              static_cast<std::size_t>(x) * kPreviewBytesPerPixel;
            if (total > 0) {
                for (int k = 0; k < bpp; ++k) target[k] = RoundedByte(sum[static_cast<std::size_t>(k)] / total);
            } else {
                // A small source leaves the last footprints beyond its edge: the nearest pixel stands in.
                const int i = std::clamp(static_cast<int>(std::lround(x * sx)), 0, source.width - 1);
                const int j = std::clamp(static_cast<int>(std::lround(y * sy)), 0, source.height - 1);
                std::copy_n(SourcePixel(source, i, j), bpp, target);
            }
            const uint16_t v = Rgb565(target[0], target[1], target[2]);
            out->image[BootPixelIndex(x, y)] = static_cast<uint8_t>(v >> 8);
            out->image[BootPixelIndex(x, y) + 1] = static_cast<uint8_t>(v & 0xFF);
        }
    }
    BootImage = out->image;
    PreviewBits = out->preview;
    BootImageReady = true;
    return true;
}

void BinToPicture() {
    PreviewBits.fill(0);
    for (int x = 0; x < kBootImageWidth; ++x) {
        for (int y = 0; y < kBootImageHeight; ++y) {
            const unsigned v = unsigned{BootImage[BootPixelIndex(x, y)]} * 256 + BootImage[BootPixelIndex(x, y) + 1];
            uint8_t* target = PreviewBits.data() + static_cast<std::size_t>(y) * kPreviewBytesPerRow +
                              static_cast<std::size_t>(x) * kPreviewBytesPerPixel;
            target[0] = static_cast<uint8_t>((v % 32) * 8);
            target[1] = static_cast<uint8_t>(((v / 32) % 64) * 4);
            target[2] = static_cast<uint8_t>((v / 2048) * 8);
        }
    }
    BootImageReady = true;
}

void ResetBootImage() {
    BootImage.fill(0);
    PreviewBits.fill(0);
    BootImageReady = false;
}
