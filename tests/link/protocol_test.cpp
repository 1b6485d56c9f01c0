// Frames, checksums, recognisers and parsers, the reply collector and dispatcher, the time-out rule,
// the log and the port primitives without a port: reply bytes go to the collector directly.

#include "link/protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/band.h"
#include "core/config_files.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "link/comm_log.h"
#include "link/comm_port.h"
#include "link/comm_session.h"
#include "link/image_test_support.h"
#include "link/link_test_support.h"
#include "link/link_timing.h"
#include "link/memory_image.h"
#include "link/session_hooks.h"

namespace {

// A block reply with every data byte `fill` and a correct checksum (over whatever the bytes say).
Bytes BlockReply(uint32_t address, uint8_t fill = 0x00, uint8_t lengthByte = kBlockLength) {
    Bytes reply = {kBlockReplyFirst,
                   static_cast<uint8_t>(address >> 24),
                   static_cast<uint8_t>(address >> 16),
                   static_cast<uint8_t>(address >> 8),
                   static_cast<uint8_t>(address),
                   lengthByte};
    reply.insert(reply.end(), 16, fill);
    unsigned sum = 0;
    for (std::size_t i = 1; i < reply.size(); ++i) sum += reply[i];
    reply.push_back(static_cast<uint8_t>(sum));
    reply.push_back(kAck);
    return reply;
}

Bytes IdentityReply(Bytes model, uint8_t band, Bytes version, uint8_t hardware) {
    model.resize(7, 0x00);
    version.resize(4, 0x00);
    return Concat({{kIdentityReplyFirst}, model, {band}, version, {0x00, hardware, kAck}});
}

Bytes StandardIdentity() { return IdentityReply(Text("VR70M"), 0, Text("1030"), 0x10); }

Bytes InfoReply(uint8_t requestByte, Bytes text) {
    text.resize(16, 0x00);
    return Concat({{requestByte}, text, {kAck}});
}

std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < CommLogCount; ++i) lines.emplace_back(CommLogLine(i));
    return lines;
}

// ---- frames and checksums ----

TEST(LinkFrames, BlockFramesCarryTheAddressHighByteFirstAndTheirChecksum) {
    const auto read = BuildReadFrame(0x2FA0020);
    EXPECT_EQ(Bytes(read.begin(), read.end()), (Bytes{0x52, 0x02, 0xFA, 0x00, 0x20, 0x10}));

    const std::array<uint8_t, 16> zeros{};
    const auto write = BuildWriteFrame(0x2FA0020, zeros);
    // The same layout as the radio's block reply: 57 02 FA 00 20 10, sixteen 00, 2C, 06.
    EXPECT_EQ(Bytes(write.begin(), write.end()), BlockReply(0x2FA0020));
    EXPECT_EQ(write[22], 0x2C);

    std::array<uint8_t, 16> counting{};
    for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<uint8_t>(i + 1);
    const auto numbered = BuildWriteFrame(0x800000, counting);
    EXPECT_EQ(Bytes(numbered.begin(), numbered.begin() + 6), (Bytes{0x57, 0x00, 0x80, 0x00, 0x00, 0x10}));
    EXPECT_EQ(numbered[22], 0x18);  // 80 + 10 + (1 + ... + 16) = 0x118
    EXPECT_EQ(numbered[23], 0x06);
    EXPECT_TRUE(IsCheckSumOK(numbered, 1, 0, 0));
}

TEST(LinkFrames, ChecksumsSumTheRangeAndReadDefaultIndexesFromTheEnd) {
    struct SumCase {
        const char* name;
        Bytes bytes;
        int first, last;
        uint8_t expected;
    };
    const SumCase sums[] = {
        {"whole range", {1, 2, 3, 4, 5}, 0, 4, 15},     {"last 0 is the third-last byte", {1, 2, 3, 4, 5}, 1, 0, 5},
        {"low 8 bits", {0xFF, 0xFF, 0x02}, 0, 2, 0x00}, {"nothing to sum", {}, 0, 0, 0},
        {"third-last byte missing", {1, 2}, 0, 0, 0},   {"indexes beyond the bytes add nothing", {1, 2, 3}, -5, 10, 6},
    };
    for (const auto& c : sums) EXPECT_EQ(GetCheckSum(c.bytes, c.first, c.last), c.expected) << c.name;

    struct CheckCase {
        const char* name;
        Bytes bytes;
        int first, last, checksumIndex;
        bool expected;
    };
    const CheckCase checks[] = {
        {"checksum 0 is the second-last byte", {0x00, 0x05, 0x07, 0x0C, 0x06}, 1, 0, 0, true},
        {"wrong checksum", {0x00, 0x05, 0x07, 0x0D, 0x06}, 1, 0, 0, false},
        {"explicit indexes", {1, 2, 3, 6, 0}, 0, 2, 3, true},
        {"checksum index beyond the bytes", {1, 2, 3, 6, 0}, 0, 2, 9, false},
        {"one byte has no second-last", {0x06}, 0, 0, 0, false},
    };
    for (const auto& c : checks) {
        EXPECT_EQ(IsCheckSumOK(c.bytes, c.first, c.last, c.checksumIndex), c.expected) << c.name;
    }
}

