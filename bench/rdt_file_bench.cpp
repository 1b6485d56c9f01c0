// Save plus load of a full codeplug through the file codec, beside a plain write (open, write, close,
// rename) plus read of the same bytes. The "ratio" counter is the codec's time over the plain I/O
// time. Both sides write to a memory file system where there is one, and the save's flush to disk is
// turned off, so the disk is in neither. The load is the program's own: the file read over the
// snapshot into a new codeplug, which replaces one that is freed. The heap is set as the program sets
// it at start-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "platform/file_io.h"
#include "platform/heap_reuse.h"
#include "platform/streaming_file_writer.h"
#include "full_codeplug.h"
#include "raw_write.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_SaveAndLoadFullCodeplug(benchmark::State& state) {
    const auto cp = MakeFullCodeplug();
    const auto folder = BenchFolder("vr70m_rdt_bench");
    const auto path = folder / "bench.rdt";
    SetFlushToDisk(false);
    double codecSeconds = 0;
    double rawSeconds = 0;

    for (auto _ : state) {
        const auto codecStart = Clock::now();
        const auto bytes = BuildRdtFile(*cp, "GBK", false);
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        WriteFileAtomically(path, text);
        const auto read = ReadWholeFileUnfilled(path, MaxRdtFileSize());
        {
            const auto load = ReadRdtOverSnapshot(
                std::span(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size()), *cp, true, false);
            benchmark::DoNotOptimize(load.result.status);
        }  // a load frees the codeplug it replaces
        const auto codecEnd = Clock::now();

        WriteFileRaw(path, text);
        benchmark::DoNotOptimize(ReadFileBytes(path));
        const auto rawEnd = Clock::now();

        const double codec = std::chrono::duration<double>(codecEnd - codecStart).count();
        codecSeconds += codec;
        rawSeconds += std::chrono::duration<double>(rawEnd - codecEnd).count();
        state.SetIterationTime(codec);
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes->size()));
    }
    std::filesystem::remove_all(folder);
    SetFlushToDisk(true);
    state.counters["raw_io_ms"] = benchmark::Counter(rawSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawSeconds > 0 ? codecSeconds / rawSeconds : 0;
}
BENCHMARK(BM_SaveAndLoadFullCodeplug)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The program's start-up heap setting, made as the program's main makes it.
int main(int argc, char** argv) {
    KeepFreedHeapForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
