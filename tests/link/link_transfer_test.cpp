// Real exchanges through the serial port code against the radio emulator on its pseudo-terminal:
// every request answered, replies in pieces, broken and missing replies with their retries, the
// per-step handling after three failures, a hang-up, and the error path of a send.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/config_files.h"
#include "link/link_test_support.h"
#include "link/memory_image.h"
#include "support/radio_emulator.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Fault = RadioEmulator::FaultAction;
using std::chrono::milliseconds;

constexpr uint32_t kPasswordBlock = 0x2FA0020;
constexpr uint32_t kChannelBitmap = 0x24C1500;
constexpr uint32_t kFirstChannel = 0x800000;

std::array<uint8_t, 16> Counting() {
    std::array<uint8_t, 16> data{};
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0x41 + i);
    return data;
}

class LinkTransferTest : public LinkFixture {
  protected:
    void SetUp() override {
        LinkFixture::SetUp();
        transfer_.Install();
        // Read the password block, write one block, "END".
        transfer_.plan = {{kPasswordBlock, std::nullopt}, {kFirstChannel, Counting()}};
    }

    void TearDown() override {
        // The image lives for the whole run: leave the blocks these tests read as they were.
        for (uint32_t address : {kPasswordBlock, kChannelBitmap, kFirstChannel}) {
            std::fill_n(CommData().begin() + address, 16, 0);
        }
        LinkFixture::TearDown();
    }

    void Run() { transfer_.Run(radio_.devicePath()); }

    // Starts over with a fresh link state and an emulator without faults or log, for a table of
    // transfers in one test.
    void Reset() {
        ResetLinkState();
        ClearLog();
        radio_.ClearFaults();
        radio_.ClearLog();
        transfer_.next = 0;
        transfer_.ends.clear();
        transfer_.restarts = 0;
        transfer_.blocksSeen.clear();
    }

    std::vector<char> FrameTypes() const {
        std::vector<char> types;
        for (const auto& frame : radio_.Log()) {
            if (!frame.dropped) types.push_back(frame.type);
        }
        return types;
    }

    long Sent(char type) const {
        const auto types = FrameTypes();
        return std::count(types.begin(), types.end(), type);
    }

    // The log lines of the bytes received that begin with the prefix.
    std::vector<std::string> RxLines(std::string_view start) const {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < CommLogCount; ++i) {
            const auto line = CommLogLine(i);
            if (line.starts_with(std::string("PC Rx:") + std::string(start))) lines.emplace_back(line);
        }
        return lines;
    }

    RadioEmulator radio_;
    LinkUiHost ui_;
    MiniTransfer transfer_;
};

