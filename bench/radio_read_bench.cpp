// A codeplug read of an empty radio through the real serial-port code against the radio emulator
// paced at 921600 baud. "ratio" is the read's time (from the starter to its return, adoption
// included) over the wire time of the bytes exchanged; "peak_rss_mib_above_start" is how far the
// process's peak resident memory rose above its level before the first read. The same read with
// the emulator unpaced gives "us_per_exchange": what one command and its reply cost beside the
// line (the program, the pseudo-terminal and the emulator together).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/comm_port.h"
#include "link/comm_session.h"
#include "link/transfer.h"
#include "link/transfer_progress.h"
#include "support/radio_emulator.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBitsPerByte = 10;  // 8 data bits, start and stop bit
constexpr double kBaud = 921600;

// The peak resident memory of the process so far, in MiB.
double PeakRssMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const double kRssAtStart = PeakRssMib();

// Answers every question cautiously and shows nothing.
class SilentUi : public UiHost {
  public:
    MsgAnswer ShowMessage(std::string_view, MsgButtons buttons, MsgIcon, std::string_view) override {
        if (buttons != MsgButtons::Ok) ++questions;
        return CautiousAnswer(buttons);
    }
    std::optional<std::string> AskInput(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void ProcessEvents() override {}
    void Notify(UiEvent) override {}
    void RefreshGrid(ListKind) override {}
    void ShowWindow(UiWindow) override {}
    std::optional<std::string> AskFileName(const FileDialogRequest&) override { return std::nullopt; }

    int questions = 0;
};

class NoWindow : public ProgressView {
  public:
    void SetCaption(std::string_view) override {}
    void SetLabel(std::string_view) override {}
    void SetBar(int32_t) override {}
    void SetPercentText(std::string_view) override {}
    void ShowModal(const std::function<void()>& firstTick) override { firstTick(); }
    void Unload() override {}
};

void ReadEmptyRadio(benchmark::State& state, bool paced) {
    ScopedConfigDirs dirs;
    SilentUi ui;
    SetUiHost(&ui);
    RadioEmulator radio;
    radio.PresetEmptyRadio();
    radio.SetLineSpeedPacing(paced);
    CommPort = radio.devicePath();
    NoWindow progress;

    double readSeconds = 0;
    double wireSeconds = 0;
    int64_t exchanges = 0;
    bool allRead = true;
    for (auto _ : state) {
        radio.ClearLog();
        const auto start = Clock::now();
        allRead = StartProgramRead(progress) && allRead;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

        int64_t bytes = 0;
        const auto log = radio.Log();
        for (const auto& frame : log) bytes += static_cast<int64_t>(frame.frame.size() + frame.reply.size());
        readSeconds += seconds;
        wireSeconds += static_cast<double>(bytes) * kBitsPerByte / kBaud;
        exchanges += static_cast<int64_t>(log.size());
        state.SetIterationTime(seconds);
        state.SetBytesProcessed(state.bytes_processed() + bytes);
    }
    SetUiHost(nullptr);

    if (!allRead || ui.questions != 0) state.SkipWithError("a read failed");
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(exchanges), benchmark::Counter::kAvgIterations);
    state.counters["wire_ms"] = benchmark::Counter(wireSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (paced) {
        state.counters["ratio"] = wireSeconds > 0 ? readSeconds / wireSeconds : 0;
    } else {
        state.counters["us_per_exchange"] = exchanges > 0 ? readSeconds * 1e6 / static_cast<double>(exchanges) : 0;
    }
    state.counters["peak_rss_mib_above_start"] = PeakRssMib() - kRssAtStart;
}

void BM_ReadEmptyRadioAtLineSpeed(benchmark::State& state) { ReadEmptyRadio(state, true); }
BENCHMARK(BM_ReadEmptyRadioAtLineSpeed)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadEmptyRadioUnpaced(benchmark::State& state) { ReadEmptyRadio(state, false); }
BENCHMARK(BM_ReadEmptyRadioUnpaced)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
