// Import of a list set beside the export that wrote it, in one run: the "ratio" counter of the full
// set is the import's time over the export's ("cpu_ratio" the same of the thread's CPU time). The scaling runs import sets filled to 10, 50 and 100 %
// of every list's capacity; their "us_per_record" counters stay flat when the import is linear. Each
// scaling run past the first also imports the set of the point below it, iteration by iteration, and
// its "us_per_added_record" counter is the time of each record the larger set adds: what is left
// once the cost that every import pays, however few its records, is taken out. The full set is also
// imported into the codeplug File > New makes, afresh at each iteration: there no line is a record of
// before, and every cell is stored.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/data_reset.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "full_codeplug.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "platform/streaming_file_writer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The CPU time this thread has run, in seconds: on a loaded machine it counts neither side's waits
// for a core, which the wall clock does.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A list set written once, with the codeplug an import of it goes into.
struct LowerSet {
    fs::path index;
    double records = 0;
    std::unique_ptr<Codeplug> target = std::make_unique<Codeplug>();
};

LowerSet ExportLowerSet(int percent, const fs::path& folder) {
    auto source = MakeFullCodeplug();
    KeepFirstPercent(*source, percent);
    LowerSet lower;
    fs::create_directories(folder);
    lower.index = folder / "set.LST";
    lower.records = CountListSetRecords(*source);
    BuildListSetTable();
    ExportListSet(*source, lower.index);
    return lower;
}

// What each timed import goes into.
enum class Target {
    Previous,    // the codeplug of the import before: from the second iteration on, every record is one of before
    NewCodeplug  // the codeplug File > New makes, copied in before each import
};

// `lowerPercent` > 0: the set of that point is imported too, after each timed import, into a codeplug
// of its own (the timed import's starting point stays what it was).
void ImportAgainstExport(benchmark::State& state, int percent, int lowerPercent = 0, Target into = Target::Previous) {
    AllowSameName = 0;  // names are checked for repeats: the import's costliest path
    OptionBlock.Bytes.fill(1);
    const fs::path folder = BenchFolder("vr70m_import_bench");
    SetFlushToDisk(false);  // as in the export's own benchmark: the export it is held against is the same
    std::optional<LowerSet> lower;
    if (lowerPercent > 0) lower = ExportLowerSet(lowerPercent, folder / "lower");
    auto source = MakeFullCodeplug();
    KeepFirstPercent(*source, percent);
    const fs::path index = folder / "set.LST";
    auto target = std::make_unique<Codeplug>();
    std::unique_ptr<Codeplug> fresh;
    if (into == Target::NewCodeplug) {
        InitAllData();
        fresh = std::make_unique<Codeplug>(CurrentCodeplug);
    }
    const double records = CountListSetRecords(*source);
    // The completion message is the window's to show; written to stderr it would be timed as well.
    SilentUiHost ui;
    SetUiHost(&ui);

    double exportSeconds = 0;
    double importSeconds = 0;
    double exportCpu = 0;
    double importCpu = 0;
    double lowerSeconds = 0;
    bool imported = true;
    for (auto _ : state) {
        const double exportCpuStart = ThreadCpuSeconds();
        const auto exportStart = Clock::now();
        BuildListSetTable();
        benchmark::DoNotOptimize(ExportListSet(*source, index).ok());
        const auto exportEnd = Clock::now();
        exportCpu += ThreadCpuSeconds() - exportCpuStart;
        if (fresh) *target = *fresh;  // timed on neither side
        const double importCpuStart = ThreadCpuSeconds();
        const auto importStart = Clock::now();
        // A failed import (no language files beside the program, say) is quick and would pass for fast.
        imported = RunListSetImport(index, {}, *target) && imported;
        const auto importEnd = Clock::now();
        importCpu += ThreadCpuSeconds() - importCpuStart;
        if (lower) {
            imported = RunListSetImport(lower->index, {}, *lower->target) && imported;
            lowerSeconds += Seconds(importEnd, Clock::now());
        }

        exportSeconds += Seconds(exportStart, exportEnd);
        importSeconds += Seconds(importStart, importEnd);
        state.SetIterationTime(Seconds(importStart, importEnd));
    }
    fs::remove_all(folder);
    SetFlushToDisk(true);
    SetUiHost(nullptr);
    if (!imported) state.SkipWithError("an import failed");
    OptionBlock = {};
    state.counters["export_ms"] = benchmark::Counter(exportSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = exportSeconds > 0 ? importSeconds / exportSeconds : 0;
    state.counters["cpu_ratio"] = exportCpu > 0 ? importCpu / exportCpu : 0;
    state.counters["us_per_record"] =
        benchmark::Counter(records > 0 ? importSeconds * 1e6 / records : 0, benchmark::Counter::kAvgIterations);
    if (lower && records > lower->records) {
        state.counters["us_per_added_record"] = benchmark::Counter(
            (importSeconds - lowerSeconds) * 1e6 / (records - lower->records), benchmark::Counter::kAvgIterations);
    }
}

void BM_ImportFullListSet(benchmark::State& state) { ImportAgainstExport(state, 100); }
BENCHMARK(BM_ImportFullListSet)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportFullListSetIntoNewCodeplug(benchmark::State& state) {
    ImportAgainstExport(state, 100, 0, Target::NewCodeplug);
}
BENCHMARK(BM_ImportFullListSetIntoNewCodeplug)->UseManualTime()->Unit(benchmark::kMillisecond);

// The scaling points, each run with the point below it (0: none).
constexpr std::array<std::array<int, 2>, 3> kScalingPoints{{{10, 0}, {50, 10}, {100, 50}}};

void BM_ImportScaling(benchmark::State& state) {
    const auto percent = static_cast<int>(state.range(0));
    int lowerPercent = 0;
    for (const auto& [point, below] : kScalingPoints) {
        if (point == percent) lowerPercent = below;
    }
    ImportAgainstExport(state, percent, lowerPercent);
}
BENCHMARK(BM_ImportScaling)
    ->Arg(kScalingPoints[0][0])
    ->Arg(kScalingPoints[1][0])
    ->Arg(kScalingPoints[2][0])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
