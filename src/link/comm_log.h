#pragma once

// The communication log: step messages and the bytes sent and received, in memory only. Callers
// log only while CommLogOn is set; these procedures do not check it.

#include <cstdint>
#include <span>
#include <string_view>

// Lines 0 to 8,388,608; a line past them is refused with "Out Log!".
inline constexpr int32_t kCommLogCapacity = 8388609;
inline constexpr std::string_view kLogFullText = "Out Log!";

// Log line prefixes of the bytes sent (direction 0) and received (direction 1).
inline constexpr std::string_view kLogTxPrefix = "PC Tx:";
inline constexpr std::string_view kLogRxPrefix = "PC Rx:";

// The number of lines in use.
extern int32_t CommLogCount;

void ClearLog();
// The text, ":" and the time of day ("14:03:27").
void AddLogText(std::string_view text);
// "PC Tx:" (direction 0) or "PC Rx:" (any other), then each byte as two upper-case hexadecimal
// digits and a blank.
void AddLogData(std::span<const uint8_t> bytes, int direction);
// Line i, "" outside 0 to CommLogCount - 1. Valid until the log changes.
std::string_view CommLogLine(int32_t index);