TEST_F(LinkTransferTest, EveryRequestIsAnsweredAndTheTransferEnds) {
    radio_.SetInfoTexts("INFO-THREE", "INFO-FOUR");
    radio_.Poke(kChannelBitmap, Bytes(16, 0x5A));
    transfer_.plan = {{kPasswordBlock, std::nullopt}, {kChannelBitmap, std::nullopt}, {kFirstChannel, Counting()}};
    Run();

    EXPECT_EQ(transfer_.ends, (std::vector<bool>{true}));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 0x03, 0x04, 'R', 'R', 'W', 'E'}));
    EXPECT_EQ(ModelName, "VR70M");
    EXPECT_EQ(RadioBandCode, 0);
    EXPECT_EQ(RadioBandText, GetBandText(0));
    EXPECT_EQ(RadioVersion, "1.03");
    EXPECT_EQ(RadioHwVersion, "V100");
    EXPECT_EQ(InfoText3, "INFO-THREE");
    EXPECT_EQ(InfoText4, "INFO-FOUR");

    // The password block of a radio holding zeros: 52 02 FA 00 20 10 answered 57 02 FA 00 20 10,
    // sixteen 00, 2C, 06.
    const auto log = radio_.Log();
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[4].frame, (Bytes{0x52, 0x02, 0xFA, 0x00, 0x20, 0x10}));
    Bytes passwordReply = {0x57, 0x02, 0xFA, 0x00, 0x20, 0x10};
    passwordReply.insert(passwordReply.end(), 16, 0x00);
    passwordReply.push_back(0x2C);
    passwordReply.push_back(0x06);
    EXPECT_EQ(log[4].reply, passwordReply);
    ASSERT_EQ(transfer_.blocksSeen.size(), 2u);
    EXPECT_EQ(transfer_.blocksSeen[0], passwordReply);

    const auto image = CommData();
    EXPECT_EQ(Bytes(image.begin() + kChannelBitmap, image.begin() + kChannelBitmap + 16), Bytes(16, 0x5A));
    const auto written = Counting();
    EXPECT_EQ(radio_.Peek(kFirstChannel, 16), Bytes(written.begin(), written.end()));

    EXPECT_FALSE(IsCommOpen());
    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(LinkTransferTest, OpeningThePortNotesItsHandle) {
    ASSERT_TRUE(OpenComm(radio_.devicePath()));
    const int32_t first = CommPortHandle;
    EXPECT_NE(first, 0);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), std::to_string(first));
    EXPECT_TRUE(SetCommParam(kCommBaudRate, kCommByteSize, kCommStopBitField, kCommParity, kCommEofChar));
    EXPECT_TRUE(SetCommParam(kCommBaudRate, kCommByteSize, 0, kCommParity, kCommEofChar));
    EXPECT_FALSE(SetCommParam(kCommBaudRate, 7, kCommStopBitField, kCommParity, kCommEofChar));
    EXPECT_FALSE(SetCommParam(kCommBaudRate, kCommByteSize, 2, kCommParity, kCommEofChar));
    EXPECT_FALSE(SetCommParam(kCommBaudRate, kCommByteSize, kCommStopBitField, 2, kCommEofChar));
    EXPECT_FALSE(SetCommParam(12345, kCommByteSize, kCommStopBitField, kCommParity, kCommEofChar));
    // Opening again closes this run's own port first.
    ASSERT_TRUE(OpenComm(radio_.devicePath()));
    EXPECT_NE(CommPortHandle, first);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), std::to_string(CommPortHandle));
    CloseComm();
    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
}

TEST_F(LinkTransferTest, AReplyInTwoPiecesIsCollectedWithinAndBeyondTheGap) {
    // Block and identity replies may pause 100 ms after a byte before the read ends.
    struct Case {
        const char* name;
        char type;
        milliseconds pause;  // unscaled
        std::size_t rxLines;
    };
    const Case cases[] = {
        {"block reply, pause within the gap: one read", 'R', milliseconds(5), 1},
        {"block reply, pause beyond the gap: a second read", 'R', milliseconds(300), 2},
        {"identity reply, pause beyond the gap: a second read", 0x02, milliseconds(300), 2},
    };
    CommLogOn = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        RadioEmulator::FaultRule rule;
        rule.type = c.type;
        rule.attempts = 1;
        rule.action = Fault::Split;
        rule.count = 10;
        rule.delay = Scaled(c.pause);
        radio_.AddFault(rule);
        Run();
        EXPECT_EQ(transfer_.ends, (std::vector<bool>{true}));
        EXPECT_EQ(Sent(c.type), 1);
        EXPECT_EQ(RxLines(c.type == 'R' ? "57 02 FA" : "49 56 52").size(), c.rxLines);
    }
}

