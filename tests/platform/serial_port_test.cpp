#include "platform/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/serial_flags.h"
#include "support/bounded_call.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using Bytes = std::vector<uint8_t>;

namespace {

class UniqueFd {
  public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~UniqueFd() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

Bytes Pattern(std::size_t size, uint8_t first) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

// Polls the condition until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, milliseconds limit = 2000ms) {
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

template <typename F>
milliseconds Timed(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// A pseudo-terminal standing in for the radio: the port opens the slave by its path, the test
// talks through the master. The test keeps a slave descriptor of its own open throughout, so the
// master never sees the hang-up of the slave's last close, and uses it to look at the line.
class SerialPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        master_.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        ASSERT_GE(master_.get(), 0);
        ASSERT_EQ(::grantpt(master_.get()), 0);
        ASSERT_EQ(::unlockpt(master_.get()), 0);
        std::array<char, 128> name{};
        ASSERT_EQ(::ptsname_r(master_.get(), name.data(), name.size()), 0);
        path_ = name.data();
        slave_.reset(::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
        ASSERT_GE(slave_.get(), 0);
        termios raw{};
        ASSERT_EQ(::tcgetattr(slave_.get(), &raw), 0);
        ::cfmakeraw(&raw);
        ASSERT_EQ(::tcsetattr(slave_.get(), TCSANOW, &raw), 0);
    }

    // The port as the link opens it.
    void OpenPort(microseconds readTimeout, microseconds writeTimeout = 20ms) {
        ASSERT_TRUE(port_.Open(path_));
        ASSERT_TRUE(port_.SetLine(921600));
        port_.SetTimeouts(readTimeout, writeTimeout);
    }

    void MasterWrite(const Bytes& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::write(master_.get(), bytes.data() + done, bytes.size() - done);
            ASSERT_GT(put, 0);
            done += static_cast<std::size_t>(put);
        }
    }

    // What the port sent, up to `count` bytes or until nothing more comes within the limit.
    Bytes MasterRead(std::size_t count, milliseconds limit = 2000ms) {
        Bytes bytes;
        const auto end = Clock::now() + limit;
        while (bytes.size() < count && Clock::now() < end) {
            pollfd entry{master_.get(), POLLIN, 0};
            const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
            if (::poll(&entry, 1, static_cast<int>(left) + 1) <= 0) break;
            std::array<uint8_t, 256> chunk{};
            const ssize_t got = ::read(master_.get(), chunk.data(), std::min(chunk.size(), count - bytes.size()));
            if (got <= 0) break;
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        }
        return bytes;
    }

    // Bytes that reached the line discipline and wait for a reader.
    int PendingInput() const {
        int pending = -1;
        ::ioctl(slave_.get(), FIONREAD, &pending);
        return pending;
    }

    UniqueFd master_;
    UniqueFd slave_;
    std::string path_;
    SerialPort port_;
};

TEST_F(SerialPortTest, SetLineMakesARaw8N1LineWithoutFlowControl) {
    // Start from a cooked line with everything the link must not have.
    termios cooked{};
    ASSERT_EQ(::tcgetattr(slave_.get(), &cooked), 0);
    cooked.c_iflag |= IXON | IXOFF | ICRNL | ISTRIP;
    cooked.c_oflag |= OPOST | ONLCR;
    cooked.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    cooked.c_cflag = (cooked.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
    ASSERT_EQ(::tcsetattr(slave_.get(), TCSANOW, &cooked), 0);

    ASSERT_TRUE(port_.Open(path_));
    EXPECT_FALSE(port_.SetLine(12345)) << "no such standard rate";
    ASSERT_TRUE(port_.SetLine(921600));

    termios line{};
    ASSERT_EQ(::tcgetattr(slave_.get(), &line), 0);
    EXPECT_EQ(::cfgetispeed(&line), static_cast<speed_t>(B921600));
    EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B921600));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
}

