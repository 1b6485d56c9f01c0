// Start-up of the program to its main window shown (main_window_startup_child, linked as the program
// is), beside a bare QMainWindow shown by a program linked with nothing of ours (bare_main_window), each
// in a fresh process as the user starts it: the application, the start-up procedure, the window built,
// translated, filled and shown. The "ratio" counter is the program's time over the bare window's; the
// goal is at most 1.5. A second benchmark times our own part inside one warm process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_iterations.h"
#include "core/config_files.h"
#include "core/startup.h"
#include "core/ui_host.h"
#include "main_window/frm_main.h"
#include "main_window/qt_ui_host.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kIdleChildFlag = "--exit-at-main";
std::string childPath;
std::string barePath;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void ShowAndWait(QWidget& window) {
    window.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

// Seconds from starting the program until it has exited; negative when it failed.
double TimeProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return SecondsSince(start);
}

void BM_ProgramStartToMainWindowShown(benchmark::State& state) {
    // The per-user files of the children go to a folder of their own, of a user who has answered the
    // first run's questions already; the language files are the ones beside the program.
    TempDir userDir;
    setenv("XDG_CONFIG_HOME", userDir.path().c_str(), 1);
    WriteMySetupValue(kIsFirstRunKey, "0");
    double programSeconds = 0;
    double bareSeconds = 0;
    double idleSeconds = 0;
    for (auto _ : state) {
        const double program = TimeProgram({childPath});
        const double bare = TimeProgram({barePath});
        const double idle = TimeProgram({childPath, kIdleChildFlag});
        if (program < 0 || bare < 0 || idle < 0) {
            state.SkipWithError("a child process failed");
            break;
        }
        programSeconds += program;
        bareSeconds += bare;
        idleSeconds += idle;
        state.SetIterationTime(program);
    }
    state.counters["bare_window_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    // Loading the program and constructing its globals, before main() runs: part of the program's time.
    state.counters["to_main_ms"] = benchmark::Counter(idleSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareSeconds > 0 ? programSeconds / bareSeconds : 0;
}
BENCHMARK(BM_ProgramStartToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

// Our own part alone: start-up, window built and shown, in a process whose Qt is already warm.
void BM_WarmStartupToMainWindowShown(benchmark::State& state) {
    TempDir userDir;
    SetUserConfigDirOverride(userDir.path());
    QtUiHost host;
    SetUiHost(&host);
    for (auto _ : state) {
        const auto start = Clock::now();
        RunStartup();
        frmMain window;
        ShowAndWait(window);
        state.SetIterationTime(SecondsSince(start));
    }
    SetUiHost(nullptr);
    SetUserConfigDirOverride({});
}
BENCHMARK(BM_WarmStartupToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the benchmark runs without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    childPath = (ProgramDir() / "main_window_startup_child").string();
    barePath = (ProgramDir() / "bare_main_window").string();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
