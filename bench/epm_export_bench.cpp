// The production data file (about 430 MB, one line per image byte) written to a temporary file,
// beside writing the same bytes raw to a file in one go (the same temporary file, flush and rename).
// "ratio" is the export's time over the raw write's; the goal is at most 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench_iterations.h"
#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/ui_host.h"
#include "link/memory_image.h"
#include "platform/streaming_file_writer.h"
#include "support/sample_codeplug.h"
#include "support/temp_dir.h"
#include "tools/epm_export.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the whole file in memory: the baseline's bytes.
class StringSink : public ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        bytes_.append(bytes);
        return true;
    }
    bool Finish() override { return true; }
    std::string bytes_;
};

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_EpmExportBesideRawWrite(benchmark::State& state) {
    ScopedConfigDirs dirs;
    SilentUiHost ui;
    SetUiHost(&ui);
    TempDir dir;
    // The sample codeplug with every list full, made fit for the radio's builders.
    FillCodeplug(CurrentCodeplug);
    CurrentCodeplug.RadioSet = RadioSetData{};
    CurrentCodeplug.AprsInfo.AprsTxText = "APRS";
    for (std::size_t i = 0; i < kChannelCapacity; ++i)
        CurrentCodeplug.ChannelList[i].Name = "CH" + std::to_string(i + 1);
    ResetEpmCategories();
    bool ok = true;
    double exportSeconds = 0;
    double rawSeconds = 0;
    {
        const EpmSession session;
        StringSink memory;
        ok = ExportEpmFile(dir.file("first.EPM")) && WriteEpm(memory);
        for (auto _ : state) {
            auto start = Clock::now();
            ok = WriteEpmFile(dir.file("out.EPM")) && ok;
            const double taken = Seconds(start);
            exportSeconds += taken;
            state.SetIterationTime(taken);

            start = Clock::now();
            StreamingFileWriter raw(dir.file("raw.EPM"));
            ok = raw.Write(memory.bytes_) && raw.Commit() && ok;
            rawSeconds += Seconds(start);
            state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(memory.bytes_.size()));
        }
    }
    SetUiHost(nullptr);
    if (!ok) state.SkipWithError("a write failed");
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawSeconds > 0 ? exportSeconds / rawSeconds : 0;
}
BENCHMARK(BM_EpmExportBesideRawWrite)->Iterations(BenchIterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
