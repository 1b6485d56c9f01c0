// The radio-emulator program the README offers for trying transfers by hand: started on a codeplug
// file, it prints its device path, a read from that path brings the file's codeplug and band, and
// it ends when told to stop.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_writer.h"
#include "link/transfer_fixture.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

// The program run with its output (and, when asked, its error output) on a pipe; stopped by SIGTERM
// at the end.
class EmulatorProcess {
  public:
    explicit EmulatorProcess(const std::vector<std::string>& args, bool withErrors = false) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        if (withErrors) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv;
        std::vector<std::string> all{VR70M_RADIO_EMULATOR};
        all.insert(all.end(), args.begin(), args.end());
        for (auto& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
    }
    ~EmulatorProcess() {
        Stop();
        if (out_ != nullptr) std::fclose(out_);
    }
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    // The first line the program printed, without its line end; "" when it ended first.
    std::string FirstLine() {
        char line[512] = {};
        if (out_ == nullptr || std::fgets(line, sizeof line, out_) == nullptr) return {};
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    // The exit status after SIGTERM; -1 when it did not end normally.
    int Stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    std::FILE* out_ = nullptr;
};

using RadioEmulatorProgramTest = TransferFixture;

TEST_F(RadioEmulatorProgramTest, ServesTheCodeplugOfAFileUntilStopped) {
    auto cp = std::make_unique<Codeplug>();
    cp->RadioSet.BandCode = 32;
    cp->ChannelList[2].Valid = 1;
    cp->ChannelList[2].ID = 3;
    cp->ChannelList[2].RX_Fre = 145.5;
    cp->ChannelList[2].Name = "Hello";
    StampSettingsHeader(cp->RadioSet);
    cp->RadioSet.BandCode = 32;
    const auto bytes = BuildRdtFile(*cp, kRdtTagGbk, false);
    ASSERT_TRUE(bytes.has_value());
    TempDir dir;
    dir.write("radio.rdt", std::string(bytes->begin(), bytes->end()));

    EmulatorProcess radio({dir.file("radio.rdt").string()});
    CommPort = radio.FirstLine();
    ASSERT_TRUE(CommPort.starts_with("/dev/")) << CommPort;
    RecordingProgress progress;
    EXPECT_TRUE(StartProgramRead(progress));
    EXPECT_EQ(BandCode, 32);
    EXPECT_EQ(CurrentCodeplug.ChannelList[2].Valid, 1);
    EXPECT_EQ(CurrentCodeplug.ChannelList[2].Name.text(), "Hello");
    EXPECT_DOUBLE_EQ(CurrentCodeplug.ChannelList[2].RX_Fre, 145.5);
    EXPECT_EQ(radio.Stop(), 0);
}

TEST_F(RadioEmulatorProgramTest, RefusesWhatIsNoCodeplugFile) {
    TempDir dir;
    dir.write("notes.rdt", "not a codeplug");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{dir.file("notes.rdt").string()}, std::vector<std::string>{"--band", "999"}}) {
        EmulatorProcess radio(args);
        EXPECT_EQ(radio.FirstLine(), "") << args.front();
    }
}

// A codeplug the program could not write is refused with the reason the program itself would give.
TEST_F(RadioEmulatorProgramTest, NamesWhyItRefusesACodeplugFile) {
    auto cp = std::make_unique<Codeplug>();
    StampSettingsHeader(cp->RadioSet);
    cp->RadioSet.BandCode = 32;
    cp->AprsInfo.AprsTxText = "APRS 中文";
    const auto bytes = BuildRdtFile(*cp, kRdtTagGbk, false);
    ASSERT_TRUE(bytes.has_value());
    TempDir dir;
    dir.write("chinese.rdt", std::string(bytes->begin(), bytes->end()));
    dir.write("notes.rdt", "not a codeplug");

    EmulatorProcess chinese({dir.file("chinese.rdt").string()}, true);
    EXPECT_EQ(chinese.FirstLine(), "radio-emulator: " + dir.file("chinese.rdt").string() +
                                       ": The comment on the APRS page holds \"中文\", which the radio cannot store: it "
                                       "keeps one byte per character.");
    EmulatorProcess notes({dir.file("notes.rdt").string()}, true);
    EXPECT_EQ(notes.FirstLine(),
              "radio-emulator: " + dir.file("notes.rdt").string() + ": no codeplug file this program can read");
}

}  // namespace
