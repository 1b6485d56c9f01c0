// The transfer kinds of the tools (recordings, power-on picture) as far as the session carries them,
// the progress window's driver and the time check.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/protocol.h"
#include "link/transfer_fixture.h"

namespace {

constexpr uint32_t kPicture = 0x42C0000;

class ToolTransferTest : public TransferFixture {};

TEST_F(ToolTransferTest, AToolKindWithNothingToSendGoesFromTheIdentityToEnd) {
    struct Case {
        const char* name;
        CommKind kind;
        std::vector<std::string> texts;
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {"recording list", kCommReadRecordingList, {Text(2004)}, {"recording list"}},
        {"one recording", kCommReadRecording, {Text(2004)}, {"recording"}},
        {"picture read", kCommReadPicture, {Text(2004)}, {"picture"}},
        {"picture write", kCommWritePicture, {Text(2005)}, {}},
    };
    int hidden = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        windowsShown.clear();
        radio_.ClearLog();
        TransferWindows windows;
        windows.recordingListRead = [this] { windowsShown.push_back("recording list"); };
        windows.recordingRead = [this] { windowsShown.push_back("recording"); };
        windows.pictureRead = [this] { windowsShown.push_back("picture"); };
        windows.hidePictureProgress = [&hidden] { ++hidden; };
        SetTransferWindows(windows);

        EXPECT_TRUE(StartToolTransfer(c.kind));

        EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 'E'}));
        EXPECT_EQ(ui_.texts(), c.texts);
        EXPECT_EQ(windowsShown, c.windows);
        ExpectIdle();
    }
    EXPECT_EQ(hidden, 4);
    EXPECT_FALSE(StartToolTransfer(kCommReadCodeplug));
    EXPECT_FALSE(StartToolTransfer(static_cast<CommKind>(9)));
    EXPECT_EQ(radio_.Log().size(), 3u);
}

TEST_F(ToolTransferTest, APictureReadRunsItsOwnRequestsThroughTheStepMachine) {
    int32_t offset = -16;
    std::vector<uint32_t> taken;
    ToolTransferHooks hooks;
    hooks.sendPicReadRequest = [&] {
        offset += 16;
        if (offset > 0x2F) {
            EndComm(true);
            return;
        }
        BlockAddr = static_cast<int32_t>(kPicture + static_cast<uint32_t>(offset));
        SendCommData(BuildReadFrame(static_cast<uint32_t>(BlockAddr)), kBlockReplyLen);
    };
    hooks.recordingOrPictureReply = [&](std::span<const uint8_t> reply) {
        if (reply.size() != kBlockReplyLen || reply[0] != 'W') return false;
        taken.push_back(static_cast<uint32_t>(BlockAddr));
        return true;
    };
    SetToolTransferHooks(hooks);

    EXPECT_TRUE(StartToolTransfer(kCommReadPicture));

    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 'R', 'R', 'R', 'E'}));
    EXPECT_EQ(taken, (std::vector<uint32_t>{kPicture, kPicture + 16, kPicture + 32}));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2004)}));
    ExpectIdle();
}

TEST_F(ToolTransferTest, PlaybackSendsItsOwnCommandWithoutAHandshakeAndEndsIdle) {
    std::vector<bool> playModeOver;
    ToolTransferHooks hooks;
    hooks.notifyPlayModeOver = [&](bool error) {
        playModeOver.push_back(error);
        EXPECT_EQ(CurCommKind, kCommIdle) << "the window hears of the end with the link idle";
    };
    hooks.sendPlaybackCommand = [] { SendCommData(TextBytes("recording"), 3); };
    SetToolTransferHooks(hooks);

    EXPECT_TRUE(StartToolTransfer(kCommPlayback));

    EXPECT_EQ(FrameTypes(), (std::vector<char>{'r'}));
    EXPECT_EQ(playModeOver, (std::vector<bool>{false}));
    EXPECT_TRUE(ui_.messages.empty());
    ExpectIdle();
    EXPECT_EQ(radio_.CurrentMode(), RadioEmulator::Mode::Playback);

    // Leaving: the "NK" 06 reply to "END" ends the exchange as well.
    hooks.sendPlaybackCommand = [] { SendCommData(TextBytes("END"), 3); };
    SetToolTransferHooks(hooks);
    EXPECT_TRUE(StartToolTransfer(kCommPlayback));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'r', 'E'}));
    EXPECT_EQ(playModeOver, (std::vector<bool>{false, false}));
    ExpectIdle();
    EXPECT_EQ(radio_.CurrentMode(), RadioEmulator::Mode::Idle);

    // Nothing to send: the exchange fails at once, quietly.
    SetToolTransferHooks({});
    EXPECT_FALSE(StartToolTransfer(kCommPlayback));
    EXPECT_EQ(radio_.Log().size(), 2u);
    EXPECT_TRUE(ui_.messages.empty());
    ExpectIdle();
}

TEST_F(ToolTransferTest, TheProgressWindowShowsClampedPercentagesOnlyWhileLoaded) {
    class Probe : public RecordingProgress {
      public:
        void ShowModal(const std::function<void()>&) override {
            visible = IsProgressVisible();
            SetProgressValue(37);
            SetProgressValue(150);
            SetProgressValue(-5);
            UnloadProgressWindow();
            SetProgressValue(50);
        }
        bool visible = false;
    } probe;

    SetProgressValue(10);
    ShowProgressWindow(probe, kCommWriteCodeplug);

    EXPECT_TRUE(probe.visible);
    EXPECT_FALSE(IsProgressVisible());
    EXPECT_EQ(probe.caption, Text(99101));
    EXPECT_EQ(probe.label, Text(99104));
    EXPECT_EQ(probe.bars, (std::vector<int32_t>{0, 37, 100, 0}));
    EXPECT_EQ(probe.percentTexts, (std::vector<std::string>{"0%", "37%", "100%", "0%"}));
    EXPECT_EQ(probe.unloaded, 1);
}

TEST_F(ToolTransferTest, TheTimeCheckKeepsItsChoiceForTheRun) {
    struct Case {
        int16_t before;
        std::optional<bool> answer;
        int16_t after;
    };
    const Case cases[] = {
        {0, true, 1}, {1, false, 0}, {0, false, 0}, {1, true, 1}, {1, std::nullopt, 1}, {0, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " answered "
                                        << (c.answer ? (*c.answer ? "ticked" : "clear") : "closed"));
        PcTimeFlag = c.before;
        AnsweringTimeCheck view(c.answer);
        ShowTimeCheck(view);
        EXPECT_EQ(PcTimeFlag, c.after);
        EXPECT_EQ(view.captions, (std::vector<std::string>{Text(91002)}));
        EXPECT_EQ(view.presets, (std::vector<bool>{c.before != 0}));
    }
}

TEST_F(ToolTransferTest, AWriteAsksTheTimeCheckBeforeItOpensThePort) {
    CommPort = "/dev/no-such-port-vr70m";
    AnsweringTimeCheck view(true);
    RecordingProgress progress;
    EXPECT_FALSE(StartProgramWrite(progress, view));
    EXPECT_EQ(view.captions.size(), 1u);
    EXPECT_EQ(PcTimeFlag, 1);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{PortFailureText(2009, CommPort)}));
    ExpectIdle();
}

}  // namespace
