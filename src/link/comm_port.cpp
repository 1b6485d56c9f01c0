#include "link/comm_port.h"

#include <cstdint>
#include <string>

#include "core/config_files.h"
#include "core/program_state.h"
#include "platform/serial_port.h"

bool CommLoopFlag = false;

namespace {

SerialPort port;
// Numbers the ports this run opens; a handle only tells an open port from none.
int32_t lastHandle = 0;

}  // namespace

bool OpenComm(const std::string& devicePath) {
    port.Close();
    CommPortHandle = 0;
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

std::vector<uint8_t> ReadComm(std::size_t count) {
    if (!port.IsOpen() || count == 0) return {};
    return port.Read(count);
}

std::size_t WriteComm(std::span<const uint8_t> bytes) {
    if (!port.IsOpen() || bytes.empty()) return 0;
    return port.Write(bytes);
}
