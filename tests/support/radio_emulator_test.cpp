#include "support/radio_emulator.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;
using Action = RadioEmulator::FaultAction;
using Mode = RadioEmulator::Mode;

namespace {

Bytes Hex(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes BigEndian(uint32_t value) {
    return Hex({int(value >> 24 & 0xFF), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF)});
}

uint8_t Sum(const Bytes& bytes, std::size_t first, std::size_t last) {
    return static_cast<uint8_t>(std::accumulate(bytes.begin() + first, bytes.begin() + last + 1, 0u));
}

const Bytes kProgram = Text("PROGRAM");
const Bytes kNk = Hex({0x4E, 0x4B, 0x06});
const Bytes kAck = Hex({0x06});
const Bytes kIdentity =
    Hex({0x49, 0x56, 0x52, 0x37, 0x30, 0x4D, 0x00, 0x00, 0x00, 0x31, 0x30, 0x33, 0x30, 0x00, 0x10, 0x06});

Bytes ReadFrame(uint32_t address) { return Cat({Text("R"), BigEndian(address), Hex({0x10})}); }

Bytes WriteFrame(uint32_t address, const Bytes& data16, int lengthByte = 0x10) {
    Bytes frame = Cat({Text("W"), BigEndian(address), Hex({lengthByte}), data16});
    frame.push_back(Sum(frame, 1, 21));
    frame.push_back(0x06);
    return frame;
}

Bytes PlayFrame(uint32_t index, int flag) {
    Bytes frame = Cat({Text("Z"), BigEndian(index), Hex({flag})});
    frame.push_back(Sum(frame, 0, 5));
    frame.push_back(0x06);
    return frame;
}

Bytes EntryRequest(uint32_t index) { return Cat({Text("V"), BigEndian(index), Hex({0x06})}); }
Bytes DataRequest(uint32_t index, uint32_t offset) {
    return Cat({Text("M"), BigEndian(index), BigEndian(offset), Hex({0x10})});
}

// The password block of zeros, as the radio answers a read of it.
const Bytes kZeroPasswordBlock = Cat({Hex({0x57, 0x02, 0xFA, 0x00, 0x20, 0x10}), Bytes(16, 0), Hex({0x2C, 0x06})});

// The program's end of the line: a raw descriptor on the pseudo-terminal's slave.
class Port {
  public:
    explicit Port(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ < 0) {
            ADD_FAILURE() << "cannot open " << path << ": " << errno;
            return;
        }
        termios line{};
        ::tcgetattr(fd_, &line);
        ::cfmakeraw(&line);
        ::tcsetattr(fd_, TCSANOW, &line);
    }
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    ~Port() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool Send(const Bytes& bytes) { return ::write(fd_, bytes.data(), bytes.size()) == ssize_t(bytes.size()); }

    // Collects up to `count` bytes until the time-out; stops early, with `failed_` set, when the
    // line reports a hang-up or an error.
    Bytes Read(std::size_t count, std::chrono::milliseconds timeout = 2s) {
        Bytes bytes;
        const auto deadline = Clock::now() + timeout;
        while (bytes.size() < count) {
            const auto piece = ReadOnce(count - bytes.size(), deadline);
            if (piece.empty()) break;
            bytes.insert(bytes.end(), piece.begin(), piece.end());
        }
        return bytes;
    }

    // What the first read after something arrived returns (at most `count` bytes).
    Bytes ReadOnce(std::size_t count, Clock::time_point deadline) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::max(left.count(), int64_t{0})));
            if (ready == 0) return {};
            if (ready < 0) {
                if (errno == EINTR) continue;
                failed_ = true;
                return {};
            }
            Bytes bytes(count);
            const auto n = ::read(fd_, bytes.data(), count);
            if (n > 0) {
                bytes.resize(static_cast<std::size_t>(n));
                return bytes;
            }
            if (n < 0 && errno == EAGAIN) continue;
            failed_ = true;  // end of file or EIO: the other side is gone
            return {};
        }
    }

    Bytes Exchange(const Bytes& frame, std::size_t replyLength) {
        EXPECT_TRUE(Send(frame));
        return Read(replyLength);
    }

    bool failed() const { return failed_; }

  private:
    int fd_;
    bool failed_ = false;
};

