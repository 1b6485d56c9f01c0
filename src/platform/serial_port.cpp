#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

#include "platform/serial_flags.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// Closes a descriptor that has not yet been handed over to the port.
class FdGuard {
  public:
    explicit FdGuard(int fd) : fd_(fd) {}
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

std::optional<speed_t> SpeedFor(int baudRate) {
    struct Rate {
        int baud;
        speed_t speed;
    };
    static constexpr Rate kRates[] = {
        {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
        {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
        {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
        {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
        {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
        {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
    };
    for (const auto& rate : kRates) {
        if (rate.baud == baudRate) return rate.speed;
    }
    return std::nullopt;
}

// count x T + T, capped far beyond any real transfer so that a huge count cannot overflow.
microseconds TotalBudget(microseconds perByte, std::size_t count) {
    constexpr auto kCap = microseconds(std::chrono::hours(24));
    if (perByte.count() <= 0) return microseconds(0);
    const auto t = static_cast<unsigned long long>(perByte.count());
    const auto cap = static_cast<unsigned long long>(kCap.count());
    if (count >= cap / t) return kCap;
    return microseconds(static_cast<microseconds::rep>(t * (count + 1)));
}

// Waits until the descriptor is ready for `events` or `until` passes. Returns the poll result
// (0 at the deadline, -1 on failure other than an interruption) and the returned events.
int WaitFor(int fd, short events, Clock::time_point until, short& revents) {
    for (;;) {
        const auto left = std::max(until - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
        const timespec timeout{static_cast<time_t>(seconds.count()), static_cast<long>(nanos.count())};
        pollfd entry{fd, events, 0};
        const int ready = ::ppoll(&entry, 1, &timeout, nullptr);
        if (ready < 0 && errno == EINTR) continue;
        // A wake-up a little before the deadline waits again rather than ending early.
        if (ready == 0 && Clock::now() < until) continue;
        revents = entry.revents;
        return ready;
    }
}

}  // namespace

SerialPort::SerialPort(SerialPort&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      restoreFlags_(std::exchange(other.restoreFlags_, std::nullopt)),
      openFailure_(std::move(other.openFailure_)),
      readTimeout_(other.readTimeout_),
      writeTimeout_(other.writeTimeout_) {}

SerialPort& SerialPort::operator=(SerialPort&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        restoreFlags_ = std::exchange(other.restoreFlags_, std::nullopt);
        openFailure_ = std::move(other.openFailure_);
        readTimeout_ = other.readTimeout_;
        writeTimeout_ = other.writeTimeout_;
    }
    return *this;
}

SerialPort::~SerialPort() { Close(); }

bool SerialPort::Open(const std::string& devicePath) {
    Close();
    // Non-blocking, so that opening a port whose carrier line is down does not hang before CLOCAL
    // is set, and so that every wait below is a poll with a deadline.
    int opened;
    do {
        opened = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (opened < 0 && errno == EINTR);
    FdGuard fd(opened);
    if (fd.get() < 0) return Fail(errno, devicePath);
    // TIOCEXCL keeps other programs out (and refuses what is no terminal) but does not bind a
    // privileged user, so a lock on the device also keeps out a second port of this program.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return Fail(errno == EWOULDBLOCK ? EBUSY : errno, devicePath);
    if (::ioctl(fd.get(), TIOCEXCL) != 0) return Fail(errno, devicePath);
    restoreFlags_ = RequestLowLatency(fd.get());
    fd_ = fd.release();
    openFailure_ = {};
    return true;
}

bool SerialPort::Fail(int error, const std::string& devicePath) {
    using Reason = PortOpenFailure::Reason;
    openFailure_ = {};
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            openFailure_.reason = Reason::Missing;
            break;
        case EACCES:
        case EPERM: {
            openFailure_.reason = Reason::PermissionDenied;
            struct stat info{};
            if (::stat(devicePath.c_str(), &info) == 0) {
                if (const group* owner = ::getgrgid(info.st_gid)) openFailure_.group = owner->gr_name;
            }
            break;
        }
        case EBUSY:
            openFailure_.reason = Reason::InUse;
            break;
        case ENOTTY:
        case EINVAL:
            openFailure_.reason = Reason::NotSerial;
            break;
        default:
            openFailure_.reason = Reason::Other;
            openFailure_.detail = std::strerror(error);
            break;
    }
    return false;
}

void SerialPort::Close() {
    if (fd_ < 0) return;
    // A close waits until queued output has left, for as long as the driver's closing wait (30 s by
    // default, or without end): output that a stopped line or a radio that is gone never takes
    // would hold the program that long. Every command is followed by a wait for its reply, so what
    // is still queued here has nobody to go to.
    ::tcflush(fd_, TCOFLUSH);
    if (restoreFlags_) RestoreSerialFlags(fd_, *std::exchange(restoreFlags_, std::nullopt));
    // The exclusive flag belongs to the device, not to this descriptor: clear it, or the next
    // open fails while anyone else still holds the device open.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

bool SerialPort::SetLine(int baudRate) {
    const auto speed = SpeedFor(baudRate);
    if (fd_ < 0 || !speed) return false;
    termios line{};
    if (::tcgetattr(fd_, &line) != 0) return false;
    ::cfmakeraw(&line);
    line.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    line.c_cflag |= CS8 | CLOCAL | CREAD;
    // No timer of the driver's own: reads follow poll, and the read rule keeps its own time.
    line.c_cc[VMIN] = 1;
    line.c_cc[VTIME] = 0;
    if (::cfsetispeed(&line, *speed) != 0 || ::cfsetospeed(&line, *speed) != 0) return false;
    if (::tcsetattr(fd_, TCSANOW, &line) != 0) return false;
    // tcsetattr succeeds when the driver took any of the settings: check the ones the link needs.
    termios applied{};
    if (::tcgetattr(fd_, &applied) != 0) return false;
    return ::cfgetispeed(&applied) == *speed && ::cfgetospeed(&applied) == *speed &&
           (applied.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS)) == CS8 && (applied.c_lflag & ICANON) == 0 &&
           (applied.c_iflag & (IXON | IXOFF)) == 0;
}

void SerialPort::SetTimeouts(std::chrono::microseconds read, std::chrono::microseconds write) {
    readTimeout_ = std::max(read, microseconds(0));
    writeTimeout_ = std::max(write, microseconds(0));
}

void SerialPort::Purge(bool receive, bool transmit) {
    if (fd_ < 0) return;
    if (receive && transmit) {
        ::tcflush(fd_, TCIOFLUSH);
    } else if (receive) {
        ::tcflush(fd_, TCIFLUSH);
    } else if (transmit) {
        ::tcflush(fd_, TCOFLUSH);
    }
}

void SerialPort::PurgeIfPending(bool receive, bool transmit) {
    if (fd_ < 0) return;
    // A look that fails tells nothing: purge as if something were there.
    const auto holds = [this](unsigned long request) {
        int queued = 0;
        return ::ioctl(fd_, request, &queued) != 0 || queued > 0;
    };
    Purge(receive && holds(FIONREAD), transmit && holds(TIOCOUTQ));
}

std::vector<uint8_t> SerialPort::Read(std::size_t count) {
    std::vector<uint8_t> bytes;
    if (fd_ < 0 || count == 0) return bytes;
    const auto start = Clock::now();
    const auto totalEnd = start + TotalBudget(readTimeout_, count);
    // The gap rule starts with the first byte; before it only the total applies.
    std::optional<Clock::time_point> gapEnd;
    std::array<uint8_t, 4096> chunk;
    while (bytes.size() < count) {
        const auto until = gapEnd ? std::min(totalEnd, *gapEnd) : totalEnd;
        short revents = 0;
        const int ready = WaitFor(fd_, POLLIN, until, revents);
        if (ready <= 0) break;
        if ((revents & POLLIN) == 0) break;  // hang-up or error with nothing left to read
        const auto wanted = std::min(chunk.size(), count - bytes.size());
        const ssize_t got = ::read(fd_, chunk.data(), wanted);
        if (got > 0) {
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
            const auto now = Clock::now();
            // Past the total, what had arrived is taken but nothing more awaited: a steady stream
            // must not hold the read open.
            if (now >= totalEnd) break;
            gapEnd = now + readTimeout_;
            continue;
        }
        // End of file after a ready report is a hang-up; EIO and the like are failures.
        if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) break;
        // A ready report that had nothing behind it: never let it outlast the deadline.
        if (Clock::now() >= until) break;
    }
    return bytes;
}

std::size_t SerialPort::Write(std::span<const uint8_t> bytes) {
    if (fd_ < 0 || bytes.empty()) return 0;
    const auto until = Clock::now() + TotalBudget(writeTimeout_, bytes.size());
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (put > 0) {
            written += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) break;
        if (Clock::now() >= until) break;
        short revents = 0;
        if (WaitFor(fd_, POLLOUT, until, revents) <= 0) break;
        if ((revents & POLLOUT) == 0) break;  // hang-up or error
    }
    return written;
}
