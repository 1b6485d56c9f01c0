#include "tools/boot_image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// The source pixels one destination pixel's footprint covers along one direction, first to last, and
// the length of each overlap (the one-direction factor of GetOverlapArea): whole pixels inside, parts
// at the two ends. Nothing is stored per pixel, so a side of millions of pixels costs nothing here.
struct Footprint {
    double low = 0;
    double high = 0;
    int first = 0;
    int last = -1;  // below first: the footprint covers no pixel
    double total = 0;

    double weight(int i) const {
        if (i < first || i > last) return 0.0;
        const double a = i - 0.5, b = i + 0.5;
        return a >= high || b <= low ? 0.0 : std::min(high, b) - std::max(a, low);
    }
};

// The footprints of the `count` destination pixels along a source side of `size` pixels: destination
// pixel d covers (d - 0.5) * s to (d + 0.5) * s, source pixel i the unit around i.
std::vector<Footprint> Footprints(int count, int size) {
    const double scale = size / double(count);
    std::vector<Footprint> footprints(static_cast<std::size_t>(count));
    for (int d = 0; d < count; ++d) {
        Footprint& f = footprints[static_cast<std::size_t>(d)];
        f.low = (d - 0.5) * scale;
        f.high = (d + 0.5) * scale;
        f.first = std::max(0, static_cast<int>(std::floor(f.low + 0.5)));
        f.last = std::min(size - 1, static_cast<int>(std::ceil(f.high - 0.5)));
        if (f.first > f.last) continue;
        // Whole pixels between the two ends.
        f.total = f.weight(f.first) + (f.last > f.first ? f.weight(f.last) + (f.last - f.first - 1) : 0.0);
    }
    return footprints;
}

// One row of pixels (bytes of the source, or sums of four values a pixel) narrowed to the image's
// width: each destination column's weighted sum of the pixels it covers, four values a pixel.
template <class Value>
void Narrow(const Value* line, std::size_t valuesPerPixel, const std::vector<Footprint>& columns, double* out) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        std::array<double, kPreviewBytesPerPixel> sum{};
        const Footprint& f = columns[x];
        for (int i = f.first; i <= f.last; ++i) {
            const double weight = f.weight(i);
            const Value* pixel = line + static_cast<std::size_t>(i) * valuesPerPixel;
            for (std::size_t k = 0; k < valuesPerPixel; ++k) sum[k] += pixel[k] * weight;
        }
        std::copy(sum.begin(), sum.end(), out + x * kPreviewBytesPerPixel);
    }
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
    const std::vector<Footprint> columns = Footprints(kBootImageWidth, source.width);
    const std::vector<Footprint> rows = Footprints(kBootImageHeight, source.height);
    // The area average of each destination pixel is the product of a weight across and a weight down,
    // so it is taken in two passes, each source row read once. A source at least as wide as the image
    // is narrowed row by row first; a narrower one is summed down into the image's rows first, so a
    // tall thin source does not pay the image's width for each of its rows.
    const bool narrowFirst = source.width >= kBootImageWidth;
    const int across = narrowFirst ? kBootImageWidth : source.width;
    const std::size_t rowValues = static_cast<std::size_t>(across) * kPreviewBytesPerPixel;
    std::vector<double> sums(rowValues * kBootImageHeight, 0.0);
    std::vector<double> narrowed(rowValues);
    std::size_t firstRow = 0;  // the first destination row a source row can still reach
    for (int j = 0; j < source.height; ++j) {
        while (firstRow < rows.size() && rows[firstRow].last < j) ++firstRow;
        if (firstRow == rows.size()) break;
        if (rows[firstRow].first > j) continue;
        const uint8_t* line = SourcePixel(source, 0, j);
        if (narrowFirst) Narrow(line, static_cast<std::size_t>(bpp), columns, narrowed.data());
        for (std::size_t y = firstRow; y < rows.size() && rows[y].first <= j; ++y) {
            const double weight = rows[y].weight(j);
            if (weight == 0) continue;
            double* sum = sums.data() + y * rowValues;
            if (narrowFirst) {
                for (std::size_t v = 0; v < rowValues; ++v) sum[v] += narrowed[v] * weight;
            } else {
                for (int i = 0; i < source.width; ++i) {
                    for (int k = 0; k < bpp; ++k) {
                        sum[static_cast<std::size_t>(i) * kPreviewBytesPerPixel + static_cast<std::size_t>(k)] +=
                            line[static_cast<std::size_t>(i) * static_cast<std::size_t>(bpp) +
                                 static_cast<std::size_t>(k)] *
                            weight;
                    }
                }
            }
        }
    }
    // Everything goes into scratch buffers first: the image changes only once the whole picture is done.
    const auto out = std::make_unique<Converted>();
    std::vector<double> row(static_cast<std::size_t>(kBootImageWidth) * kPreviewBytesPerPixel);
    for (int y = 0; y < kBootImageHeight; ++y) {
        const double* sum = sums.data() + static_cast<std::size_t>(y) * rowValues;
        if (narrowFirst) {
            std::copy_n(sum, row.size(), row.begin());
        } else {
            Narrow(sum, kPreviewBytesPerPixel, columns, row.data());
        }
        for (int x = 0; x < kBootImageWidth; ++x) {
            uint8_t* target = out->preview.data() + static_cast<std::size_t>(y) * kPreviewBytesPerRow +
                              static_cast<std::size_t>(x) * kPreviewBytesPerPixel;
            const double total = columns[static_cast<std::size_t>(x)].total * rows[static_cast<std::size_t>(y)].total;
            if (total > 0) {
                for (int k = 0; k < bpp; ++k) {
                    target[k] = RoundedByte(row[static_cast<std::size_t>(x) * kPreviewBytesPerPixel +
                                                static_cast<std::size_t>(k)] /
                                            total);
                }
            } else {
                // A small source leaves the last footprints beyond its edge: the nearest pixel stands in.
                const double sx = source.width / double{kBootImageWidth};
                const double sy = source.height / double{kBootImageHeight};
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
