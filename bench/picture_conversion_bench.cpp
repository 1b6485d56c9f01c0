// The power-on picture's conversion against the picture's decode. A 48-megapixel photo (8000 x 6000, a
// gradient with noise, saved as JPEG in /dev/shm): "ratio" is the conversion of the fully decoded
// pixels over the full decode of the file, and the program's own open (the reduced decode and the
// conversion) is timed beside it. The 58-byte bitmap declaring 1 x 33,000,000 pixels: the open
// refuses it from its header; its conversion, were the pixels there, is timed on 132 MB of rows.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_iterations.h"
#include "support/temp_dir.h"
#include "tools/boot_image.h"
#include "tools/ui/picture_loader.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

PixelRows Rows(const QImage& image) {
    return {image.width(), image.height(), static_cast<int>(image.bytesPerLine()), 4,
            {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())}};
}

// A photo-like JPEG file: red across, green down, blue noise.
QString PhotoFile(const TempDir& dir) {
    QImage photo(8000, 6000, QImage::Format_RGB32);
    uint32_t noise = 1;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            line[x] = qRgb(x * 255 / photo.width(), y * 255 / photo.height(), static_cast<int>(noise >> 24));
        }
    }
    const QString path = QString::fromStdString(dir.file("photo.jpg").string());
    photo.save(path, "JPEG", 90);
    return path;
}

void BM_Photo48Megapixels(benchmark::State& state) {
    const TempDir dir;
    const QString path = PhotoFile(dir);
    QImageReader::setAllocationLimit(1024);
    double decode = 0, convert = 0, open = 0;
    bool ok = true;
    for (auto _ : state) {
        auto start = Clock::now();
        QImageReader reader(path);
        const QImage full = reader.read().convertToFormat(QImage::Format_RGB32);
        decode += Seconds(start);
        start = Clock::now();
        ok = PictureToBin(Rows(full)) && ok;
        const double converted = Seconds(start);
        convert += converted;
        start = Clock::now();
        const LoadedPicture loaded = LoadPicture(path);
        ok = !loaded.image.isNull() && PictureToBin(Rows(loaded.image)) && ok;
        open += Seconds(start);
        state.SetIterationTime(converted);
    }
    if (!ok) state.SkipWithError("a conversion failed");
    state.counters["decode_ms"] = benchmark::Counter(decode * 1000, benchmark::Counter::kAvgIterations);
    state.counters["convert_ms"] = benchmark::Counter(convert * 1000, benchmark::Counter::kAvgIterations);
    state.counters["open_ms"] = benchmark::Counter(open * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = decode > 0 ? convert / decode : 0;
}
BENCHMARK(BM_Photo48Megapixels)->Iterations(BenchIterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TallBitmap(benchmark::State& state) {
    const TempDir dir;
    // The 58 bytes: file and information headers, one 32-bit pixel.
    std::string bmp = "BM";
    const auto put = [&bmp](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    for (const auto& [value, bytes] : std::vector<std::pair<uint32_t, int>>{
             {58, 4}, {0, 4}, {54, 4}, {40, 4}, {1, 4}, {33'000'000, 4}, {1, 2}, {32, 2}, {0, 4}, {4, 4},
             {2835, 4}, {2835, 4}, {0, 4}, {0, 4}, {0x00FF0000, 4}}) {
        put(value, bytes);
    }
    dir.write("tall.bmp", bmp);
    const QString path = QString::fromStdString(dir.file("tall.bmp").string());
    const std::vector<uint8_t> pixels(std::size_t{33'000'000} * 4, 0x80);
    double refuse = 0, convert = 0;
    bool ok = true;
    for (auto _ : state) {
        auto start = Clock::now();
        ok = LoadPicture(path).image.isNull() && ok;
        refuse += Seconds(start);
        start = Clock::now();
        ok = PictureToBin({1, 33'000'000, 4, 4, pixels}) && ok;
        const double converted = Seconds(start);
        convert += converted;
        state.SetIterationTime(converted);
    }
    if (!ok) state.SkipWithError("the bitmap was not refused, or its rows did not convert");
    state.counters["refuse_ms"] = benchmark::Counter(refuse * 1000, benchmark::Counter::kAvgIterations);
    state.counters["convert_ms"] = benchmark::Counter(convert * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TallBitmap)->Iterations(BenchIterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
