#pragma once

// Picture files made by the tests: photo-like JPEGs of any size written a row at a time (so that a
// 200-megapixel one needs no picture in memory), and headers that declare a size without its pixels.

#include <string>

// Red rising across, green rising down, each 0 at the first pixel: the value at position `at` of `size`.
inline double GradientRed(double at, double size) { return 255.0 * at / size; }
inline double GradientGreen(double at, double size) { return 255.0 * at / size; }

// A JPEG of the gradient with blue noise (96 to 159, so 127.5 on average). False when it cannot be written.
bool WriteGradientJpeg(const std::string& path, int width, int height);

// A bitmap of 32-bit pixels declaring the size, with one pixel's bytes: 58 bytes in all.
std::string BmpHeader(int width, int height);
// A PNG's signature, header chunk declaring the size, and an empty data chunk.
std::string PngHeader(int width, int height);
