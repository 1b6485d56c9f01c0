#pragma once

// A picture file decoded for the power-on picture's conversion. Its declared size is looked at before
// anything is decoded: a side beyond any picture the conversion is meant for is refused at once, and a
// large JPEG is decoded at a half, a quarter or an eighth of its size by the decoder itself, which keeps
// a phone's or camera's photo within the memory a decode may take. The conversion averages some 30 or
// more of those pixels into each of its own, so the reduced decode changes its result only slightly.

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

inline constexpr int kMaxPictureSide = 100000;
// A JPEG of more pixels is decoded reduced, to at most this many.
inline constexpr int64_t kMaxDecodedPixels = 16'000'000;

struct LoadedPicture {
    QImage image;         // 32-bit pixels (blue, green, red, then a fourth byte); null on failure
    std::string failure;  // the message for the user when the picture cannot be had
};

// What is no regular file (a folder, a FIFO, a device) is refused as unreadable before it is opened.
LoadedPicture LoadPicture(const QString& path);
