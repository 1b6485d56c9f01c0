// Peak resident memory of a full codeplug read beside a bare QApplication, each measured from the
// outside: this program runs itself as a child for each side and reads the child's peak with
// getrusage-style accounting (wait4). The radio emulator, holding a full codeplug, runs in this
// parent process, so its memory is on neither side. Goal: read <= bare + 16 MiB.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>

#include <cstdio>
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

// The child's peak resident memory in MiB; nullopt when it failed.
std::optional<double> ChildPeakMib(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int Bare(int argc, char** argv) {
    QApplication app(argc, argv);
    return 0;
}

int Read(int argc, char** argv, const char* port) {
    QApplication app(argc, argv);
    ScopedConfigDirs dirs;
    CommPort = port;
    ImmediateProgress progress;
    return StartProgramRead(progress) ? 0 : 1;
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