TEST_F(SerialPortTest, AClosedPortDoesNothing) {
    SerialPort closed;
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_FALSE(closed.SetLine(921600));
    closed.Purge(true, true);
    closed.PurgeIfPending(true, true);
    const auto elapsed = Timed([&] { EXPECT_TRUE(closed.Read(16).empty()); });
    EXPECT_LT(elapsed, 50ms);
    const Bytes bytes = Pattern(4, 1);
    EXPECT_EQ(closed.Write(bytes), 0u);
    closed.Close();
}

TEST(SerialPortOpen, RefusesWhatIsNoUsableTerminal) {
    TempDir dir;
    dir.write("plain", "not a terminal");
    using Reason = PortOpenFailure::Reason;
    const struct {
        std::string path;
        Reason reason;  // for the message that tells the user what to do
    } cases[] = {
        {(dir.path() / "missing").string(), Reason::Missing},
        {dir.file("plain").string(), Reason::NotSerial},
        {dir.path().string(), Reason::Other},
        {"/dev/null", Reason::NotSerial},
        {"", Reason::Missing},
    };
    for (const auto& c : cases) {
        SerialPort port;
        EXPECT_FALSE(port.Open(c.path)) << c.path;
        EXPECT_FALSE(port.IsOpen()) << c.path;
        EXPECT_EQ(port.LastOpenFailure().reason, c.reason) << c.path;
        EXPECT_EQ(port.LastOpenFailure().detail.empty(), c.reason != Reason::Other) << c.path;
    }
}

// A driver with serial flags, standing in through the seam: what it holds and every call made.
struct FakeSerialDriver {
    static inline bool hasFlags = true;
    static inline bool refusesSet = false;
    static inline int flags = 0;
    static inline std::vector<int> sets;

    static bool Get(int, int& out) {
        out = flags;
        return hasFlags;
    }
    static bool Set(int, int value) {
        sets.push_back(value);
        if (refusesSet) return false;
        flags = value;
        return true;
    }
};

class LowLatencyTest : public SerialPortTest {
  protected:
    void SetUp() override {
        SerialPortTest::SetUp();
        FakeSerialDriver::hasFlags = true;
        FakeSerialDriver::refusesSet = false;
        FakeSerialDriver::sets.clear();
        SetSerialFlagAccess({FakeSerialDriver::Get, FakeSerialDriver::Set});
    }
    void TearDown() override { SetSerialFlagAccess({}); }
};