// ---- recognisers and parsers ----

TEST(LinkRecognisers, TakeTheHandshakeAndAcknowledgementOnlyAtTheirExactLength) {
    struct Case {
        const char* name;
        std::function<bool(std::span<const uint8_t>)> recogniser;
        Bytes reply;
        bool expected;
    };
    const Case cases[] = {
        {"handshake", IsProgramReply, Text("NK\x06"), true},
        {"handshake short", IsProgramReply, Text("NK"), false},
        {"handshake long", IsProgramReply, Text("NK\x06\x06"), false},
        {"handshake lower case", IsProgramReply, Text("nk\x06"), false},
        {"handshake without 06", IsProgramReply, Text("NK\x15"), false},
        {"acknowledgement", IsAckReply, {0x06}, true},
        {"refusal", IsAckReply, {0x15}, false},
        {"two acknowledgements", IsAckReply, {0x06, 0x06}, false},
        {"nothing", IsAckReply, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.recogniser(c.reply), c.expected) << c.name;
}

class LinkParserTest : public LinkFixture {};

TEST_F(LinkParserTest, IdentityReplyGivesModelBandAndVersions) {
    struct Case {
        const char* name;
        Bytes reply;
        std::string model;
        int16_t band;
        std::string version;
        std::string hardware;
    };
    const Case cases[] = {
        {"the radio", StandardIdentity(), "VR70M", 0, "1.03", "V100"},
        {"model ends at 00", IdentityReply({0x41, 0x42, 0x43, 0x00, 0x44}, 0, Text("1030"), 0x10), "ABC", 0, "1.03",
         "V100"},
        {"model ends at FF", IdentityReply({0x41, 0x42, 0xFF, 0x43}, 0, Text("1030"), 0x10), "AB", 0, "1.03", "V100"},
        {"model of seven bytes", IdentityReply(Text("ABCDEFG"), 0, Text("1030"), 0x10), "ABCDEFG", 0, "1.03", "V100"},
        {"version skips 00 and FF", IdentityReply(Text("VR70M"), 0, {0x31, 0x00, 0x30, 0x33}, 0x10), "VR70M", 0, "1.03",
         "V100"},
        {"version of two characters", IdentityReply(Text("VR70M"), 0, {0x00, 0x31, 0xFF, 0x30}, 0x10), "VR70M", 0,
         "1.0", "V100"},
        {"no version characters", IdentityReply(Text("VR70M"), 0, {0xFF, 0xFF, 0x00, 0x00}, 0x10), "VR70M", 0, ".",
         "V100"},
        {"hardware 0A", IdentityReply(Text("VR70M"), 0, Text("1030"), 0x0A), "VR70M", 0, "1.03", "VA0"},
        {"hardware 01", IdentityReply(Text("VR70M"), 0, Text("1030"), 0x01), "VR70M", 0, "1.03", "V10"},
        {"hardware F0", IdentityReply(Text("VR70M"), 0, Text("1030"), 0xF0), "VR70M", 0, "1.03", "VF00"},
        {"hardware FF", IdentityReply(Text("VR70M"), 0, Text("1030"), 0xFF), "VR70M", 0, "1.03", "V"},
        {"hardware 00", IdentityReply(Text("VR70M"), 0, Text("1030"), 0x00), "VR70M", 0, "1.03", "V"},
        {"VHF band", IdentityReply(Text("VR70M"), 32, Text("1030"), 0x10), "VR70M", 32, "1.03", "V100"},
        {"unknown band", IdentityReply(Text("VR70M"), 200, Text("1030"), 0x10), "VR70M", 200, "1.03", "V100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ParseIdentityReply(c.reply));
        EXPECT_EQ(ModelName, c.model);
        EXPECT_EQ(RadioBandCode, c.band);
        EXPECT_EQ(RadioBandText, GetBandText(c.band));
        EXPECT_EQ(RadioInfo.RadioFre, c.band);
        EXPECT_EQ(RadioVersion, c.version);
        EXPECT_EQ(RadioHwVersion, c.hardware);
    }
    EXPECT_EQ(GetBandText(0), "UHF{400 - 480 MHz}");
    EXPECT_EQ(GetBandText(200), "");
}

TEST_F(LinkParserTest, OtherFramesAreNoIdentityAndChangeNothing) {
    ASSERT_TRUE(ParseIdentityReply(IdentityReply(Text("KEPT"), 1, Text("2040"), 0x20)));
    Bytes shorter = StandardIdentity();
    shorter.pop_back();
    Bytes longer = StandardIdentity();
    longer.push_back(0x06);
    Bytes wrongFirst = StandardIdentity();
    wrongFirst[0] = 'J';
    Bytes noTrailer = StandardIdentity();
    noTrailer[15] = 0x00;
    for (const auto& reply : {shorter, longer, wrongFirst, noTrailer}) EXPECT_FALSE(ParseIdentityReply(reply));
    EXPECT_EQ(ModelName, "KEPT");
    EXPECT_EQ(RadioBandCode, 1);
    EXPECT_EQ(RadioVersion, "2.04");
    EXPECT_EQ(RadioHwVersion, "V200");
}

TEST_F(LinkParserTest, InformationRepliesGiveTheirTexts) {
    struct Case {
        const char* name;
        int which;
        Bytes reply;
        bool accepted;
        std::string text;
    };
    Bytes shorter = InfoReply(0x03, Text("X"));
    shorter.pop_back();
    Bytes noTrailer = InfoReply(0x03, Text("X"));
    noTrailer.back() = 0x00;
    const Case cases[] = {
        {"text 3", 3, InfoReply(0x03, Text("RADIO-3")), true, "RADIO-3"},
        {"text 4", 4, InfoReply(0x04, Text("RADIO-4")), true, "RADIO-4"},
        {"sixteen characters", 3, InfoReply(0x03, Text("ABCDEFGHIJKLMNOP")), true, "ABCDEFGHIJKLMNOP"},
        {"ends at FF", 4, InfoReply(0x04, {0x41, 0x42, 0xFF, 0x43}), true, "AB"},
        {"erased", 3, InfoReply(0x03, Bytes(16, 0xFF)), true, ""},
        {"reply 4 is not reply 3", 3, InfoReply(0x04, Text("X")), false, ""},
        {"reply 3 is not reply 4", 4, InfoReply(0x03, Text("X")), false, ""},
        {"short", 3, shorter, false, ""},
        {"no 06", 3, noTrailer, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoText3 = InfoText4 = "before";
        const bool accepted = c.which == 3 ? ParseInfo3Reply(c.reply) : ParseInfo4Reply(c.reply);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(c.which == 3 ? InfoText3 : InfoText4, c.accepted ? c.text : "before");
    }
}

TEST_F(LinkParserTest, BlockReplyIsTakenOnlyForTheRequestedBlockWithItsChecksum) {
    constexpr uint32_t kAddress = 0x2FA0020;
    Bytes badSum = BlockReply(kAddress);
    badSum[22] ^= 0x01;
    Bytes noTrailer = BlockReply(kAddress);
    noTrailer[23] = 0x00;
    Bytes wrongFirst = BlockReply(kAddress);
    wrongFirst[0] = 'R';
    Bytes shorter = BlockReply(kAddress);
    shorter.pop_back();
    Bytes longer = BlockReply(kAddress);
    longer.push_back(0x06);
    struct Case {
        const char* name;
        int32_t requested;
        Bytes reply;
        bool expected;
    };
    const Case cases[] = {
        {"requested block", kAddress, BlockReply(kAddress), true},
        {"another block", kAddress, BlockReply(kAddress + 16), false},
        {"top bit set", kAddress, BlockReply(0x80000000u | kAddress), false},
        {"nothing requested yet", -16, BlockReply(0xFFFFFFF0u), false},
        {"length byte 0F", kAddress, BlockReply(kAddress, 0x00, 0x0F), false},
        {"wrong checksum", kAddress, badSum, false},
        {"no 06", kAddress, noTrailer, false},
        {"wrong first byte", kAddress, wrongFirst, false},
        {"23 bytes", kAddress, shorter, false},
        {"25 bytes", kAddress, longer, false},
    };
    for (const auto& c : cases) {
        BlockAddr = c.requested;
        EXPECT_EQ(IsReadBlockReply(c.reply), c.expected) << c.name;
    }
}

TEST_F(LinkParserTest, StoreBlockWritesOnlyInsideTheImageAndOnlyTheBytesTheFrameCarries) {
    const auto image = CommData();
    struct Case {
        const char* name;
        Bytes frame;
        uint32_t address;
        std::size_t stored;  // bytes from the address that take the fill
    };
    Bytes shortFrame = BlockReply(0x100100, 0xA4);
    shortFrame.resize(10);  // four data bytes
    const Case cases[] = {
        {"whole block", BlockReply(0x100000, 0xA1), 0x100000, 16},
        {"count byte above 16", BlockReply(0x100040, 0xA2, 0x20), 0x100040, 16},
        {"count byte below 16", BlockReply(0x100080, 0xA3, 0x04), 0x100080, 4},
        {"frame shorter than its count", shortFrame, 0x100100, 4},
        {"last block of the image", BlockReply(0x7FFFFF0, 0xA5), 0x7FFFFF0, 16},
        {"block across the end of the image", BlockReply(0x7FFFFF8, 0xA6), 0x7FFFFF8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBlock(c.frame);
        const uint8_t fill = c.frame[6];
        const std::size_t checked = std::min<std::size_t>(24, kCommDataSize - c.address);
        for (std::size_t i = 0; i < checked; ++i) {
            EXPECT_EQ(image[c.address + i], i < c.stored ? fill : 0x00) << "byte " << i;
        }
        std::fill_n(image.begin() + c.address, checked, 0);
    }
    // Addresses with the top bit set lie far outside the image; nothing wraps round to its start.
    StoreBlock(BlockReply(0x80000000u, 0xA8));
    StoreBlock(BlockReply(0xFFFFFFF8u, 0xA9));
    EXPECT_TRUE(std::all_of(image.begin(), image.begin() + 32, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(IsInImage(0x7FFFFFF, 1));
    EXPECT_FALSE(IsInImage(0x7FFFFFF, 2));
    EXPECT_FALSE(IsInImage(-1, 1));
    EXPECT_FALSE(IsInImage(0, -1));
    EXPECT_TRUE(IsInImage(0, kCommDataSize));
}

// ---- collecting and dispatching replies ----

// Records every hook call as a short word.
struct HookRecorder {
    std::vector<std::string> events;
    bool modelAccepted = true;
    bool toolAccepts = false;

    void Install() {
        LinkSessionHooks hooks;
        hooks.commNextStep = [this] { events.push_back("next"); };
        hooks.checkRadioModel = [this] {
            events.push_back("check");
            return modelAccepted;
        };
        hooks.endCommSession = [this](bool ok) { events.push_back(ok ? "end:ok" : "end:failed"); };
        hooks.restartComm = [this] { events.push_back("restart"); };
        hooks.afterCodeplugBlock = [this](std::span<const uint8_t>) { events.push_back("block"); };
        hooks.recordingOrPictureReply = [this](std::span<const uint8_t>) {
            events.push_back("tool");
            return toolAccepts;
        };
        hooks.onPlayCmdReply = [this] { events.push_back("play"); };
        hooks.notifyPlayModeOver = [this](bool error) { events.push_back(error ? "playOver:error" : "playOver"); };
        SetLinkSessionHooks(std::move(hooks));
    }
};

class LinkCollectorTest : public LinkFixture {
  protected:
    void SetUp() override {
        LinkFixture::SetUp();
        hooks_.Install();
    }

    // With no port open the command is only noted, as the reply to await.
    static void Await(const Bytes& command, int replyLength) { SendCommData(command, replyLength); }

    LinkUiHost ui_;
    HookRecorder hooks_;
};

const Bytes kRecordingCmd = Text("recording");
const Bytes kPlayCmd = {0x5A, 0x00, 0x00, 0x00, 0x00, 0x01, 0x5B, 0x06};
const Bytes kReadPasswordBlock = {0x52, 0x02, 0xFA, 0x00, 0x20, 0x10};

TEST_F(LinkCollectorTest, AReplyInPiecesIsCollectedUntilItsLengthAndThenDispatched) {
    SendIdentityRequest();
    EXPECT_EQ(RxLength, kIdentityReplyLen);
    const Bytes reply = StandardIdentity();
    OnReplyBytes(std::span(reply).first(10));
    EXPECT_TRUE(ReplyAwaited);
    EXPECT_EQ(RxCount, 10);
    EXPECT_TRUE(hooks_.events.empty());
    OnReplyBytes(std::span(reply).subspan(10));
    EXPECT_EQ(hooks_.events, (std::vector<std::string>{"check", "next"}));
    EXPECT_EQ(ModelName, "VR70M");
    EXPECT_EQ(RxCount, 0);
}

TEST_F(LinkCollectorTest, ACompleteReplyGoesToTheFirstRecogniserThatTakesIt) {
    struct Case {
        const char* name;
        Bytes command;
        int replyLength;
        std::vector<Bytes> chunks;
        bool modelAccepted;
        bool toolAccepts;
        std::vector<std::string> events;
        int16_t retries;
    };
    using Events = std::vector<std::string>;
    const Bytes program(kProgramCmd.begin(), kProgramCmd.end());
    const Bytes end(kEndCmd.begin(), kEndCmd.end());
    const Bytes block = BlockReply(0x2FA0020);
    const Bytes identity = StandardIdentity();
    const Case cases[] = {
        {"handshake reply", program, 3, {Text("NK\x06")}, true, false, Events{"next"}, 0},
        {"handshake reply after \"recording\": the exchange ends, then the window hears",
         kRecordingCmd,
         3,
         {Text("NK\x06")},
         true,
         false,
         Events{"end:ok", "playOver"},
         0},
        {"acknowledgement", end, 1, {{0x06}}, true, false, Events{"next"}, 0},
        {"acknowledgement of the play command", kPlayCmd, 1, {{0x06}}, true, false, Events{"play"}, 0},
        {"identity accepted", {0x02}, 16, {StandardIdentity()}, true, false, Events{"check", "next"}, 0},
        {"identity refused: ended without END",
         {0x02},
         16,
         {StandardIdentity()},
         false,
         false,
         Events{"check", "end:failed"},
         0},
        {"information 3", {0x03}, 18, {InfoReply(0x03, Text("T3"))}, true, false, Events{"next"}, 0},
        {"information 4", {0x04}, 18, {InfoReply(0x04, Text("T4"))}, true, false, Events{"next"}, 0},
        {"a tool's reply before the codeplug block",
         kReadPasswordBlock,
         24,
         {block},
         true,
         true,
         Events{"tool", "next"},
         0},
        {"codeplug block", kReadPasswordBlock, 24, {block}, true, false, Events{"tool", "block"}, 0},
        {"block of another address: resent",
         kReadPasswordBlock,
         24,
         {BlockReply(0x2FA0030)},
         true,
         false,
         Events{"tool"},
         1},
        {"more than awaited after a second read: resent",
         {0x02},
         16,
         {Bytes(identity.begin(), identity.begin() + 10), identity},
         true,
         false,
         Events{"tool"},
         1},
        {"handshake awaited, acknowledgement comes: taken", program, 1, {{0x06}}, true, false, Events{"next"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLinkState();
        hooks_.events.clear();
        hooks_.modelAccepted = c.modelAccepted;
        hooks_.toolAccepts = c.toolAccepts;
        Await(c.command, c.replyLength);
        BlockAddr = 0x2FA0020;
        for (const auto& chunk : c.chunks) OnReplyBytes(chunk);
        EXPECT_EQ(hooks_.events, c.events);
        EXPECT_EQ(RetryCount, c.retries);
        EXPECT_EQ(TxBuf, c.command);
    }
}

TEST_F(LinkCollectorTest, TheHandshakeReplyToEndLeavesPlaybackModeOnlyInAPlaybackExchange) {
    const Bytes end(kEndCmd.begin(), kEndCmd.end());
    struct Case {
        CommKind kind;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{kCommPlayback, {"end:ok", "playOver"}}, Case{kCommReadPicture, {"next"}}}) {
        SCOPED_TRACE(c.kind);
        ResetLinkState();
        hooks_.events.clear();
        CurCommKind = c.kind;
        Await(end, 3);
        OnReplyBytes(Text("NK\x06"));
        EXPECT_EQ(hooks_.events, c.events);
    }
    // Three silences after the playback "END" end playback mode in error.
    ResetLinkState();
    hooks_.events.clear();
    CurCommKind = kCommPlayback;
    Await(end, 3);
    for (int i = 0; i < 3; ++i) OnReplyBytes({});
    EXPECT_EQ(hooks_.events, (std::vector<std::string>{"playOver:error", "end:failed"}));
    EXPECT_TRUE(ui_.Showed(GetLanguageText(99017)));
    CurCommKind = kCommIdle;
}

TEST_F(LinkCollectorTest, TheCollectionStartsAgainBeforeItWouldReach128Bytes) {
    Await({0x02}, 128);
    OnReplyBytes(Bytes(100, 0x11));
    EXPECT_EQ(RxCount, 100);
    OnReplyBytes(Bytes(50, 0x22));
    EXPECT_EQ(RxCount, 50);
    EXPECT_TRUE(ReplyAwaited);
    // A piece larger than the collection never overruns it; what it holds is no reply.
    OnReplyBytes(Bytes(300, 0x33));
    EXPECT_EQ(RetryCount, 1);
    EXPECT_EQ(hooks_.events, std::vector<std::string>{"tool"});
}

TEST_F(LinkCollectorTest, ThreeFailuresEndAsEachStepAllows) {
    struct Case {
        std::string name;
        int16_t step;
        Bytes command;
        std::optional<MsgAnswer> answer;  // the answer to question 2003, when it is asked
        std::vector<std::string> events;
        bool noReplyMessage;
    };
    std::vector<Case> cases;
    for (const int16_t step : {kStepHandshake, kStepInfo4, kStepBlocks, kStepBlockWrites}) {
        cases.push_back(
            {"step " + std::to_string(step) + " Retry", step, {0x02}, MsgAnswer::Retry, {"restart"}, false});
        cases.push_back(
            {"step " + std::to_string(step) + " Cancel", step, {0x02}, MsgAnswer::Cancel, {"end:failed"}, false});
    }
    cases.push_back({"END of a completed transfer", kStepEndDone, {'E', 'N', 'D'}, std::nullopt, {"end:ok"}, false});
    for (const int16_t step : {kStepIdentity, kStepInfo3, kStepRecordingList, kStepEndFailed}) {
        cases.push_back({"step " + std::to_string(step), step, {0x02}, std::nullopt, {"end:failed"}, true});
    }
    cases.push_back(
        {"playback command", kStepRecordingList, kRecordingCmd, std::nullopt, {"playOver:error", "end:failed"}, true});

    const std::string question = GetLanguageText(2003);
    const std::string noReply = GetLanguageText(99017);
    ASSERT_FALSE(question.empty());
    ASSERT_FALSE(noReply.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLinkState();
        hooks_.events.clear();
        ui_.messages.clear();
        Await(c.command, 3);
        CommStep = c.step;
        OnReplyBytes({});
        OnReplyBytes({});
        EXPECT_EQ(RetryCount, 2);
        EXPECT_EQ(TxBuf, c.command);
        EXPECT_TRUE(hooks_.events.empty());
        if (c.answer) ui_.QueueAnswer(*c.answer);
        OnReplyBytes({});
        EXPECT_EQ(hooks_.events, c.events);
        EXPECT_EQ(ui_.Showed(question), c.answer.has_value());
        EXPECT_EQ(ui_.Showed(noReply), c.noReplyMessage);
        if (c.answer) {
            EXPECT_EQ(ui_.messages.front().buttons, MsgButtons::RetryCancel);
        }
    }
}

TEST_F(LinkCollectorTest, LogsCommandsAndTheCollectionOnlyWhileTheLogIsOn) {
    SendProgramCmd();
    OnReplyBytes(Text("NK\x06"));
    EXPECT_EQ(CommLogCount, 0);

    CommLogOn = true;
    SendProgramCmd();
    EXPECT_EQ(CommStep, kStepHandshake);
    OnReplyBytes(Text("NK"));
    OnReplyBytes(Bytes{0x06});
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("发送联机指令:[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << lines[0];
    EXPECT_EQ(lines[1], "PC Tx:50 52 4F 47 52 41 4D ");
    EXPECT_EQ(lines[2], "PC Rx:4E 4B ");
    EXPECT_EQ(lines[3], "PC Rx:4E 4B 06 ");
}

// ---- the log ----

TEST_F(LinkCollectorTest, LogLinesAreKeptInOrderUntilCleared) {
    AddLogText("打开串口");
    AddLogData(std::array<uint8_t, 3>{0x00, 0x0A, 0xFF}, 0);
    AddLogData(std::array<uint8_t, 1>{0x06}, 1);
    AddLogData({}, 1);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("打开串口:[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << lines[0];
    EXPECT_EQ(lines[1], "PC Tx:00 0A FF ");
    EXPECT_EQ(lines[2], "PC Rx:06 ");
    EXPECT_EQ(lines[3], "PC Rx:");
    EXPECT_EQ(CommLogLine(-1), "");
    EXPECT_EQ(CommLogLine(4), "");
    ClearLog();
    EXPECT_EQ(CommLogCount, 0);
    EXPECT_EQ(CommLogLine(0), "");
}

TEST_F(LinkCollectorTest, AFullLogRefusesTheNextLine) {
    for (int32_t i = 0; i < kCommLogCapacity; ++i) AddLogData({}, 0);
    EXPECT_EQ(CommLogCount, kCommLogCapacity);
    EXPECT_TRUE(ui_.messages.empty());
    AddLogText("one more");
    AddLogData(std::array<uint8_t, 1>{0x06}, 1);
    EXPECT_EQ(CommLogCount, kCommLogCapacity);
    ASSERT_EQ(ui_.messages.size(), 2u);
    EXPECT_EQ(ui_.messages[0].text, "Out Log!");
    EXPECT_EQ(CommLogLine(kCommLogCapacity - 1), "PC Tx:");
}

// ---- waits and the port without a device ----

TEST(LinkTiming, OneTableOfWaitsScaledTogether) {
    using std::chrono::microseconds;
    using std::chrono::milliseconds;
    struct Case {
        LinkWait wait;
        milliseconds base;
    };
    const Case cases[] = {
        {LinkWait::HandshakeRead, milliseconds(1000)},  {LinkWait::BlockReadReply, milliseconds(100)},
        {LinkWait::BlockWriteReply, milliseconds(300)}, {LinkWait::OtherRead, milliseconds(100)},
        {LinkWait::Write, milliseconds(300)},           {LinkWait::PauseBeforeEnd, milliseconds(1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkWaitBase(c.wait), c.base);
        EXPECT_EQ(LinkWaitTime(c.wait), microseconds(c.base));
    }
    SetLinkTimeScale(0.1);
    EXPECT_EQ(LinkWaitTime(LinkWait::HandshakeRead), microseconds(100000));
    EXPECT_EQ(LinkWaitTime(LinkWait::PauseBeforeEnd), microseconds(100));
    SetLinkTimeScale(0.0);
    EXPECT_EQ(LinkTimeScale(), 1.0);
    EXPECT_EQ(LinkWaitTime(LinkWait::BlockWriteReply), microseconds(300000));
}

TEST_F(LinkCollectorTest, WithoutAPortEveryPrimitiveFailsAndChangesNothing) {
    CommLoopFlag = true;
    EXPECT_FALSE(OpenComm(""));
    EXPECT_FALSE(OpenComm((dirs_.userDir().path() / "no-such-port").string()));
    EXPECT_EQ(CommPortHandle, 0);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
    EXPECT_FALSE(IsCommOpen());
    EXPECT_FALSE(SetCommParam(kCommBaudRate, kCommByteSize, kCommStopBitField, kCommParity, kCommEofChar));
    EXPECT_FALSE(SetCommTimeOut(std::chrono::milliseconds(100), std::chrono::milliseconds(300)));
    ClearCommBuffers(true, true);
    EXPECT_TRUE(ReadComm(16).empty());
    EXPECT_EQ(WriteComm(kProgramCmd), 0u);
    CloseComm();
    EXPECT_FALSE(CommLoopFlag);
    EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
    // A send with no port notes the command and returns: no loop runs.
    CommLoopFlag = true;
    SendIdentityRequest();
    EXPECT_EQ(TxBuf, Bytes{0x02});
    EXPECT_TRUE(ReplyAwaited);
}

}  // namespace