TEST_F(LinkTransferTest, AnUnusableReplyIsResentAndTheRightOneTaken) {
    struct Case {
        const char* name;
        char type;
        Fault action;
        uint32_t wrongAddress;
        long sent;               // frames of the type in all
        double timeScale = 1.0;  // scaled down where the resend waits out a time-out
    };
    const Case cases[] = {
        {"block reply with a corrupted checksum", 'R', Fault::CorruptChecksum, 0, 2},
        {"block reply for another address", 'R', Fault::WrongAddress, kPasswordBlock + 16, 2},
        {"block reply for an address with the top bit set", 'R', Fault::WrongAddress, 0x80000000u | kPasswordBlock, 2},
        {"block reply with length byte 0F", 'R', Fault::WrongLengthByte, 0, 2},
        {"block reply without its 06", 'R', Fault::MissingTrailer, 0, 2},
        {"block reply cut short", 'R', Fault::Partial, 0, 2, 0.1},
        {"identity reply with a wrong first byte", 0x02, Fault::WrongFirstByte, 0, 2},
        {"information reply without its 06", 0x03, Fault::MissingTrailer, 0, 2},
        {"handshake reply with a wrong first byte", 'P', Fault::WrongFirstByte, 0, 2},
        {"block write refused", 'W', Fault::NonAck, 0, 2},
        {"surplus bytes in the same piece are purged", 'R', Fault::ExtraBytes, 0, 1},
    };
    radio_.Poke(kPasswordBlock, Bytes(16, 0x77));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetLinkTimeScale(c.timeScale);
        std::fill_n(CommData().begin() + kPasswordBlock, 16, 0);
        RadioEmulator::FaultRule rule;
        rule.type = c.type;
        rule.attempts = 1;
        rule.action = c.action;
        rule.count = c.action == Fault::Partial ? 10 : 2;
        rule.wrongAddress = c.wrongAddress;
        radio_.AddFault(rule);
        Run();
        EXPECT_EQ(transfer_.ends, (std::vector<bool>{true}));
        EXPECT_EQ(Sent(c.type), c.sent);
        EXPECT_EQ(Bytes(CommData().begin() + kPasswordBlock, CommData().begin() + kPasswordBlock + 16),
                  Bytes(16, 0x77));
        EXPECT_TRUE(ui_.messages.empty());
    }
}

TEST_F(LinkTransferTest, AStrayByteBetweenRepliesCostsAtMostOneResend) {
    RadioEmulator::FaultRule stray;
    stray.type = 0x02;
    stray.attempts = 1;
    stray.action = Fault::StrayByteAfter;
    stray.extraByte = 0x06;
    stray.delay = Scaled(milliseconds(10));
    radio_.AddFault(stray);
    RadioEmulator::FaultRule late;  // the next reply comes after the stray byte
    late.type = 0x03;
    late.attempts = 1;
    late.action = Fault::Delay;
    late.delay = Scaled(milliseconds(150));
    radio_.AddFault(late);
    radio_.SetInfoTexts("AFTER-STRAY", "");
    Run();
    EXPECT_EQ(transfer_.ends, (std::vector<bool>{true}));
    EXPECT_EQ(InfoText3, "AFTER-STRAY");
    EXPECT_LE(Sent(0x03), 2);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(LinkTransferTest, BytesPendingAtASendAreNeverTakenForItsReply) {
    // The stale bytes ride in the same write as the reply before them, so they are pending when the
    // next command or the resend goes out. Where the next command's first attempt goes unanswered,
    // a stale 06 taken for its acknowledgement would show as one send too few; stale bytes in front
    // of a resent block request's reply would spoil it and show as one send too many.
    struct Case {
        const char* name;
        std::vector<RadioEmulator::FaultRule> rules;
        char counted;
        long sent;
    };
    const auto surplus = [](char type, uint8_t byte, std::size_t count) {
        return RadioEmulator::FaultRule{
            .type = type, .attempts = 1, .action = Fault::ExtraBytes, .count = count, .extraByte = byte};
    };
    const auto once = [](char type, Fault action) {
        return RadioEmulator::FaultRule{.type = type, .attempts = 1, .action = action};
    };
    const Case cases[] = {
        {"a stale 06 before a block write left unanswered once",
         {surplus('R', 0x06, 1), once('W', Fault::Silent)},
         'W',
         2},
        {"a stale 06 before an END left unanswered once", {surplus('W', 0x06, 1), once('E', Fault::Silent)}, 'E', 2},
        {"stale block-reply bytes behind a broken block reply, before its resend",
         {once('R', Fault::CorruptChecksum), surplus('R', 0x57, 3)},
         'R',
         2},
    };
    radio_.Poke(kPasswordBlock, Bytes(16, 0x77));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        std::fill_n(CommData().begin() + kPasswordBlock, 16, 0);
        radio_.Poke(kFirstChannel, Bytes(16, 0));
        for (const auto& rule : c.rules) radio_.AddFault(rule);
        Run();
        EXPECT_EQ(transfer_.ends, (std::vector<bool>{true}));
        EXPECT_EQ(Sent(c.counted), c.sent);
        EXPECT_EQ(Bytes(CommData().begin() + kPasswordBlock, CommData().begin() + kPasswordBlock + 16),
                  Bytes(16, 0x77));
        const auto written = Counting();
        EXPECT_EQ(radio_.Peek(kFirstChannel, 16), Bytes(written.begin(), written.end()));
        EXPECT_TRUE(ui_.messages.empty());
    }
}

