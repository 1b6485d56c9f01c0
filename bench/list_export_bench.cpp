// Export of a full codeplug as a list set (16 list files and the ".LST" index), beside writing the same
// bytes into the same number of files with nothing but open, write, close and rename. The "ratio"
// counter is the export's time over the plain write's time. Both sides write to a memory file system
// where there is one, and the export's flush to disk is turned off, so the disk is in neither.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_records.h"
#include "core/program_state.h"
#include "full_codeplug.h"
#include "list_io/export/list_set_export.h"
#include "list_io/shared/byte_sink.h"
#include "platform/streaming_file_writer.h"
#include "raw_write.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ExportFullCodeplugAsListSet(benchmark::State& state) {
    const auto cp = MakeFullCodeplug();
    AllowSameName = 1;  // the widest files: every optional column
    OptionBlock.Bytes.fill(1);
    const fs::path folder = BenchFolder("vr70m_list_bench");
    const fs::path rawFolder = BenchFolder("vr70m_list_bench_raw");
    const fs::path index = folder / "set.LST";
    SetFlushToDisk(false);

    // The bytes of one export, file by file, for the plain write.
    BuildListSetTable();
    ExportListSet(*cp, index);
    std::vector<std::string> files;
    int64_t totalBytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(ReadAll(entry.path()));
        totalBytes += static_cast<int64_t>(files.back().size());
    }

    double exportSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        const auto exportStart = Clock::now();
        BuildListSetTable();
        const ListExportReport report = ExportListSet(*cp, index);
        benchmark::DoNotOptimize(report.ok());
        const auto exportEnd = Clock::now();

        for (std::size_t i = 0; i < files.size(); ++i) {
            benchmark::DoNotOptimize(WriteFileRaw(rawFolder / ("f" + std::to_string(i)), files[i]));
        }
        const auto rawEnd = Clock::now();

        const double exportTime = std::chrono::duration<double>(exportEnd - exportStart).count();
        exportSeconds += exportTime;
        rawSeconds += std::chrono::duration<double>(rawEnd - exportEnd).count();
        state.SetIterationTime(exportTime);
        state.SetBytesProcessed(state.bytes_processed() + totalBytes);
    }
    fs::remove_all(folder);
    fs::remove_all(rawFolder);
    AllowSameName = 0;
    SetFlushToDisk(true);
    OptionBlock = {};
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["raw_io_ms"] = benchmark::Counter(rawSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawSeconds > 0 ? exportSeconds / rawSeconds : 0;
}
BENCHMARK(BM_ExportFullCodeplugAsListSet)->UseManualTime()->Unit(benchmark::kMillisecond);

// Takes the bytes and drops them: what building the files' text costs with no file system at all.
class NullSink : public ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        benchmark::DoNotOptimize(bytes.data());
        return true;
    }
    bool Finish() override { return true; }
};

void BM_BuildListSetText(benchmark::State& state) {
    const auto cp = MakeFullCodeplug();
    AllowSameName = 1;
    OptionBlock.Bytes.fill(1);
    const SinkOpener open = [](const fs::path&) { return std::make_unique<NullSink>(); };
    for (auto _ : state) {
        BuildListSetTable();
        benchmark::DoNotOptimize(ExportListSet(*cp, "set.LST", open).ok());
    }
    AllowSameName = 0;
    OptionBlock = {};
}
BENCHMARK(BM_BuildListSetText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
