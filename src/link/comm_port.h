#pragma once

// The one serial port of the radio link, opened for a transfer and closed after it. With no port
// open every primitive changes nothing and reports failure.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Line settings of every transfer: 921600 baud, 8 data bits, the stop-bit field value 1 (one and a
// half stop bits, which a Linux port cannot send: it sends one), no parity, end-of-file character 26.
inline constexpr int32_t kCommBaudRate = 921600;
inline constexpr int kCommByteSize = 8;
inline constexpr int kCommStopBitField = 1;
inline constexpr int kCommParity = 0;
inline constexpr int kCommEofChar = 26;

// Set when a transfer opens the port; the first send of the transfer consumes it and runs the
// receive loop. Cleared when the port closes.
extern bool CommLoopFlag;

// Opens the device for the link, closing a port this run had open. CommPortHandle becomes a
// non-zero number for the open port (0 when the open failed) and is noted under "CommHandle" in
// "mysetup.ini".
bool OpenComm(const std::string& devicePath);
// Closes the port when one is open; CommPortHandle := 0, CommLoopFlag cleared and "CommHandle" noted
// as "0". Safe to call with no port open.
void CloseComm();
bool IsCommOpen();
// Why the last OpenComm failed, as a sentence naming the device for the user ("permission denied":
// the group the user must join); "" after one that succeeded or when no reason is known.
std::string CommOpenFailureText();

// Raw 8-bit line at the baud rate. The stop-bit field takes 0 (one) or 1 (one and a half, sent as
// one); the end-of-file character has no meaning on a raw line. False when no port is open, when the
// settings cannot be made or the driver refuses them.
bool SetCommParam(int32_t baudRate, int byteSize, int stopBitField, int parity, int eofChar);
// A read of N bytes returns when N bytes have arrived, when the gap after a byte exceeds `read`, or
// after N x read + read in all; a write of N bytes may take N x write + write. False with no port.
bool SetCommTimeOut(std::chrono::microseconds read, std::chrono::microseconds write);
// Discards what is pending in the directions asked for.
void ClearCommBuffers(bool receive, bool transmit);
// The same, asking the driver only for a direction that holds something: the cheap purge before a
// new command. Bytes still arriving at that moment are not dropped; ClearCommBuffers drops them too.
void ClearPendingCommBuffers(bool receive, bool transmit);
// One read of up to `count` bytes; empty after a time-out, a hang-up, an error or with no port.
std::vector<uint8_t> ReadComm(std::size_t count);
// One write of all the bytes; the number written, 0 with no port or no bytes.
std::size_t WriteComm(std::span<const uint8_t> bytes);
