// Opening the optional settings page on a full codeplug (built, translated, loaded, shown, closed),
// beside a bare dialog of 114 combo boxes that hold the same items, built and shown the same way. The
// "ratio" counter is the page's time over the bare dialog's; the goal is at most 1.5.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_iterations.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/startup.h"
#include "core/ui_host.h"
#include "platform/paths.h"
#include "settings/option_row_engine.h"
#include "settings/ui/frm_opt.h"
#include "support/sample_codeplug.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void ShowAndClose(QDialog& dialog) {
    dialog.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    dialog.close();
}

// The baseline: the page's lists, in plain combo boxes of a plain dialog.
void ShowBareDialog(const std::vector<QStringList>& lists) {
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    int row = 0;
    for (const QStringList& items : lists) {
        auto* combo = new QComboBox(&dialog);
        combo->addItems(items);
        grid->addWidget(combo, row / 4, row % 4);
        ++row;
    }
    ShowAndClose(dialog);
}

void BM_OpenOptionalSettingsPage(benchmark::State& state) {
    TempDir userDir;
    SetUserConfigDirOverride(userDir.path());
    SilentUiHost host;
    SetUiHost(&host);
    RunStartup();
    for (const std::size_t byte : {OptionBlockData::kGps, OptionBlockData::kBluetooth, OptionBlockData::kVibration}) {
        OptionBlock.Bytes[byte] = 1;
    }
    FillCodeplug(CurrentCodeplug);

    const OptionRowsState rows = FillOptionRows(CurrentOptionRowContext(CurrentCodeplug));
    std::vector<QStringList> lists;
    for (const auto& items : rows.items) {
        QStringList texts;
        for (const ComboItem& item : items) texts << QString::fromStdString(item.text);
        lists.push_back(texts);
    }

    double pageSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            Frm_Opt dialog;
            ShowAndClose(dialog);
        }
        const double page = SecondsSince(start);
        start = Clock::now();
        ShowBareDialog(lists);
        const double bare = SecondsSince(start);
        pageSeconds += page;
        bareSeconds += bare;
        state.SetIterationTime(page);
    }
    state.counters["bare_dialog_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareSeconds > 0 ? pageSeconds / bareSeconds : 0;
    SetUiHost(nullptr);
    SetUserConfigDirOverride({});
}
BENCHMARK(BM_OpenOptionalSettingsPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(30));

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the benchmark runs without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