TEST_F(LinkTransferTest, AnotherModelEndsTheTransferWithoutEnd) {
    radio_.SetModel("ABC");
    Run();
    EXPECT_EQ(ModelName, "ABC");
    EXPECT_EQ(transfer_.ends, (std::vector<bool>{false}));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02}));
    EXPECT_FALSE(IsCommOpen());
}

TEST_F(LinkTransferTest, AHangUpMidExchangeEndsAsFailedWithoutHanging) {
    transfer_.plan = {{kPasswordBlock, std::nullopt}, {kChannelBitmap, std::nullopt}, {kFirstChannel, Counting()}};
    transfer_.onBlock = [this] {
        if (transfer_.blocksSeen.size() == 1) radio_.HangUp();
    };
    ui_.QueueAnswer(MsgAnswer::Retry);  // the line stays dead: the handshake fails three times as well
    ui_.QueueAnswer(MsgAnswer::Cancel);
    const auto start = std::chrono::steady_clock::now();
    Run();
    EXPECT_EQ(transfer_.ends, (std::vector<bool>{false}));
    EXPECT_EQ(transfer_.restarts, 1);
    const std::string question = GetLanguageText(2003);
    EXPECT_EQ(std::count_if(ui_.messages.begin(), ui_.messages.end(),
                            [&](const ShownMessage& m) { return m.text == question; }),
              2);
    EXPECT_FALSE(IsCommOpen());
    // Reads on a dead line fail at once: no attempt waits out its time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(LinkTransferTest, AnErrorDuringTheTransferClosesThePortAndEndsItAsFailed) {
    transfer_.onBlock = [] { throw std::runtime_error("broken converter"); };
    Run();
    EXPECT_TRUE(ui_.Showed(GetLanguageText(2002)));
    EXPECT_EQ(transfer_.ends, (std::vector<bool>{false}));
    EXPECT_FALSE(IsCommOpen());
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
    EXPECT_EQ(Sent('E'), 0);
}

