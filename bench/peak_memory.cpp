// Peak resident memory of a full codeplug read beside a bare QApplication: this program runs itself
// as a child for each side, and each child reports its own peak (VmHWM) through a pipe. The radio
// emulator, holding a full codeplug, runs in this parent process, so its memory is on neither side.
// (A child's wait4/getrusage peak would not do: a spawned child starts from its parent's pages, so
// its ru_maxrss is never below the parent's resident size at the spawn.) Goal: read <= bare + 16 MiB.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/comm_port.h"
#include "link/time_check.h"
#include "link/transfer.h"
#include "platform/heap_reuse.h"
#include "support/immediate_progress.h"
#include "support/radio_emulator.h"
#include "support/sample_codeplug.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

class KeepClock : public TimeCheckView {
  public:
    std::optional<bool> AskPcTime(std::string_view, bool) override { return false; }
};

// The descriptor a child writes its peak to.
constexpr int kPeakFd = 3;

// Writes this process's peak resident memory in KiB to kPeakFd.
void ReportOwnPeak() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return;
    char line[256];
    long peakKib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) peakKib = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    if (peakKib >= 0) dprintf(kPeakFd, "%ld\n", peakKib);
}

// The child's peak resident memory in MiB; nullopt when it failed.
std::optional<double> ChildPeakMib(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kPeakFd);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string report;
    char buffer[64];
    for (ssize_t got; spawned && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    if (!spawned) return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty()) {
        return std::nullopt;
    }
    return static_cast<double>(std::strtol(report.c_str(), nullptr, 10)) / 1024.0;
}

int Bare(int argc, char** argv) {
    QApplication app(argc, argv);
    ReportOwnPeak();
    return 0;
}

int Read(int argc, char** argv, const char* port) {
    QApplication app(argc, argv);
    ScopedConfigDirs dirs;
    CommPort = port;
    ImmediateProgress progress;
    const bool read = StartProgramRead(progress);
    ReportOwnPeak();
    return read ? 0 : 1;
}

// Puts a full codeplug into the emulated radio through a real write.
bool FillRadio(RadioEmulator& radio) {
    radio.PresetEmptyRadio();
    CommPort = radio.devicePath();
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    cp->RadioSet = RadioSetData{};
    cp->AprsInfo.AprsTxText = "APRS";
    for (std::size_t i = 0; i < kChannelCapacity; ++i) cp->ChannelList[i].Name = "CH" + std::to_string(i + 1);
    BandCode = 0;
    BandText = GetBandText(0);
    if (!SetBandLimits()) return false;
    CurrentCodeplug = *cp;
    SaveDataToFileBuf();
    ImmediateProgress progress;
    KeepClock clock;
    return StartProgramWrite(progress, clock);
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KeepFreedHeapForReuse();  // as the program's main, for both children
    if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0) return Bare(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--read") == 0) return Read(argc, argv, argv[2]);

    ScopedConfigDirs dirs;
    RadioEmulator radio;
    if (!FillRadio(radio)) {
        std::fprintf(stderr, "could not fill the emulated radio\n");
        return 1;
    }
    const auto bare = ChildPeakMib({argv[0], "--bare"});
    const auto read = ChildPeakMib({argv[0], "--read", radio.devicePath()});
    if (!bare || !read) {
        std::fprintf(stderr, "a child failed\n");
        return 1;
    }
    std::printf("bare QApplication peak: %.1f MiB\nfull read peak:         %.1f MiB\nabove bare:             %.1f MiB (goal <= 16)\n",
                *bare, *read, *read - *bare);
    return 0;
}
