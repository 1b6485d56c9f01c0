#include "link/comm_log.h"

#include <ctime>
#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/ui_host.h"

int32_t CommLogCount = 0;

namespace {

// One text with the lines one after another and where each starts: a full log stays a few hundred
// megabytes at most instead of millions of separate strings.
std::string logText;
std::vector<std::size_t> lineStarts;

bool RefuseWhenFull() {
    if (CommLogCount < kCommLogCapacity) return false;
    Ui().ShowMessage(kLogFullText);
    return true;
}

// Starts a line; the caller appends its text to logText.
void StartLine() {
    lineStarts.push_back(logText.size());
    ++CommLogCount;
}

std::string TimeOfDayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

void ClearLog() {
    CommLogCount = 0;
    // Released, not only emptied: a long log can hold hundreds of megabytes.
    std::string().swap(logText);
    std::vector<std::size_t>().swap(lineStarts);
}

void AddLogText(std::string_view text) {
    if (RefuseWhenFull()) return;
    const std::string time = TimeOfDayText();
    StartLine();
    logText.append(text).append(":").append(time);
}

void AddLogData(std::span<const uint8_t> bytes, int direction) {
    if (RefuseWhenFull()) return;
    StartLine();
    logText.append(direction == 0 ? kLogTxPrefix : kLogRxPrefix);
    for (const uint8_t byte : bytes) logText.append(HexByteText(byte)).append(" ");
}

std::string_view CommLogLine(int32_t index) {
    if (index < 0 || index >= CommLogCount || static_cast<std::size_t>(index) >= lineStarts.size()) return {};
    const auto i = static_cast<std::size_t>(index);
    const std::size_t end = i + 1 < lineStarts.size() ? lineStarts[i + 1] : logText.size();
    return std::string_view(logText).substr(lineStarts[i], end - lineStarts[i]);
}