TEST_F(LowLatencyTest, OpenAsksForLowLatencyAndCloseGivesTheOldFlagsBack) {
    constexpr int kOther = 0x40;  // a flag the port must keep
    constexpr int kLow = 0x2000;  // ASYNC_LOW_LATENCY
    struct Case {
        const char* label;
        bool hasFlags;
        bool refusesSet;
        int before;
        std::vector<int> setsWhileOpen;
        std::vector<int> setsInAll;
    };
    const Case cases[] = {
        {"asked and undone", true, false, kOther, {kOther | kLow}, {kOther | kLow, kOther}},
        {"already low latency: left alone", true, false, kOther | kLow, {}, {}},
        {"no such flags (a pseudo-terminal)", false, false, kOther, {}, {}},
        {"refused: the port still opens", true, true, kOther, {kOther | kLow}, {kOther | kLow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FakeSerialDriver::hasFlags = c.hasFlags;
        FakeSerialDriver::refusesSet = c.refusesSet;
        FakeSerialDriver::flags = c.before;
        FakeSerialDriver::sets.clear();
        {
            SerialPort port;
            ASSERT_TRUE(port.Open(path_));
            EXPECT_EQ(FakeSerialDriver::sets, c.setsWhileOpen);
            // The flags travel with a moved port and are given back once.
            SerialPort moved(std::move(port));
            port.Close();
            EXPECT_EQ(FakeSerialDriver::sets, c.setsWhileOpen);
        }
        EXPECT_EQ(FakeSerialDriver::sets, c.setsInAll);
        if (!c.refusesSet) {
            EXPECT_EQ(FakeSerialDriver::flags, c.before);
        }
    }
}

// The driver's own calls on a pseudo-terminal: no flags there, so opening and closing go on as before.
TEST_F(SerialPortTest, APseudoTerminalHasNoLowLatencyFlagAndStillOpens) {
    int flags = 0;
    EXPECT_FALSE(CurrentSerialFlagAccess().get(slave_.get(), flags));
    EXPECT_EQ(RequestLowLatency(slave_.get()), std::nullopt);
    OpenPort(10ms);
    port_.Close();
    EXPECT_TRUE(port_.Open(path_));
}

TEST_F(SerialPortTest, OpenIsExclusiveUntilTheOwnerLetsGo) {
    OpenPort(10ms);
    SerialPort second;
    EXPECT_FALSE(second.Open(path_)) << "a second open of the same device must fail";
    EXPECT_EQ(second.LastOpenFailure().reason, PortOpenFailure::Reason::InUse);
    if (::geteuid() != 0) {
        // The device itself refuses everyone else; a privileged user passes that check.
        UniqueFd other(::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        EXPECT_LT(other.get(), 0);
    }

    // Moving hands the ownership over; the moved-from port is closed and changes nothing.
    SerialPort moved(std::move(port_));
    EXPECT_FALSE(port_.IsOpen());
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_FALSE(second.Open(path_));
    MasterWrite({0x42});
    ASSERT_TRUE(WaitUntil([&] { return PendingInput() == 1; }));
    EXPECT_EQ(moved.Read(1), Bytes{0x42});

    moved.Close();
    EXPECT_FALSE(moved.IsOpen());
    ASSERT_TRUE(second.Open(path_)) << "closing must release the device";
    EXPECT_EQ(second.LastOpenFailure().reason, PortOpenFailure::Reason::None);
    {
        SerialPort assigned;
        assigned = std::move(second);
        EXPECT_TRUE(assigned.IsOpen());
        EXPECT_FALSE(second.IsOpen());
    }
    EXPECT_TRUE(port_.Open(path_)) << "destroying must release the device";
}

// The bytes the radio side sends during one Read, each piece `at` after the read began.
struct Piece {
    milliseconds at;
    Bytes bytes;
};

struct ReadCase {
    const char* name;
    milliseconds timeout;  // T
    std::size_t count;     // N
    std::vector<Piece> pieces;
    std::size_t minSize, maxSize;  // of the result, a prefix of all pieces
    milliseconds minElapsed, maxElapsed;
};

std::vector<Piece> Trickle(milliseconds from, milliseconds step, milliseconds to) {
    std::vector<Piece> pieces;
    uint8_t value = 0x80;
    for (auto at = from; at <= to; at += step) pieces.push_back({at, {value++}});
    return pieces;
}

TEST_F(SerialPortTest, ReadEndsAtTheCountTheGapOrTheTotal) {
    const ReadCase cases[] = {
        // A read that waited for a gap after the last byte would take 200 ms.
        {"complete reply", 200ms, 16, {{0ms, Pattern(16, 1)}}, 16, 16, 0ms, 150ms},
        // A gap rule that ran before the first byte would return early and empty.
        {"late first byte, then all", 20ms, 16, {{100ms, Pattern(16, 1)}}, 16, 16, 100ms, 1000ms},
        {"short reply ends at the gap", 20ms, 100, {{0ms, Pattern(5, 1)}}, 5, 5, 20ms, 1000ms},
        {"reply split by a short gap", 30ms, 16, {{0ms, Pattern(10, 1)}, {10ms, Pattern(6, 11)}}, 16, 16, 10ms, 400ms},
        {"nothing at all", 20ms, 4, {}, 0, 0, 100ms, 1100ms},
        // Bytes T / 2 apart never open a gap of T, and the eighth comes after the total (9 x 50 ms).
        {"slow trickle hits the total", 50ms, 8, Trickle(360ms, 25ms, 900ms), 1, 7, 450ms, 1450ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPort port;
        ASSERT_TRUE(port.Open(path_));
        ASSERT_TRUE(port.SetLine(921600));
        port.SetTimeouts(c.timeout, 20ms);

        Bytes all;
        for (const auto& piece : c.pieces) all.insert(all.end(), piece.bytes.begin(), piece.bytes.end());
        std::mutex mutex;
        std::condition_variable_any wake;
        const auto start = Clock::now();
        std::jthread radio([&](std::stop_token stop) {
            for (const auto& piece : c.pieces) {
                std::unique_lock lock(mutex);
                if (wake.wait_until(lock, stop, start + piece.at, [] { return false; }) || stop.stop_requested()) {
                    return;
                }
                lock.unlock();
                MasterWrite(piece.bytes);
            }
        });
        const Bytes got = port.Read(c.count);
        const auto elapsed = Clock::now() - start;
        radio.request_stop();
        radio.join();

        EXPECT_GE(got.size(), c.minSize);
        EXPECT_LE(got.size(), c.maxSize);
        EXPECT_EQ(got, Bytes(all.begin(), all.begin() + std::min(got.size(), all.size())));
        EXPECT_GE(elapsed, c.minElapsed);
        EXPECT_LE(elapsed, c.maxElapsed);
        port.Close();
        ::tcflush(slave_.get(), TCIOFLUSH);  // what the trickle left behind
    }
}

TEST_F(SerialPortTest, ZeroCountReturnsAtOnce) {
    OpenPort(200ms);
    const auto elapsed = Timed([&] { EXPECT_TRUE(port_.Read(0).empty()); });
    EXPECT_LT(elapsed, 100ms);
}

TEST_F(SerialPortTest, HangUpEndsReadsAndWritesPromptly) {
    OpenPort(100ms, 100ms);  // a time-out would take 17 x 100 ms
    master_.reset();
    const auto readTime = Timed([&] { EXPECT_TRUE(port_.Read(16).empty()); });
    EXPECT_LT(readTime, 500ms);
    const Bytes frame = Pattern(24, 1);
    const auto writeTime = Timed([&] { EXPECT_LT(port_.Write(frame), frame.size()); });
    EXPECT_LT(writeTime, 500ms);
}

TEST_F(SerialPortTest, HangUpMidReplyKeepsWhatArrived) {
    OpenPort(300ms);  // the gap alone would end the read only after 300 ms
    MasterWrite({1, 2, 3});
    ASSERT_TRUE(WaitUntil([&] { return PendingInput() == 3; }));
    std::jthread radio([&] {
        // Hang up only once the port has taken the bytes, so the hang-up cannot discard them.
        if (WaitUntil([&] { return PendingInput() == 0; })) master_.reset();
    });
    Bytes got;
    const auto elapsed = Timed([&] { got = port_.Read(16); });
    radio.join();
    EXPECT_EQ(got, (Bytes{1, 2, 3}));
    EXPECT_LT(elapsed, 250ms);
}

TEST_F(SerialPortTest, PurgeDropsPendingInputOnlyWhenAsked) {
    struct Case {
        bool receive, transmit, kept;
    };
    const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, true}, {false, false, true}};
    OpenPort(10ms);
    for (const bool onlyIfPending : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "receive " << c.receive << " transmit " << c.transmit
                                            << " only if pending " << onlyIfPending);
            const Bytes stale = Pattern(5, 0x50);
            MasterWrite(stale);
            ASSERT_TRUE(WaitUntil([&] { return PendingInput() == 5; }));
            if (onlyIfPending) {
                port_.PurgeIfPending(c.receive, c.transmit);
            } else {
                port_.Purge(c.receive, c.transmit);
            }
            const Bytes fresh = Pattern(3, 0xA0);
            MasterWrite(fresh);
            ASSERT_TRUE(WaitUntil([&] { return PendingInput() == (c.kept ? 8 : 3); }));
            Bytes expected = c.kept ? stale : Bytes{};
            expected.insert(expected.end(), fresh.begin(), fresh.end());
            EXPECT_EQ(port_.Read(expected.size()), expected);
        }
    }
}

