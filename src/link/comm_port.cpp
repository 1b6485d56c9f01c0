#include "link/comm_port.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config_files.h"
#include "core/language.h"
#include "core/program_state.h"
#include "platform/serial_port.h"

bool CommLoopFlag = false;

namespace {

SerialPort port;
// Numbers the ports this run opens; a handle only tells an open port from none.
int32_t lastHandle = 0;
// The device the last OpenComm tried, for the reason of its failure.
std::string lastPath;

constexpr int32_t kMissingText = 2009;
constexpr int32_t kPermissionText = 2010;
constexpr int32_t kInUseText = 2011;
constexpr int32_t kNotSerialText = 2013;
constexpr int32_t kOtherFailureText = 2014;
constexpr int32_t kPermissionNoGroupText = 2015;

// The text with "%1" replaced by the device and "%2" by the second value.
std::string Fill(const std::string& text, const std::string& device, const std::string& second = {}) {
    return FillText(text, {device, second});
}

}  // namespace

bool OpenComm(const std::string& devicePath) {
    port.Close();
    CommPortHandle = 0;
    lastPath = devicePath;
    if (!devicePath.empty() && port.Open(devicePath)) {
        lastHandle = lastHandle == INT32_MAX ? 1 : lastHandle + 1;
        CommPortHandle = lastHandle;
    }
    WriteMySetupValue(kCommHandleKey, std::to_string(CommPortHandle));
    return CommPortHandle != 0;
}

void CloseComm() {
    port.Close();
    CommPortHandle = 0;
    CommLoopFlag = false;
    WriteMySetupValue(kCommHandleKey, "0");
}

bool IsCommOpen() { return port.IsOpen(); }

std::string CommOpenFailureText() {
    if (lastPath.empty() || CommPortHandle != 0) return {};
    const PortOpenFailure& failure = port.LastOpenFailure();
    switch (failure.reason) {
        case PortOpenFailure::Reason::Missing:
            return Fill(GetLanguageText(kMissingText), lastPath);
        case PortOpenFailure::Reason::PermissionDenied:
            return failure.group.empty() ? Fill(GetLanguageText(kPermissionNoGroupText), lastPath)
                                         : Fill(GetLanguageText(kPermissionText), lastPath, failure.group);
        case PortOpenFailure::Reason::InUse:
            return Fill(GetLanguageText(kInUseText), lastPath);
        case PortOpenFailure::Reason::NotSerial:
            return Fill(GetLanguageText(kNotSerialText), lastPath);
        case PortOpenFailure::Reason::Other:
            return Fill(GetLanguageText(kOtherFailureText), lastPath, failure.detail);
        case PortOpenFailure::Reason::None:
            break;
    }
    return {};
}

bool SetCommParam(int32_t baudRate, int byteSize, int stopBitField, int parity, int eofChar) {
    static_cast<void>(eofChar);
    if (!port.IsOpen()) return false;
    if (byteSize != 8 || parity != 0 || (stopBitField != 0 && stopBitField != 1)) return false;
    return port.SetLine(baudRate);
}

bool SetCommTimeOut(std::chrono::microseconds read, std::chrono::microseconds write) {
    if (!port.IsOpen()) return false;
    port.SetTimeouts(read, write);
    return true;
}

void ClearCommBuffers(bool receive, bool transmit) {
    if (!port.IsOpen() || (!receive && !transmit)) return;
    port.Purge(receive, transmit);
}

void ClearPendingCommBuffers(bool receive, bool transmit) {
    if (!port.IsOpen() || (!receive && !transmit)) return;
    port.PurgeIfPending(receive, transmit);
}

std::vector<uint8_t> ReadComm(std::size_t count) {
    if (!port.IsOpen() || count == 0) return {};
    return port.Read(count);
}

std::size_t WriteComm(std::span<const uint8_t> bytes) {
    if (!port.IsOpen() || bytes.empty()) return 0;
    return port.Write(bytes);
}
