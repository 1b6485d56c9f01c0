#pragma once

// The driver's serial flags of a port (TIOCGSERIAL/TIOCSSERIAL). USB-serial adapters hold short
// replies for several milliseconds unless the port asks for low latency, and a stop-and-wait
// transfer pays that on every exchange. The calls go through a seam so tests can stand in for a
// driver that has the flags; a pseudo-terminal has none.

#include <optional>

struct SerialFlagAccess {
    bool (*get)(int fd, int& flags) = nullptr;  // false: the port has no such flags
    bool (*set)(int fd, int flags) = nullptr;
};

// The calls in use; SetSerialFlagAccess({}) puts back the driver's own.
SerialFlagAccess CurrentSerialFlagAccess();
void SetSerialFlagAccess(SerialFlagAccess access);

// Asks the driver for low latency. The flags to give back on close, nullopt when nothing was changed
// (the port has no such flags, refused them or was already set so).
std::optional<int> RequestLowLatency(int fd);
void RestoreSerialFlags(int fd, int flags);
