#include "platform/serial_flags.h"

#include <linux/serial.h>
#include <linux/tty_flags.h>
#include <sys/ioctl.h>

#include <atomic>

namespace {

bool DriverGet(int fd, int& flags) {
    serial_struct info{};
    if (::ioctl(fd, TIOCGSERIAL, &info) != 0) return false;
    flags = info.flags;
    return true;
}

// The other fields of the structure go back as the driver gave them.
bool DriverSet(int fd, int flags) {
    serial_struct info{};
    if (::ioctl(fd, TIOCGSERIAL, &info) != 0) return false;
    info.flags = flags;
    return ::ioctl(fd, TIOCSSERIAL, &info) == 0;
}

std::atomic<bool (*)(int, int&)> currentGet{DriverGet};
std::atomic<bool (*)(int, int)> currentSet{DriverSet};

}  // namespace

SerialFlagAccess CurrentSerialFlagAccess() { return {currentGet.load(), currentSet.load()}; }

void SetSerialFlagAccess(SerialFlagAccess access) {
    currentGet = access.get ? access.get : DriverGet;
    currentSet = access.set ? access.set : DriverSet;
}

std::optional<int> RequestLowLatency(int fd) {
    const auto access = CurrentSerialFlagAccess();
    int flags = 0;
    if (!access.get(fd, flags)) return std::nullopt;
    const int lowLatency = static_cast<int>(ASYNC_LOW_LATENCY);
    if ((flags & lowLatency) != 0) return std::nullopt;
    // A driver that refuses it still carries the data, only more slowly.
    if (!access.set(fd, flags | lowLatency)) return std::nullopt;
    return flags;
}

void RestoreSerialFlags(int fd, int flags) { CurrentSerialFlagAccess().set(fd, flags); }
