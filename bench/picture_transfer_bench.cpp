// The power-on picture read through the real serial-port code against the radio emulator paced at
// 921600 baud: 2,560 block requests and their replies. "ratio" is the read's time (from the starter
// to its return, the picture taken over) over the wire time of the bytes exchanged; the goal is at
// most 1.1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bench_iterations.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/memory_map.h"
#include "support/radio_emulator.h"
#include "support/temp_dir.h"
#include "tools/boot_image.h"
#include "tools/picture_commands.h"
#include "tools/picture_transfer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBitsPerByte = 10;  // 8 data bits, start and stop bit
constexpr double kBaud = 921600;

// Confirms every transfer and counts the other questions.
class ConfirmingUi : public SilentUiHost {
  public:
    MsgAnswer ShowMessage(std::string_view, MsgButtons buttons, MsgIcon, std::string_view) override {
        if (buttons == MsgButtons::OkCancel) return MsgAnswer::Ok;
        if (buttons != MsgButtons::Ok) ++questions;
        return CautiousAnswer(buttons);
    }
    int questions = 0;
};

void BM_PictureReadAtLineSpeed(benchmark::State& state) {
    ScopedConfigDirs dirs;
    ConfirmingUi ui;
    SetUiHost(&ui);
    RadioEmulator radio;
    std::vector<uint8_t> picture(kPictureSize);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 13);
    radio.Poke(kPictureArea, picture);
    radio.SetLineSpeedPacing(true);
    CommPort = radio.devicePath();
    const PictureTransferInstallation hooks(PictureWindowHooks{});

    bool allDone = true;
    double seconds = 0;
    double wireSeconds = 0;
    for (auto _ : state) {
        radio.ClearLog();
        const auto start = Clock::now();
        allDone = ConfirmPictureRead() && RunPictureTransfer(kCommReadPicture) && allDone;
        const double taken = std::chrono::duration<double>(Clock::now() - start).count();
        int64_t bytes = 0;
        for (const auto& frame : radio.Log()) bytes += static_cast<int64_t>(frame.frame.size() + frame.reply.size());
        seconds += taken;
        wireSeconds += static_cast<double>(bytes) * kBitsPerByte / kBaud;
        state.SetIterationTime(taken);
        state.SetBytesProcessed(state.bytes_processed() + bytes);
    }
    SetUiHost(nullptr);
    const bool whole = std::equal(picture.begin(), picture.end(), BootImage.begin());
    if (!allDone || !whole || ui.questions != 0) state.SkipWithError("a read failed");
    state.counters["wire_ms"] = benchmark::Counter(wireSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = wireSeconds > 0 ? seconds / wireSeconds : 0;
}
BENCHMARK(BM_PictureReadAtLineSpeed)->Iterations(BenchIterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
