#pragma once

// The power-on picture: the radio's 160 x 128 image of 16-bit colour (RGB565, high byte first,
// column after column), its conversion from a picture of any size by area-average downscaling, and
// its expansion back into the preview the picture window shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int kBootImageWidth = 160;
inline constexpr int kBootImageHeight = 128;
inline constexpr std::size_t kBootImageSize = 40960;
inline constexpr int kPreviewBytesPerPixel = 4;
inline constexpr int kPreviewBytesPerRow = kBootImageWidth * kPreviewBytesPerPixel;
inline constexpr std::size_t kPreviewSize = std::size_t{kPreviewBytesPerRow} * kBootImageHeight;

// The power-on image; the same bytes are the ".bin" file and the radio's picture area.
extern std::array<uint8_t, kBootImageSize> BootImage;
// BootImage holds a picture (converted, opened or read since start); a write needs one.
extern bool BootImageReady;
// The last conversion's 160 x 128 picture, rows from the top, 4 bytes a pixel: blue, green, red and
// a fourth byte. Kept for the run, so the picture window shows it again when reopened.
extern std::array<uint8_t, kPreviewSize> PreviewBits;

// A picture as plain pixel rows from the top; each pixel starts with blue, green and red.
struct PixelRows {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    int bytesPerPixel = 0;
    std::span<const uint8_t> bytes;
};

// Index of the high byte of pixel (x, y) in BootImage.
constexpr std::size_t BootPixelIndex(int x, int y) {
    return (static_cast<std::size_t>(x) * kBootImageHeight + static_cast<std::size_t>(y)) * 2;
}

// The area shared by source pixel (px, py), the unit square centred on it, and a footprint.
double GetOverlapArea(double px, double py, double left, double right, double top, double bottom);

// Converts the picture into BootImage and the preview and sets BootImageReady. A destination pixel
// whose footprint covers no source pixel (sources under 54 x 43) takes the nearest one. False, with
// BootImage and the preview as they were, when the rows do not describe a picture (no pixels, fewer
// than 3 or more than 4 bytes a pixel, rows shorter than their pixels, too few bytes).
bool PictureToBin(const PixelRows& source);

// Expands BootImage into the preview (the low bits of each colour 0) and sets BootImageReady.
void BinToPicture();

// BootImage zeroed, no picture, an empty preview (test fixtures).
void ResetBootImage();
