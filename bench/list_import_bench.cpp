// Import of a list set beside the export that wrote it, in one run: the "ratio" counter of the full
// set is the import's time over the export's. The scaling runs import sets filled to 10, 50 and 100 %
// of every list's capacity; their "us_per_record" counters stay flat when the import is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "full_codeplug.h"
#include "list_io/list_import_run.h"
#include "list_io/list_set_export.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

void ImportAgainstExport(benchmark::State& state, int percent) {
    auto source = MakeFullCodeplug();
    KeepFirstPercent(*source, percent);
    AllowSameName = 0;  // names are checked for repeats: the import's costliest path
    OptionBlock.Bytes.fill(1);
    const fs::path index = BenchFolder("vr70m_import_bench") / "set.LST";
    auto target = std::make_unique<Codeplug>();
    const double records = CountListSetRecords(*source);
    // The completion message is the window's to show; written to stderr it would be timed as well.
    SilentUiHost ui;
    SetUiHost(&ui);

    double exportSeconds = 0;
    double importSeconds = 0;
    bool imported = true;
    for (auto _ : state) {
        const auto exportStart = Clock::now();
        BuildListSetTable();
        benchmark::DoNotOptimize(ExportListSet(*source, index).ok());
        const auto importStart = Clock::now();
        // A failed import (no language files beside the program, say) is quick and would pass for fast.
        imported = RunListSetImport(index, {}, *target) && imported;
        const auto importEnd = Clock::now();

        exportSeconds += Seconds(exportStart, importStart);
        importSeconds += Seconds(importStart, importEnd);
        state.SetIterationTime(Seconds(importStart, importEnd));
    }
    fs::remove_all(index.parent_path());
    SetUiHost(nullptr);
    if (!imported) state.SkipWithError("an import failed");
    OptionBlock = {};
    state.counters["export_ms"] = benchmark::Counter(exportSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = exportSeconds > 0 ? importSeconds / exportSeconds : 0;
    state.counters["us_per_record"] =
        benchmark::Counter(records > 0 ? importSeconds * 1e6 / records : 0, benchmark::Counter::kAvgIterations);
}

void BM_ImportFullListSet(benchmark::State& state) { ImportAgainstExport(state, 100); }
BENCHMARK(BM_ImportFullListSet)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportScaling(benchmark::State& state) { ImportAgainstExport(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_ImportScaling)->Arg(10)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