TEST_F(LinkTransferTest, TheLogRecordsEveryCommandAndReply) {
    CommLogOn = true;
    transfer_.plan = {{kPasswordBlock, std::nullopt}};
    Run();
    ASSERT_EQ(transfer_.ends, (std::vector<bool>{true}));
    std::vector<std::string> lines;
    for (int32_t i = 1; i < CommLogCount; ++i) lines.emplace_back(CommLogLine(i));
    const std::vector<std::string> expected = {
        "PC Tx:50 52 4F 47 52 41 4D ",
        "PC Rx:4E 4B 06 ",
        "PC Tx:02 ",
        "PC Rx:49 56 52 37 30 4D 00 00 00 31 30 33 30 00 10 06 ",
        "PC Tx:03 ",
        "PC Rx:03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 06 ",
        "PC Tx:04 ",
        "PC Rx:04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 06 ",
        "PC Tx:52 02 FA 00 20 10 ",
        "PC Rx:57 02 FA 00 20 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 2C 06 ",
        "PC Tx:45 4E 44 ",
        "PC Rx:06 ",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(std::string(CommLogLine(0)).starts_with("发送联机指令:"));
}

// ---- silence, one, two and three times, for every request ----

struct SilenceCase {
    const char* label;
    char type;
    double timeScale;  // small, yet leaving the awaited reply some tens of milliseconds
    int16_t endStep;   // the step "END" is sent in
    bool asks;         // three failures ask Retry or Cancel
    int silent;
    std::optional<MsgAnswer> answer;
};

// Names the case in test listings instead of its bytes.
void PrintTo(const SilenceCase& c, std::ostream* out) {
    *out << c.label << ", silent " << c.silent;
    if (c.answer) *out << (*c.answer == MsgAnswer::Retry ? ", Retry" : ", Cancel");
}

class LinkSilenceTest : public LinkTransferTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(LinkSilenceTest, AMissingReplyIsResentTwiceThenHandledAsTheStepSays) {
    const auto& c = GetParam();
    SetLinkTimeScale(c.timeScale);
    transfer_.endStep = c.endStep;
    RadioEmulator::FaultRule rule;
    rule.type = c.type;
    rule.attempts = c.silent;
    rule.action = Fault::Silent;
    radio_.AddFault(rule);
    if (c.answer) ui_.QueueAnswer(*c.answer);
    Run();

    const bool exhausted = c.silent >= 3;
    const bool retried = c.answer == MsgAnswer::Retry;
    const bool completes = !exhausted || retried || (c.type == 'E' && c.endStep == kStepEndDone);
    EXPECT_EQ(transfer_.ends, (std::vector<bool>{completes && c.endStep == kStepEndDone}));
    EXPECT_EQ(Sent(c.type), exhausted ? (retried ? 4 : 3) : c.silent + 1);
    EXPECT_EQ(transfer_.restarts, retried ? 1 : 0);
    EXPECT_EQ(ui_.Showed(GetLanguageText(2003)), exhausted && c.asks);
    EXPECT_EQ(ui_.Showed(GetLanguageText(99017)), exhausted && !c.asks && !completes);
    EXPECT_EQ(Sent('E') > 0, completes || (c.type == 'E'));
    EXPECT_FALSE(IsCommOpen());
}

std::vector<SilenceCase> SilenceCases() {
    struct Request {
        const char* label;
        char type;
        double timeScale;  // the reply is awaited (N + 1) x T: 400 ms for the handshake, 20 ms for "END"
        int16_t endStep;
        bool asks;
    };
    const Request requests[] = {
        {"Handshake", 'P', 0.1, kStepEndDone, true},        {"Identity", 0x02, 0.1, kStepEndDone, false},
        {"Information3", 0x03, 0.1, kStepEndDone, false},   {"Information4", 0x04, 0.1, kStepEndDone, true},
        {"BlockRead", 'R', 0.1, kStepEndDone, true},        {"BlockWrite", 'W', 0.5, kStepEndDone, true},
        {"EndAfterSuccess", 'E', 0.5, kStepEndDone, false}, {"EndAfterFailedImage", 'E', 0.5, kStepEndFailed, false},
    };
    std::vector<SilenceCase> cases;
    for (const auto& r : requests) {
        for (int silent = 1; silent <= 3; ++silent) {
            if (silent == 3 && r.asks) {
                cases.push_back({r.label, r.type, r.timeScale, r.endStep, r.asks, silent, MsgAnswer::Retry});
                cases.push_back({r.label, r.type, r.timeScale, r.endStep, r.asks, silent, MsgAnswer::Cancel});
            } else {
                cases.push_back({r.label, r.type, r.timeScale, r.endStep, r.asks, silent, std::nullopt});
            }
        }
    }
    return cases;
}

std::string SilenceName(const ::testing::TestParamInfo<SilenceCase>& info) {
    const auto& c = info.param;
    std::string name = std::string(c.label) + "Silent" + std::to_string(c.silent);
    if (c.answer) name += *c.answer == MsgAnswer::Retry ? "Retry" : "Cancel";
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, LinkSilenceTest, ::testing::ValuesIn(SilenceCases()), SilenceName);

}  // namespace
