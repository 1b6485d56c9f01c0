#include "minimal_client.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

constexpr int kReplyTimeoutMs = 2000;

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put > 0) {
            written += static_cast<std::size_t>(put);
            continue;
        }
        pollfd entry{fd, POLLOUT, 0};
        if (::poll(&entry, 1, kReplyTimeoutMs) <= 0) return false;
    }
    return true;
}

bool ReadExactly(int fd, std::vector<uint8_t>& bytes, std::size_t count) {
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, kReplyTimeoutMs) <= 0) return false;
        const ssize_t read = ::read(fd, bytes.data() + got, count - got);
        if (read > 0) got += static_cast<std::size_t>(read);
    }
    return true;
}

}  // namespace

std::optional<double> ReplayFrames(const std::string& device, const std::vector<RadioEmulator::LoggedFrame>& log) {
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    termios line{};
    bool ok = ::tcgetattr(fd, &line) == 0;
    ::cfmakeraw(&line);
    ok = ok && ::cfsetspeed(&line, B921600) == 0 && ::tcsetattr(fd, TCSANOW, &line) == 0;
    std::vector<uint8_t> reply;
    for (const auto& exchange : log) {
        if (!ok) break;
        ok = WriteAll(fd, exchange.frame) && ReadExactly(fd, reply, exchange.reply.size()) && reply == exchange.reply;
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
