#pragma once

// A serial line opened by device path ("/dev/ttyUSB0", or a pseudo-terminal in tests), set up
// raw and 8-bit clean. Reads follow the rule the radio protocol's time-outs are written for:
// a read of N bytes returns when N bytes have arrived, when the gap after a received byte exceeds
// the read time-out T, or after N x T + T in all.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Why the last Open failed, for a message that tells the user what to do about it.
struct PortOpenFailure {
    enum class Reason { None, Missing, PermissionDenied, InUse, NotSerial, Other };
    Reason reason = Reason::None;
    std::string group;   // PermissionDenied: the group owning the device ("" when unknown)
    std::string detail;  // Other: the system's description of the error
};

class SerialPort {
  public:
    SerialPort() = default;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    SerialPort(SerialPort&& other) noexcept;
    SerialPort& operator=(SerialPort&& other) noexcept;
    ~SerialPort();

    // Opens the device for exclusive use until Close, asking its driver for low latency where it
    // can (Close gives the driver its old flags back). False when it cannot be opened, is no
    // terminal device or is in use.
    bool Open(const std::string& devicePath);
    // Why the last Open failed; Reason::None after one that succeeded.
    const PortOpenFailure& LastOpenFailure() const { return openFailure_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Discards output still queued, then closes: the close never waits for the line.
    void Close();

    // Raw line: the baud rate, 8 data bits, no parity, one stop bit, no flow control. False when
    // the driver refuses the settings.
    bool SetLine(int baudRate);

    // T for reads and writes; a zero time-out takes only what moves without waiting.
    void SetTimeouts(std::chrono::microseconds read, std::chrono::microseconds write);

    // Discards what is pending in either direction.
    void Purge(bool receive, bool transmit);
    // As Purge, but looks first and asks the driver to discard only in a direction that holds
    // something: on many drivers a purge of an empty line costs far more than the look. Bytes still
    // on their way into the driver at the look are not seen; Purge drops those as well.
    void PurgeIfPending(bool receive, bool transmit);

    // Up to `count` bytes by the rule above; a hang-up or an error ends the read with what arrived
    // before it (empty: as a time-out).
    std::vector<uint8_t> Read(std::size_t count);

    // The number of bytes written; fewer than asked when the write time-out (N x T + T) passed,
    // the line hung up or failed.
    std::size_t Write(std::span<const uint8_t> bytes);

  private:
    bool Fail(int error, const std::string& devicePath);

    int fd_ = -1;
    std::optional<int> restoreFlags_;  // the driver's serial flags before Open asked for low latency
    PortOpenFailure openFailure_;
    std::chrono::microseconds readTimeout_{100000};
    std::chrono::microseconds writeTimeout_{300000};
};
