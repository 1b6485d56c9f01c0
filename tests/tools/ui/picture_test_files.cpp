#include "tools/ui/picture_test_files.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace {

void PutLittle(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void PutBig(std::string& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

bool WriteGradientJpeg(const std::string& path, int width, int height) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<std::size_t>(width) * 3);
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        const auto green = static_cast<uint8_t>(GradientGreen(y, height) + 0.5);
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            uint8_t* p = &row[static_cast<std::size_t>(x) * 3];
            p[0] = static_cast<uint8_t>(GradientRed(x, width) + 0.5);
            p[1] = green;
            p[2] = static_cast<uint8_t>(96 + (noise >> 26));
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::ferror(file.get()) == 0;
}

std::string BmpHeader(int width, int height) {
    std::string out = "BM";
    PutLittle(out, 58, 4);  // file size
    PutLittle(out, 0, 4);
    PutLittle(out, 54, 4);  // pixel data offset
    PutLittle(out, 40, 4);  // info header size
    PutLittle(out, static_cast<uint32_t>(width), 4);
    PutLittle(out, static_cast<uint32_t>(height), 4);
    PutLittle(out, 1, 2);   // planes
    PutLittle(out, 32, 2);  // bits per pixel
    PutLittle(out, 0, 4);   // no compression
    PutLittle(out, 4, 4);   // image size
    PutLittle(out, 2835, 4);
    PutLittle(out, 2835, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0x00FF0000, 4);  // one pixel
    return out;
}

std::string PngHeader(int width, int height) {
    std::string out = "\x89PNG\r\n\x1A\n";
    std::string chunk = "IHDR";
    PutBig(chunk, static_cast<uint32_t>(width));
    PutBig(chunk, static_cast<uint32_t>(height));
    chunk += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    PutBig(out, 13);
    out += chunk;
    PutBig(out, Crc32(chunk));
    // An empty data chunk: the header is read up to the first one.
    PutBig(out, 0);
    out += "IDAT";
    PutBig(out, Crc32("IDAT"));
    return out;
}