TEST_F(SerialPortTest, BytesPassUnchangedBothWaysWithoutEcho) {
    OpenPort(20ms);
    // Interrupt, end of file, line feed, carriage return, XON, XOFF and 0xFF among ordinary bytes.
    const Bytes frame = {'R',  0x03, 0x04, 0x0A, 0x0D, 0x11, 0x13, 0xFF, 0x00, 0x1A, 0x7F, 0x80,
                         0x0D, 0x0A, 0x5C, 0x15, 0x06, 0xFE, 0x1C, 0x1B, 0x08, 0x09, 0x12, 0x16};
    ASSERT_EQ(frame.size(), 24u);

    EXPECT_EQ(port_.Write(frame), frame.size());
    EXPECT_EQ(MasterRead(frame.size()), frame);

    MasterWrite(frame);
    ASSERT_TRUE(WaitUntil([&] { return PendingInput() == static_cast<int>(frame.size()); }));
    EXPECT_EQ(port_.Read(frame.size()), frame);
    // An echo of the input would reach the master before this marker.
    const Bytes marker = {0x5A};
    ASSERT_EQ(port_.Write(marker), 1u);
    EXPECT_EQ(MasterRead(1), marker);
}

TEST_F(SerialPortTest, WriteWaitsForTheLineUpToItsTotal) {
    OpenPort(20ms, 10ms);
    const Bytes frame = Pattern(24, 1);
    // Output held on the line: the write gives up after 24 x 10 ms + 10 ms.
    ASSERT_EQ(::tcflow(slave_.get(), TCOOFF), 0);
    std::size_t written = 99;
    const auto heldTime = Timed([&] { written = port_.Write(frame); });
    EXPECT_EQ(written, 0u);
    EXPECT_GE(heldTime, 250ms);
    EXPECT_LE(heldTime, 1250ms);

    // Released within the total: everything goes out.
    const auto start = Clock::now();
    std::jthread release([&] {
        std::this_thread::sleep_until(start + 50ms);
        ::tcflow(slave_.get(), TCOON);
    });
    written = port_.Write(frame);
    const auto releasedTime = Clock::now() - start;
    release.join();
    EXPECT_EQ(written, frame.size());
    EXPECT_GE(releasedTime, 50ms);
    EXPECT_LT(releasedTime, 250ms);
    EXPECT_EQ(MasterRead(frame.size()), frame);
}

