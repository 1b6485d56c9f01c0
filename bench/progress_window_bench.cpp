// Opening a full ".rdt" into the main window, and importing a full list set into it, each with the file
// progress window shown beside the same with that window off, in one warm process: the progress must
// cost next to nothing. Each iteration runs both, in alternating order; an untimed run of each comes
// first, as the first builds the windows and fills the caches. The "ratio" counter is the median time
// with the window over the median without it (the goal is at most 1.5); medians, so that a moment of a
// busy machine does not decide it. An open or import ends with the window events it left drawn.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/file_progress.h"
#include "codeplug_file/rdt_writer.h"
#include "codeplug_file/ui/frm_show_progress.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/ui_host.h"
#include "full_codeplug.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "main_window/frm_main.h"
#include "main_window/qt_ui_host.h"
#include "platform/file_io.h"
#include "platform/heap_reuse.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// The running program's host, except that the open dialog names the benchmark's file and messages are
// only kept (the benchmark checks them).
class BenchHost final : public UiHost {
  public:
    std::filesystem::path file;
    std::vector<std::string> messages;

    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view) override {
        messages.emplace_back(text);
        return CautiousAnswer(buttons);
    }
    std::optional<std::string> AskInput(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void ProcessEvents() override { program_.ProcessEvents(); }
    void Notify(UiEvent event) override { program_.Notify(event); }
    void RefreshGrid(ListKind kind) override { program_.RefreshGrid(kind); }
    void RefreshGridRow(ListKind kind, int32_t row) override { program_.RefreshGridRow(kind, row); }
    void ShowWindow(UiWindow) override {}
    std::optional<std::string> AskFileName(const FileDialogRequest&) override { return file.string(); }
    void ShowReport(std::string_view summary, std::span<const std::string>, MsgIcon) override {
        messages.emplace_back(summary);
    }

  private:
    QtUiHost program_;
};

// Counts the times a window was shown.
class ShowCounter : public QObject {
  public:
    int shown = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

// The program after start-up, its main window shown, per-user files in a folder of their own.
class Program {
  public:
    Program() {
        SetUserConfigDirOverride(userDir_.path());
        SetUiHost(&host);
        RunStartup();
        // Nothing to save: an open asks no question first.
        SaveDataToFileBuf();
        window_ = std::make_unique<frmMain>();
        window_->show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(window_.get()));
        QCoreApplication::processEvents();
        progress_ = window_->findChild<Frm_ShowProgress*>();
        if (progress_) progress_->installEventFilter(&shows);
    }
    ~Program() {
        SetFileProgressView(progress_);
        window_.reset();
        SetUiHost(nullptr);
        SetUserConfigDirOverride({});
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool hasProgressWindow() const { return progress_ != nullptr; }
    void ProgressWindowOn(bool on) { SetFileProgressView(on ? progress_ : nullptr); }
    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }

    BenchHost host;
    ShowCounter shows;

  private:
    TempDir userDir_;
    std::unique_ptr<frmMain> window_;
    Frm_ShowProgress* progress_ = nullptr;
};

// Seconds of one run of the work, the window events it left included.
double TimedRun(Program& program, bool progressWindow, const std::function<bool()>& work, bool& ok) {
    program.ProgressWindowOn(progressWindow);
    const auto start = Clock::now();
    ok = work() && ok;
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A function for each side, so that an instruction count (valgrind --tool=callgrind) names each.
[[gnu::noinline]] double WithProgressWindow(Program& program, const std::function<bool()>& work, bool& ok) {
    return TimedRun(program, true, work, ok);
}

[[gnu::noinline]] double WithoutProgressWindow(Program& program, const std::function<bool()>& work, bool& ok) {
    return TimedRun(program, false, work, ok);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the work with and without the progress window, iteration by iteration, and sets the counters.
void CompareWithAndWithout(benchmark::State& state, Program& program, const std::function<bool()>& work) {
    if (!program.hasProgressWindow()) {
        state.SkipWithError("the main window has no file progress window");
        return;
    }
    bool ok = true;
    WithProgressWindow(program, work, ok);  // the first of each is not counted
    WithoutProgressWindow(program, work, ok);
    const int shownBefore = program.shows.shown;
    std::vector<double> shown;
    std::vector<double> off;
    bool shownFirst = true;
    for (auto _ : state) {
        if (shownFirst) shown.push_back(WithProgressWindow(program, work, ok));
        off.push_back(WithoutProgressWindow(program, work, ok));
        if (!shownFirst) shown.push_back(WithProgressWindow(program, work, ok));
        state.SetIterationTime(shown.back());
        shownFirst = !shownFirst;
    }
    if (!ok) state.SkipWithError("an open or import failed");
    // Each run with the window shows it once: a run that never showed it measured nothing.
    if (program.shows.shown - shownBefore != static_cast<int>(shown.size())) {
        state.SkipWithError("the progress window was not shown once per run");
    }
    const double shownMedian = Median(shown);
    const double offMedian = Median(off);
    state.counters["shown_ms"] = shownMedian * 1000;
    state.counters["off_ms"] = offMedian * 1000;
    state.counters["ratio"] = offMedian > 0 ? shownMedian / offMedian : 0;
}

void BM_OpenFullRdtIntoMainWindow(benchmark::State& state) {
    const auto folder = BenchFolder("vr70m_progress_bench");
    Program program;
    program.host.file = folder / "full.rdt";
    const auto bytes = BuildRdtFile(*MakeFullCodeplug(), "GBK", false);
    QAction* open = program.Action("mnuFileOpen");
    if (!bytes || open == nullptr ||
        !WriteFileAtomically(program.host.file,
                             std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
        state.SkipWithError("the full file could not be written, or the main window has no open command");
        std::filesystem::remove_all(folder);
        return;
    }
    CompareWithAndWithout(state, program, [&] {
        program.host.messages.clear();
        open->trigger();
        return program.host.messages == std::vector<std::string>{"Load File OK"};
    });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenFullRdtIntoMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportFullListSetIntoMainWindow(benchmark::State& state) {
    const auto folder = BenchFolder("vr70m_progress_bench");
    Program program;
    // As the list import's own benchmark: every list kind present, names checked for repeats.
    AllowSameName = 0;
    OptionBlock.Bytes.fill(1);
    const auto index = folder / "set.LST";
    BuildListSetTable();
    if (ExportListSet(*MakeFullCodeplug(), index).ok()) {
        CompareWithAndWithout(state, program, [&] { return RunListSetImport(index, {}); });
    } else {
        state.SkipWithError("the full list set could not be written");
    }
    OptionBlock = {};
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportFullListSetIntoMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // As the program's main: a reloaded codeplug reuses the room of the one it replaces.
    KeepFreedHeapForReuse();
    // Offscreen unless the caller chose a platform, so the benchmark runs without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
