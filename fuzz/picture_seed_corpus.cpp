// Writes the picture-file fuzz target's seeds into the folder named on the command line: small
// pictures in the formats and depths a user opens (bitmaps of 1, 8, 24 and 32 bits, PNG with and
// without alpha, grey and palette PNG, JPEG), a JPEG large enough to be decoded reduced, and the
// 58-byte bitmap that declares 1 x 33,000,000 pixels.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/ui/picture_test_files.h"

namespace {

QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xFF));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture_seed_corpus <folder>\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argv[1];
    const auto path = [&folder](const char* name) { return QString::fromStdString((folder / name).string()); };
    const QImage picture = Gradient(40, 30);
    bool ok = picture.save(path("rgb32.bmp"), "BMP") &&
              picture.convertToFormat(QImage::Format_RGB888).save(path("rgb24.bmp"), "BMP") &&
              picture.convertToFormat(QImage::Format_Indexed8).save(path("indexed8.bmp"), "BMP") &&
              picture.convertToFormat(QImage::Format_Mono).save(path("mono.bmp"), "BMP") &&
              picture.save(path("rgb.png"), "PNG") &&
              picture.convertToFormat(QImage::Format_ARGB32).save(path("argb.png"), "PNG") &&
              picture.convertToFormat(QImage::Format_Grayscale8).save(path("grey.png"), "PNG") &&
              picture.convertToFormat(QImage::Format_Indexed8).save(path("palette.png"), "PNG") &&
              picture.save(path("photo.jpg"), "JPEG", 80) &&
              WriteGradientJpeg((folder / "reduced.jpg").string(), 5000, 4000);
    std::ofstream(folder / "tall.bmp", std::ios::binary) << BmpHeader(1, 33'000'000);
    if (!ok) {
        std::cerr << "picture_seed_corpus: a picture could not be written\n";
        return 1;
    }
    return 0;
}