struct Emulated : ::testing::Test {
    RadioEmulator radio;
    Port port{radio.devicePath()};

    // Proves that nothing but the reply of a frame that follows comes back: a reply that the
    // emulator should not have sent, or surplus bytes, would arrive first.
    void ExpectNothingPending() { EXPECT_EQ(port.Exchange(Hex({0x02}), kIdentity.size()), kIdentity); }
};

Bytes SampleData(uint32_t seed) {
    Bytes data(16);
    for (uint32_t i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(seed + 17 * i);
    return data;
}

RadioEmulator::Recording SampleRecording() {
    RadioEmulator::Recording r;
    r.recNumber = 16;
    r.dataLen = 40;
    r.duration = 0x0102;
    r.year = 2026;
    r.month = 3;
    r.day = 4;
    r.hour = 5;
    r.minute = 6;
    r.rxTxType = 1;
    r.callType = 2;
    r.extraWord = 0x0A0B;
    r.callId = 12345;
    for (int i = 1; i <= 40; ++i) r.data.push_back(static_cast<uint8_t>(i));
    return r;
}

// ---- replies ----

TEST_F(Emulated, AnswersEveryRequestWithItsExactBytes) {
    radio.SetInfoTexts("ABC", "0123456789abcdefXYZ");
    radio.SetRecordings({SampleRecording(), SampleRecording()});
    struct Case {
        const char* name;
        Bytes frame;
        Bytes reply;
    };
    const Case cases[] = {
        {"handshake", kProgram, kNk},
        {"identity, UHF 400-480 example", Hex({0x02}), kIdentity},
        {"information 3", Hex({0x03}), Cat({Hex({0x03}), Text("ABC"), Bytes(13, 0), kAck})},
        {"information 4, cut to 16", Hex({0x04}), Cat({Hex({0x04}), Text("0123456789abcdef"), kAck})},
        {"password block of zeros", Hex({0x52, 0x02, 0xFA, 0x00, 0x20, 0x10}), kZeroPasswordBlock},
        {"block write", WriteFrame(0x100, SampleData(1)), kAck},
        {"recording count", Hex({0x58, 0, 0, 0, 0, 0x06}), Hex({0x58, 0, 0, 0, 2, 0x06})},
        {"recording entry", EntryRequest(1),
         Hex({0x56, 0x10, 0, 0, 0, 0, 0,    0,    0,    0x28, 0,    0,    0, 0x02, 0x01, 0xEA, 0x07,
              3,    4,    5, 6, 1, 2, 0x0B, 0x0A, 0x00, 0x00, 0x30, 0x39, 0, 0,    0,    0,    0x06})},
        {"recording entry not held", EntryRequest(7), Cat({Hex({0x56}), Bytes(32, 0), kAck})},
        {"recording data, zeros past the end", DataRequest(0, 32),
         Cat({Hex({0x4D, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x10, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28}), Bytes(8, 0),
              Hex({0x54, 0x06})})},
        {"recording data not held", DataRequest(9, 0),
         Cat({Hex({0x4D, 0, 0, 0, 9, 0, 0, 0, 0, 0x10}), Bytes(16, 0), Hex({0x19, 0x06})})},
        {"end of programming", Text("END"), kAck},
        {"enter playback", Text("recording"), kNk},
        {"play entry 0", Hex({0x5A, 0, 0, 0, 0, 0x01, 0x5B, 0x06}), kAck},
        {"end of playback", Text("END"), kNk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(port.Exchange(c.frame, c.reply.size()), c.reply);
    }
    ExpectNothingPending();
}

TEST_F(Emulated, IdentityAndCountFollowTheSettings) {
    radio.SetModel("ABCDEFGHIJ");
    radio.SetBandCode(36);
    radio.SetVersionBytes({0x32, 0xFF, 0x00, 0x35});
    radio.SetHardwareByte(0x0A);
    EXPECT_EQ(port.Exchange(Hex({0x02}), 16),
              Hex({0x49, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 36, 0x32, 0xFF, 0x00, 0x35, 0x00, 0x0A, 0x06}));

    const Bytes countRequest = Hex({0x58, 0, 0, 0, 0, 0x06});
    EXPECT_EQ(port.Exchange(countRequest, 6), Hex({0x58, 0, 0, 0, 0, 0x06}));
    radio.SetRecordingCountOverride(-1);
    EXPECT_EQ(port.Exchange(countRequest, 6), Hex({0x58, 0xFF, 0xFF, 0xFF, 0xFF, 0x06}));
    radio.SetRecordingCountOverride(50001);
    EXPECT_EQ(port.Exchange(countRequest, 6), Hex({0x58, 0x00, 0x00, 0xC3, 0x51, 0x06}));
}

// ---- memory ----

TEST_F(Emulated, WrittenBlocksAreStoredAndReadBack) {
    const uint32_t address = 0x42C9FF0;
    const Bytes data = SampleData(0xA0);
    EXPECT_EQ(port.Exchange(WriteFrame(address, data), 1), kAck);
    EXPECT_EQ(radio.Peek(address, 16), data);
    Bytes expected = Cat({Text("W"), BigEndian(address), Hex({0x10}), data});
    expected.push_back(Sum(expected, 1, 21));
    expected.push_back(0x06);
    EXPECT_EQ(port.Exchange(ReadFrame(address), 24), expected);
}

TEST(RadioEmulatorMemory, NeverWrittenBytesReadAsTheFillWheneverItWasSet) {
    RadioEmulator radio;
    EXPECT_EQ(radio.Peek(0x2FA0020, 4), Bytes(4, 0x00));
    // Across a 4 KiB page boundary, then a fill set afterwards: only untouched bytes follow it.
    radio.Poke(0x24C0FFE, Hex({1, 2, 3, 4}));
    radio.SetFill(0xFF);
    EXPECT_EQ(radio.Peek(0x24C0FFC, 8), Hex({0xFF, 0xFF, 1, 2, 3, 4, 0xFF, 0xFF}));
    EXPECT_EQ(radio.Peek(0x7FFFFF0, 2), Hex({0xFF, 0xFF}));
}

TEST(RadioEmulatorMemory, EmptyRadioPresetClearsTheUsedBitmapsAndEmptiesTheContacts) {
    RadioEmulator radio;
    radio.SetFill(0xFF);
    radio.PresetEmptyRadio();
    struct Area {
        uint32_t address;
        std::size_t size;
        uint8_t value;
    };
    const Area areas[] = {
        {0x24C1500, 32, 0x00}, {0x24C1300, 2, 0x00},  {0x24C1320, 32, 0x00},   {0x24C1340, 2, 0x00},
        {0x24C0C80, 16, 0x00}, {0x24C1280, 16, 0x00}, {0x24C2600, 16, 0x00},   {0x25C0B10, 32, 0x00},
        {0x1042000, 32, 0x00}, {0x1042080, 8, 0x00},  {0x2640000, 1264, 0xFF}, {0x2600000, 4000, 0xFF},
    };
    for (const auto& area : areas) {
        SCOPED_TRACE(area.address);
        EXPECT_EQ(radio.Peek(area.address, area.size), Bytes(area.size, area.value));
    }
    // Just past a bitmap the fill shows again.
    EXPECT_EQ(radio.Peek(0x24C1302, 1), Hex({0xFF}));
}

TEST(RadioEmulatorMemory, SeedingCopiesTheRangesOfTheImageOnly) {
    RadioEmulator radio;
    Bytes image(0x3000);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + 1);
    radio.SeedFromImage(image, {{0x100, 0x110}, {0x2FF8, 0x4000}});
    EXPECT_EQ(radio.Peek(0x0FF, 1), Hex({0}));
    EXPECT_EQ(radio.Peek(0x100, 16), Bytes(image.begin() + 0x100, image.begin() + 0x110));
    EXPECT_EQ(radio.Peek(0x110, 1), Hex({0}));
    // A range past the image's end stops at the end.
    EXPECT_EQ(radio.Peek(0x2FF8, 8), Bytes(image.begin() + 0x2FF8, image.end()));
    EXPECT_EQ(radio.Peek(0x3000, 1), Hex({0}));
}

// ---- framing ----

TEST_F(Emulated, FramesArrivingInPiecesAreCollected) {
    radio.SetIncompleteFrameGap(1s);
    const Bytes write = WriteFrame(0x800000, SampleData(3));
    ASSERT_TRUE(port.Send(Bytes(write.begin(), write.begin() + 1)));
    ASSERT_TRUE(radio.WaitForBufferedBytes(1, 2s));
    ASSERT_TRUE(port.Send(Bytes(write.begin() + 1, write.begin() + 11)));
    ASSERT_TRUE(radio.WaitForBufferedBytes(11, 2s));
    EXPECT_TRUE(port.Send(Bytes(write.begin() + 11, write.end())));
    EXPECT_EQ(port.Read(1), kAck);
    EXPECT_EQ(radio.Peek(0x800000, 16), SampleData(3));

    ASSERT_TRUE(port.Send(Text("PRO")));
    ASSERT_TRUE(radio.WaitForBufferedBytes(3, 2s));
    EXPECT_TRUE(port.Send(Text("GRAM")));
    EXPECT_EQ(port.Read(3), kNk);
    EXPECT_EQ(radio.Log().size(), 2u);
}

TEST_F(Emulated, UnknownBytesAreDroppedOneByOne) {
    EXPECT_EQ(port.Exchange(Cat({Hex({0xAA, 0x00}), kProgram}), 3), kNk);
    ASSERT_TRUE(radio.WaitForFrames(3, 2s));
    const auto log = radio.Log();
    EXPECT_TRUE(log[0].dropped);
    EXPECT_EQ(log[0].frame, Hex({0xAA}));
    EXPECT_TRUE(log[1].dropped);
    EXPECT_EQ(log[1].frame, Hex({0x00}));
    EXPECT_FALSE(log[2].dropped);
    EXPECT_EQ(log[2].reply, kNk);
    ExpectNothingPending();
}

TEST_F(Emulated, AFrameLeftIncompleteLongerThanTheGapIsDropped) {
    radio.SetIncompleteFrameGap(10ms);
    const auto sent = Clock::now();
    ASSERT_TRUE(port.Send(Text("PRO")));
    ASSERT_TRUE(radio.WaitForFrames(1, 2s));
    const auto entry = radio.Log()[0];
    EXPECT_TRUE(entry.dropped);
    EXPECT_EQ(entry.type, 'P');
    EXPECT_EQ(entry.frame, Text("PRO"));
    EXPECT_GE(entry.time - sent, 10ms);
    EXPECT_TRUE(entry.reply.empty());
    EXPECT_EQ(port.Exchange(kProgram, 3), kNk);
}

TEST_F(Emulated, BrokenFramesAreDroppedWholeWithoutAReply) {
    Bytes badChecksum = WriteFrame(0x100, Cat({kProgram, Text("R"), Bytes(8, 0)}));
    ++badChecksum[22];
    Bytes badTrailer = WriteFrame(0x100, SampleData(5));
    badTrailer[23] = 0x15;
    Bytes badPlayChecksum = PlayFrame(0, 1);
    ++badPlayChecksum[6];
    struct Case {
        const char* name;
        Bytes frame;
    };
    const Case cases[] = {
        {"W, checksum off, data spelling PROGRAM", badChecksum},
        {"W, length byte 0F", WriteFrame(0x100, SampleData(5), 0x0F)},
        {"W, no trailing 06", badTrailer},
        {"R, length byte 20", Hex({0x52, 0, 0, 1, 0, 0x20})},
        {"X, non-zero byte", Hex({0x58, 0, 0, 1, 0, 0x06})},
        {"V, no trailing 06", Hex({0x56, 0, 0, 0, 0, 0x00})},
        {"M, length byte 0", Hex({0x4D, 0, 0, 0, 0, 0, 0, 0, 0, 0x00})},
        {"Z, checksum off", badPlayChecksum},
        {"Z, flag 2", PlayFrame(0, 2)},
        {"PROGRAx", Text("PROGRAx")},
        {"ENd", Text("ENd")},
        {"recordinG", Text("recordinG")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        radio.ClearLog();
        ASSERT_TRUE(port.Send(c.frame));
        ASSERT_TRUE(radio.WaitForFrames(1, 2s));
        const auto entry = radio.Log()[0];
        EXPECT_TRUE(entry.dropped);
        EXPECT_EQ(entry.frame, c.frame);
        EXPECT_TRUE(entry.reply.empty());
        ExpectNothingPending();
    }
    EXPECT_EQ(radio.Peek(0x100, 16), Bytes(16, 0));
    EXPECT_EQ(radio.CurrentMode(), Mode::Idle);
    EXPECT_EQ(radio.PlayingIndex(), std::nullopt);
}

// ---- states ----

TEST_F(Emulated, ASecondHandshakeRestartsTheSessionWithoutEnd) {
    EXPECT_EQ(port.Exchange(kProgram, 3), kNk);
    EXPECT_EQ(port.Exchange(Hex({0x02}), 16), kIdentity);
    EXPECT_EQ(port.Exchange(kProgram, 3), kNk);
    EXPECT_EQ(radio.CurrentMode(), Mode::Programming);
    EXPECT_EQ(port.Exchange(Hex({0x52, 0x02, 0xFA, 0x00, 0x20, 0x10}), 24), kZeroPasswordBlock);
    EXPECT_EQ(port.Exchange(Text("END"), 1), kAck);
    EXPECT_EQ(radio.CurrentMode(), Mode::Idle);
    // Outside a session the emulator is still a memory and answers.
    EXPECT_EQ(port.Exchange(Text("END"), 1), kAck);
    EXPECT_EQ(port.Exchange(ReadFrame(0x2FA0020), 24), kZeroPasswordBlock);
}

TEST(RadioEmulatorStates, PlaybackSurvivesPortClosesAndEndsWithNk) {
    RadioEmulator radio;
    struct Step {
        Bytes frame;
        Bytes reply;
        Mode mode;
        std::optional<uint32_t> playing;
    };
    // Each group is one opening of the port; the handshake before a playback command is optional.
    const std::vector<std::vector<Step>> openings = {
        {{kProgram, kNk, Mode::Programming, {}}, {Text("recording"), kNk, Mode::Playback, {}}},
        {{kProgram, kNk, Mode::Playback, {}}, {PlayFrame(0, 1), kAck, Mode::Playback, 0u}},
        {{PlayFrame(0, 0), kAck, Mode::Playback, {}},
         {PlayFrame(0x10203, 1), kAck, Mode::Playback, 0x10203u},
         {Text("recording"), kNk, Mode::Playback, 0x10203u}},
        {{Text("END"), kNk, Mode::Idle, {}}},
        {{Text("recording"), kNk, Mode::Playback, {}}},
        {{Hex({0x02}), kIdentity, Mode::Programming, {}}, {Text("END"), kAck, Mode::Idle, {}}},
    };
    for (std::size_t i = 0; i < openings.size(); ++i) {
        SCOPED_TRACE(i);
        Port port(radio.devicePath());
        for (const auto& step : openings[i]) {
            EXPECT_EQ(port.Exchange(step.frame, step.reply.size()), step.reply);
            EXPECT_EQ(radio.CurrentMode(), step.mode);
            EXPECT_EQ(radio.PlayingIndex(), step.playing);
        }
    }
}

TEST_F(Emulated, StrictModeIgnoresRequestsOutsideTheirState) {
    radio.SetStrict(true);
    const Bytes silent[] = {ReadFrame(0x2FA0020), Hex({0x02}), Text("END"), PlayFrame(0, 1)};
    for (const auto& frame : silent) ASSERT_TRUE(port.Send(frame));
    ASSERT_TRUE(radio.WaitForFrames(4, 2s));
    EXPECT_EQ(port.Exchange(kProgram, 3), kNk);
    EXPECT_EQ(port.Exchange(ReadFrame(0x2FA0020), 24), kZeroPasswordBlock);
    ASSERT_TRUE(port.Send(PlayFrame(0, 1)));  // not in playback mode
    EXPECT_EQ(port.Exchange(Text("recording"), 3), kNk);
    EXPECT_EQ(port.Exchange(PlayFrame(0, 1), 1), kAck);
    EXPECT_EQ(port.Exchange(Text("END"), 3), kNk);
    const auto log = radio.Log();
    ASSERT_EQ(log.size(), 10u);
    for (const std::size_t ignored : {0u, 1u, 2u, 3u, 6u}) {
        EXPECT_FALSE(log[ignored].dropped);
        EXPECT_TRUE(log[ignored].reply.empty()) << ignored;
    }
}

// ---- faults ----

TEST(RadioEmulatorFaults, ChangeTheReplyBytesAsAsked) {
    const Bytes passwordRead = ReadFrame(0x2FA0020);
    Bytes badSum = kZeroPasswordBlock;
    ++badSum[22];
    struct Case {
        const char* name;
        RadioEmulator::FaultRule rule;
        Bytes frame;
        Bytes reply;
    };
    const Case cases[] = {
        {"checksum of a block", {.type = 'R', .action = Action::CorruptChecksum}, passwordRead, badSum},
        {"checksum of recording data",
         {.type = 'M', .action = Action::CorruptChecksum},
         DataRequest(0, 0),
         Cat({Hex({0x4D}), Bytes(8, 0), Hex({0x10}), Bytes(16, 0), Hex({0x11, 0x06})})},
        {"another address, top bit set",
         {.type = 'R', .action = Action::WrongAddress, .wrongAddress = 0x80000000},
         passwordRead,
         Cat({Hex({0x57, 0x80, 0, 0, 0, 0x10}), Bytes(16, 0), Hex({0x90, 0x06})})},
        {"first byte",
         {.type = 'R', .action = Action::WrongFirstByte},
         passwordRead,
         Cat({Hex({0xA8}), Bytes(kZeroPasswordBlock.begin() + 1, kZeroPasswordBlock.end())})},
        {"length byte",
         {.type = 'R', .action = Action::WrongLengthByte},
         passwordRead,
         Cat({Hex({0x57, 0x02, 0xFA, 0x00, 0x20, 0x0F}), Bytes(16, 0), Hex({0x2B, 0x06})})},
        {"trailer of the handshake reply, any type",
         {.action = Action::MissingTrailer},
         kProgram,
         Hex({0x4E, 0x4B, 0x00})},
        {"extra bytes",
         {.type = 'R', .action = Action::ExtraBytes, .count = 2},
         passwordRead,
         Cat({kZeroPasswordBlock, Hex({0x06, 0x06})})},
        {"extra bytes of a chosen value",
         {.type = 'X', .action = Action::ExtraBytes, .count = 1, .extraByte = 0x4E},
         Hex({0x58, 0, 0, 0, 0, 0x06}),
         Hex({0x58, 0, 0, 0, 0, 0x06, 0x4E})},
        {"partial",
         {.type = 'R', .action = Action::Partial, .count = 5},
         passwordRead,
         Hex({0x57, 0x02, 0xFA, 0x00, 0x20})},
        {"refused write", {.type = 'W', .action = Action::NonAck}, WriteFrame(0x100, SampleData(9)), Hex({0x15})},
        {"refused play", {.type = 'Z', .action = Action::NonAck}, PlayFrame(4, 1), Hex({0x15})},
        {"first byte of an entry",
         {.type = 'V', .action = Action::WrongFirstByte},
         EntryRequest(0),
         Cat({Hex({0xA9}), Bytes(32, 0), kAck})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioEmulator radio;
        Port port(radio.devicePath());
        ASSERT_EQ(port.Exchange(Text("recording"), 3), kNk);  // so that "Z" acts
        RadioEmulator::FaultRule rule = c.rule;
        rule.attempts = 1;
        radio.AddFault(rule);
        EXPECT_EQ(port.Exchange(c.frame, c.reply.size()), c.reply);
        ASSERT_TRUE(radio.WaitForFrames(2, 2s));
        EXPECT_EQ(radio.Log()[1].reply, c.reply);
        // The rule is spent: the same frame now gets its plain reply, and nothing was left over.
        radio.ClearFaults();
        if (c.frame[0] == 'R') {
            EXPECT_EQ(port.Exchange(c.frame, 24), kZeroPasswordBlock);
        }
        EXPECT_EQ(port.Exchange(Hex({0x02}), kIdentity.size()), kIdentity);
        EXPECT_EQ(radio.Peek(0x100, 16), Bytes(16, 0));  // a refused write is not stored
        EXPECT_EQ(radio.PlayingIndex(), std::nullopt);   // a refused play does not start
    }
}

TEST_F(Emulated, SilenceCountsAttemptsPerRuleAndAddress) {
    radio.AddFault({.type = 'R', .address = 0x2FA0020, .attempts = 2, .action = Action::Silent});
    // Another address is not the rule's, nor is another type.
    EXPECT_EQ(port.Exchange(ReadFrame(0x2FA0030), 24),
              Cat({Hex({0x57, 0x02, 0xFA, 0x00, 0x30, 0x10}), Bytes(16, 0), Hex({0x3C, 0x06})}));
    EXPECT_EQ(port.Exchange(WriteFrame(0x2FA0020, Bytes(16, 0)), 1), kAck);
    ASSERT_TRUE(port.Send(ReadFrame(0x2FA0020)));
    ASSERT_TRUE(port.Send(ReadFrame(0x2FA0020)));
    ASSERT_TRUE(radio.WaitForFrames(4, 2s));
    // The third attempt at its address is answered.
    EXPECT_EQ(port.Exchange(ReadFrame(0x2FA0020), 24), kZeroPasswordBlock);
    ExpectNothingPending();

    // An unanswered "END" still ends the session.
    radio.AddFault({.type = 'E', .action = Action::Silent});
    EXPECT_EQ(port.Exchange(kProgram, 3), kNk);
    ASSERT_TRUE(port.Send(Text("END")));
    ASSERT_TRUE(radio.WaitForFrames(8, 2s));
    EXPECT_EQ(radio.CurrentMode(), Mode::Idle);
    ExpectNothingPending();
}

TEST_F(Emulated, DelayedRepliesComeLate) {
    radio.AddFault({.type = 'E', .action = Action::Delay, .delay = 40ms});
    const auto sent = Clock::now();
    EXPECT_EQ(port.Exchange(Text("END"), 1), kAck);
    EXPECT_GE(Clock::now() - sent, 40ms);
}

TEST_F(Emulated, SplitRepliesComeInTwoPiecesWithTheGapBetween) {
    // A long gap, so that a loaded machine that wakes the test late still sees two pieces.
    radio.AddFault({.type = 'R', .action = Action::Split, .delay = 250ms, .count = 5});
    ASSERT_TRUE(port.Send(ReadFrame(0x2FA0020)));
    const auto first = port.ReadOnce(24, Clock::now() + 2s);
    const auto firstTime = Clock::now();
    EXPECT_EQ(first, Bytes(kZeroPasswordBlock.begin(), kZeroPasswordBlock.begin() + 5));
    EXPECT_EQ(port.Read(19), Bytes(kZeroPasswordBlock.begin() + 5, kZeroPasswordBlock.end()));
    // Measured from the test's read of the first piece, which can only have come later than its sending.
    EXPECT_GE(Clock::now() - firstTime, 100ms);
}

TEST_F(Emulated, AStrayByteFollowsTheReplyLater) {
    radio.AddFault({.type = 'R', .action = Action::StrayByteAfter, .delay = 50ms, .extraByte = 0x57});
    const auto sent = Clock::now();
    ASSERT_TRUE(port.Send(ReadFrame(0x2FA0020)));
    EXPECT_EQ(port.Read(24), kZeroPasswordBlock);
    EXPECT_EQ(port.Read(1), Hex({0x57}));
    EXPECT_GE(Clock::now() - sent, 50ms);
    ASSERT_TRUE(radio.WaitForFrames(1, 2s));
    EXPECT_EQ(radio.Log()[0].reply, Cat({kZeroPasswordBlock, Hex({0x57})}));
}

TEST_F(Emulated, PacingHoldsBackRepliesAsARealLineWould) {
    radio.SetLineSpeedPacing(true);
    const auto wire = [](int bytes) { return std::chrono::nanoseconds(bytes * 10'000'000'000LL / 921'600); };
    // Frames written at once still arrive one after the other: ten writes of 24 bytes, each
    // answered with one byte.
    Bytes writes;
    for (uint32_t i = 0; i < 10; ++i) {
        const Bytes frame = WriteFrame(0x100 + 16 * i, SampleData(i));
        writes.insert(writes.end(), frame.begin(), frame.end());
    }
    auto sent = Clock::now();
    EXPECT_EQ(port.Exchange(writes, 10), Bytes(10, 0x06));
    EXPECT_GE(Clock::now() - sent, wire(10 * 24 + 1));
    // Replies queue on their own line: ten identity requests of one byte, 160 bytes back.
    sent = Clock::now();
    EXPECT_EQ(port.Exchange(Bytes(10, 0x02), 160).size(), 160u);
    EXPECT_GE(Clock::now() - sent, wire(1 + 10 * 16));
}

// ---- hang-up and log ----

TEST_F(Emulated, HangUpMakesTheProgramsReadsFail) {
    EXPECT_EQ(port.Exchange(kProgram, 3), kNk);
    radio.HangUp();
    const auto start = Clock::now();
    EXPECT_TRUE(port.Read(3, 5s).empty());
    EXPECT_TRUE(port.failed());
    EXPECT_LT(Clock::now() - start, 4s);
}

TEST_F(Emulated, AHangUpFaultClosesTheLineAtItsFrame) {
    radio.AddFault({.type = 'R', .address = 0x2FA0030, .action = Action::HangUp});
    EXPECT_EQ(port.Exchange(ReadFrame(0x2FA0020), 24), kZeroPasswordBlock);
    EXPECT_TRUE(port.Exchange(ReadFrame(0x2FA0030), 24).empty());
    EXPECT_TRUE(port.failed());
    const auto log = radio.Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[1].reply.empty());
}

TEST_F(Emulated, LogsEveryFrameWithItsReply) {
    const Bytes write = WriteFrame(0x840000, SampleData(2));
    const Bytes frames[] = {kProgram, Hex({0x02}), ReadFrame(0x2FA0020), write, DataRequest(3, 0x30), Text("END")};
    const auto start = Clock::now();
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        ASSERT_TRUE(port.Send(frames[i]));
        ASSERT_TRUE(radio.WaitForFrames(i + 1, 2s));
    }
    const auto log = radio.Log();
    ASSERT_EQ(log.size(), 6u);
    const char types[] = {'P', 0x02, 'R', 'W', 'M', 'E'};
    const uint32_t addresses[] = {0, 0, 0x2FA0020, 0x840000, 3, 0};
    auto previous = start;
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].type, types[i]);
        EXPECT_EQ(log[i].address, addresses[i]);
        EXPECT_EQ(log[i].frame, frames[i]);
        EXPECT_FALSE(log[i].dropped);
        EXPECT_GE(log[i].time, previous);
        previous = log[i].time;
    }
    EXPECT_EQ(log[4].offset, 0x30u);
    EXPECT_EQ(log[2].reply, kZeroPasswordBlock);
    EXPECT_EQ(log[3].reply, kAck);
    EXPECT_EQ(port.Read(3 + 16 + 24 + 1 + 28 + 1).size(), 73u);

    radio.ClearLog();
    EXPECT_TRUE(radio.Log().empty());
    EXPECT_FALSE(radio.WaitForFrames(1, 1ms));
}

}  // namespace
