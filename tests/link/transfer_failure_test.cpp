// Transfers that fail: a radio of another model, of another band on a write, with a band code
// this program does not know, silent, hung up mid-transfer, or a port that cannot be opened. Each
// shows its texts, leaves the user's data as they were and ends idle; a second transfer cannot
// start while one runs.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "link/transfer_fixture.h"

namespace {

using Fault = RadioEmulator::FaultAction;

enum class Start { Read, Write, Information };

class TransferFailureTest : public TransferFixture {
  protected:
    bool Run(Start start) {
        switch (start) {
            case Start::Read:
                return StartProgramRead(progress_);
            case Start::Write:
                return StartProgramWrite(progress_, timeCheck_);
            case Start::Information:
                return StartRadioInfoRead();
        }
        return false;
    }

    RecordingProgress progress_;
    AnsweringTimeCheck timeCheck_;
};

TEST_F(TransferFailureTest, TheIdentityCheckRefusesTheRadioBeforeAnythingIsTaken) {
    struct Case {
        const char* name;
        Start start;
        std::string model;
        uint8_t band;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"another model, read", Start::Read, "ABC", 0, {Text(99107), Text(2006)}},
        {"another model, write", Start::Write, "VR71", 0, {Text(99107), Text(2007)}},
        {"another model, information", Start::Information, "ABC", 0, {Text(99107), Text(2008)}},
        {"another model and band, write", Start::Write, "ABC", 32, {Text(99107), Text(99111), Text(2007)}},
        {"another band, write", Start::Write, "VR70M", 32, {Text(99111), Text(2007)}},
        {"unknown band code, write", Start::Write, "VR70M", 200, {Text(99111), Text(2007)}},
        {"unknown band code, read", Start::Read, "VR70M", 200, {std::string(kBandErrorText), Text(2006)}},
        {"unknown band code 12, read", Start::Read, "VR70M", 12, {std::string(kBandErrorText), Text(2006)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        radio_.ClearLog();
        radio_.SetModel(c.model);
        radio_.SetBandCode(c.band);
        const UserData before;

        EXPECT_FALSE(Run(c.start));

        EXPECT_EQ(ui_.texts(), c.texts);
        // Abandoned right after the identity, without "END".
        EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02}));
        ExpectUntouched(before);
        ExpectIdle();
        EXPECT_TRUE(windowsShown.empty());
    }
}

TEST_F(TransferFailureTest, ASilentRadioCancelledAfterThreeAttemptsFailsTheTransfer) {
    SetLinkTimeScale(0.05);
    struct Case {
        const char* name;
        Start start;
        char silentType;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"no handshake reply, read", Start::Read, 'P', {Text(2003), Text(2006)}},
        {"no block reply, read", Start::Read, 'R', {Text(2003), Text(2006)}},
        {"no block reply, write", Start::Write, 'R', {Text(2003), Text(2007)}},
        {"no block reply, information", Start::Information, 'R', {Text(2003), Text(2008)}},
        {"no identity reply, read", Start::Read, 0x02, {Text(99017), Text(2006)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        radio_.ClearLog();
        radio_.ClearFaults();
        RadioEmulator::FaultRule rule;
        rule.type = c.silentType;
        rule.action = Fault::Silent;
        radio_.AddFault(rule);
        if (c.texts.front() == Text(2003)) ui_.QueueAnswer(MsgAnswer::Cancel);
        const UserData before;

        EXPECT_FALSE(Run(c.start));

        EXPECT_EQ(ui_.texts(), c.texts);
        EXPECT_EQ(Count(c.silentType), 3);
        EXPECT_EQ(Count('E'), 0);
        ExpectUntouched(before);
        ExpectIdle();
    }
}

TEST_F(TransferFailureTest, AHangUpMidReadEndsTheReadWithoutTakingAnything) {
    SetLinkTimeScale(0.05);
    radio_.SetBandCode(32);
    bool hungUp = false;
    ui_.onEvents = [&] {
        if (!hungUp && radio_.Log().size() >= 300) {
            hungUp = true;
            radio_.HangUp();
        }
    };
    ui_.QueueAnswer(MsgAnswer::Cancel);
    const UserData before;

    EXPECT_FALSE(StartProgramRead(progress_));

    EXPECT_TRUE(hungUp);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2003), Text(2006)}));
    EXPECT_EQ(progress_.unloaded, 1);
    ExpectUntouched(before);
    ExpectIdle();
}

void FailingBuilder(const Codeplug&) { ImageReady = false; }

TEST_F(TransferFailureTest, AWriteWhoseImageFailsToBuildEndsTheExchangeAndWritesNothing) {
    SetImageBuilder(ImageBuilder::Channel, FailingBuilder);
    AnsweringTimeCheck timeCheck;

    EXPECT_FALSE(StartProgramWrite(progress_, timeCheck));

    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 0x03, 0x04, 'R', 'E'}));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2007), Text(99005)}));
    // The build compacted the contacts, so the grids are refilled even though the write failed.
    EXPECT_NE(std::find(ui_.events.begin(), ui_.events.end(), UiEvent::CodeplugReplaced), ui_.events.end());
    EXPECT_EQ(progress_.caption, Text(99101));
    EXPECT_EQ(progress_.unloaded, 1);
    ExpectIdle();
}

TEST_F(TransferFailureTest, APortThatCannotBeOpenedStartsNothing) {
    CommPort = "/dev/no-such-port-vr70m";
    struct Case {
        const char* name;
        Start start;
    };
    for (const Case& c :
         {Case{"read", Start::Read}, Case{"write", Start::Write}, Case{"information", Start::Information}}) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        const UserData before;
        EXPECT_FALSE(Run(c.start));
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2002)}));
        EXPECT_EQ(progress_.shown, 0);
        ExpectUntouched(before);
        ExpectIdle();
    }
    EXPECT_TRUE(radio_.Log().empty());
}

TEST_F(TransferFailureTest, NoSecondTransferStartsWhileOneRuns) {
    // The radio-information read has no modal window: other commands arrive while it runs.
    RecordingProgress second;
    AnsweringTimeCheck secondTimeCheck(true);
    std::vector<bool> started;
    ui_.onEvents = [&] {
        if (!started.empty() || CommStep != kStepBlocks) return;
        started.push_back(StartProgramRead(second));
        started.push_back(StartProgramWrite(second, secondTimeCheck));
        started.push_back(StartRadioInfoRead());
        started.push_back(StartToolTransfer(kCommReadPicture));
        EXPECT_EQ(CurCommKind, kCommReadRadioInfo);
        EXPECT_TRUE(IsCommBusy());
    };

    EXPECT_TRUE(StartRadioInfoRead());

    EXPECT_EQ(started, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(second.shown, 0);
    EXPECT_TRUE(secondTimeCheck.captions.empty());
    EXPECT_EQ(Count('P'), 1);
    EXPECT_EQ(windowsShown, (std::vector<std::string>{"information"}));
    ExpectIdle();
    // Idle again: the next transfer starts.
    ui_.onEvents = nullptr;
    EXPECT_TRUE(StartRadioInfoRead());
}

TEST_F(TransferFailureTest, AWindowThatClosesWithoutItsTickFailsTheTransfer) {
    class ClosedAtOnce : public RecordingProgress {
      public:
        void ShowModal(const std::function<void()>&) override { ++shown; }
    } closed;
    const UserData before;

    EXPECT_FALSE(StartProgramRead(closed));

    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2006)}));
    EXPECT_TRUE(radio_.Log().empty());
    ExpectUntouched(before);
    ExpectIdle();
}

}  // namespace