TEST_F(SerialPortTest, CloseDiscardsOutputTheOtherEndNeverTookAndReturnsAtOnce) {
    OpenPort(10ms, 0us);  // a zero write time-out takes only what the line accepts without waiting
    const Bytes block(4096, 0x00);
    std::size_t queued = 0;
    for (int i = 0; i < 1024; ++i) {  // far more than a pseudo-terminal holds
        const std::size_t put = port_.Write(block);
        queued += put;
        if (put < block.size()) break;
    }
    ASSERT_LT(queued, 1024u * block.size()) << "the output never filled";

    // A serial driver's close waits for queued output to leave, up to its closing wait (30 s, or
    // without end); a pseudo-terminal's does not, so the watchdog only guards here.
    EXPECT_TRUE(ReturnsWithin(20s, [&] { port_.Close(); }, [&] { MasterRead(SIZE_MAX, 10ms); }));
    EXPECT_FALSE(port_.IsOpen());

    // What was queued is gone: before a byte written after the close, the other end gets at most what
    // had already reached it.
    constexpr uint8_t kMarker = 0x5A;
    std::jthread after([&] { EXPECT_EQ(::write(slave_.get(), &kMarker, 1), 1); });
    std::size_t before = 0;
    for (;;) {
        const Bytes next = MasterRead(1, 5000ms);
        ASSERT_EQ(next.size(), 1u) << "the byte written after the close never came";
        if (next[0] == kMarker) break;
        ++before;
    }
    EXPECT_LT(before, queued);
}

}  // namespace
