// Codeplug transfers through the real serial-port code against the radio emulator paced at 921600
// baud: a read of an empty radio, and a read and a write of a full codeplug (every list at
// capacity). "ratio" is the transfer's time (from the starter to its return, image build or
// adoption included) over the wire time of the bytes exchanged; "peak_rss_mib_above_start" is how
// far the process's peak resident memory rose above its level before the first transfer. The same
// transfers with the emulator unpaced give "us_per_exchange": what one command and its reply cost
// beside the line (the program, the pseudo-terminal and the emulator together). In the paced runs a
// minimal client replays each transfer's frames right after it; "client_ratio" is the program's time
// over the client's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bench_iterations.h"
#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/comm_port.h"
#include "link/comm_session.h"
#include "link/time_check.h"
#include "link/transfer.h"
#include "minimal_client.h"
#include "support/immediate_progress.h"
#include "support/radio_emulator.h"
#include "support/sample_codeplug.h"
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
class SilentUi : public SilentUiHost {
  public:
    MsgAnswer ShowMessage(std::string_view, MsgButtons buttons, MsgIcon, std::string_view) override {
        if (buttons != MsgButtons::Ok) ++questions;
        return CautiousAnswer(buttons);
    }

    int questions = 0;
};

class KeepClock : public TimeCheckView {
  public:
    std::optional<bool> AskPcTime(std::string_view, bool) override { return false; }
};

enum class Transfer { ReadEmpty, ReadFull, WriteFull };

// The sample codeplug with every list full, made fit for the radio: its settings the radio's
// defaults, channel names within the radio's 8 bytes.
std::unique_ptr<Codeplug> FullCodeplug() {
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    cp->RadioSet = RadioSetData{};
    cp->AprsInfo.AprsTxText = "APRS";
    for (std::size_t i = 0; i < kChannelCapacity; ++i) cp->ChannelList[i].Name = "CH" + std::to_string(i + 1);
    return cp;
}

void RunTransfer(benchmark::State& state, Transfer transfer, bool paced) {
    ScopedConfigDirs dirs;
    SilentUi ui;
    SetUiHost(&ui);
    RadioEmulator radio;
    radio.PresetEmptyRadio();
    CommPort = radio.devicePath();
    ImmediateProgress progress;
    KeepClock clock;
    bool allDone = true;
    const auto full = FullCodeplug();
    if (transfer != Transfer::ReadEmpty) {
        BandCode = 0;
        BandText = GetBandText(0);
        allDone = SetBandLimits();
        CurrentCodeplug = *full;
        SaveDataToFileBuf();
        // The radio holds the full codeplug before the first read.
        if (transfer == Transfer::ReadFull) allDone = StartProgramWrite(progress, clock) && allDone;
    }
    radio.SetLineSpeedPacing(paced);

    double seconds = 0;
    double clientSeconds = 0;
    bool replayed = true;
    double wireSeconds = 0;
    int64_t exchanges = 0;
    for (auto _ : state) {
        if (transfer == Transfer::WriteFull) {
            state.PauseTiming();
            CurrentCodeplug = *full;
            state.ResumeTiming();
        }
        radio.ClearLog();
        const auto start = Clock::now();
        const bool done =
            transfer == Transfer::WriteFull ? StartProgramWrite(progress, clock) : StartProgramRead(progress);
        const double taken = std::chrono::duration<double>(Clock::now() - start).count();
        allDone = done && allDone;

        int64_t bytes = 0;
        const auto log = radio.Log();
        for (const auto& frame : log) bytes += static_cast<int64_t>(frame.frame.size() + frame.reply.size());
        if (paced) {
            state.PauseTiming();
            const auto client = ReplayFrames(radio.devicePath(), log);
            replayed = client.has_value() && replayed;
            clientSeconds += client.value_or(0);
            state.ResumeTiming();
        }
        seconds += taken;
        wireSeconds += static_cast<double>(bytes) * kBitsPerByte / kBaud;
        exchanges += static_cast<int64_t>(log.size());
        state.SetIterationTime(taken);
        state.SetBytesProcessed(state.bytes_processed() + bytes);
    }
    SetUiHost(nullptr);

    if (!allDone || ui.questions != 0) state.SkipWithError("a transfer failed");
    if (!replayed) state.SkipWithError("the minimal client's replay failed");
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(exchanges), benchmark::Counter::kAvgIterations);
    state.counters["wire_ms"] = benchmark::Counter(wireSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (paced) {
        state.counters["ratio"] = wireSeconds > 0 ? seconds / wireSeconds : 0;
        state.counters["client_ratio"] = clientSeconds > 0 ? seconds / clientSeconds : 0;
    } else {
        state.counters["us_per_exchange"] = exchanges > 0 ? seconds * 1e6 / static_cast<double>(exchanges) : 0;
    }
    state.counters["peak_rss_mib_above_start"] = PeakRssMib() - kRssAtStart;
}

void BM_ReadEmptyRadioAtLineSpeed(benchmark::State& state) { RunTransfer(state, Transfer::ReadEmpty, true); }
BENCHMARK(BM_ReadEmptyRadioAtLineSpeed)->Iterations(BenchIterations(5))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadEmptyRadioUnpaced(benchmark::State& state) { RunTransfer(state, Transfer::ReadEmpty, false); }
BENCHMARK(BM_ReadEmptyRadioUnpaced)->Iterations(BenchIterations(5))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadFullCodeplugAtLineSpeed(benchmark::State& state) { RunTransfer(state, Transfer::ReadFull, true); }
BENCHMARK(BM_ReadFullCodeplugAtLineSpeed)->Iterations(BenchIterations(2))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WriteFullCodeplugAtLineSpeed(benchmark::State& state) { RunTransfer(state, Transfer::WriteFull, true); }
BENCHMARK(BM_WriteFullCodeplugAtLineSpeed)->Iterations(BenchIterations(2))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadFullCodeplugUnpaced(benchmark::State& state) { RunTransfer(state, Transfer::ReadFull, false); }
BENCHMARK(BM_ReadFullCodeplugUnpaced)->Iterations(BenchIterations(2))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WriteFullCodeplugUnpaced(benchmark::State& state) { RunTransfer(state, Transfer::WriteFull, false); }
BENCHMARK(BM_WriteFullCodeplugUnpaced)->Iterations(BenchIterations(2))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
