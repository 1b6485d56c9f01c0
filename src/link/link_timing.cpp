#include "link/link_timing.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::chrono::milliseconds, 6> kBaseWaits = {
    std::chrono::milliseconds(1000),  // HandshakeRead
    std::chrono::milliseconds(100),   // BlockReadReply
    std::chrono::milliseconds(300),   // BlockWriteReply
    std::chrono::milliseconds(100),   // OtherRead
    std::chrono::milliseconds(300),   // Write
    std::chrono::milliseconds(1),     // PauseBeforeEnd
};

double timeScale = 1.0;

}  // namespace

std::chrono::milliseconds LinkWaitBase(LinkWait wait) { return kBaseWaits[static_cast<std::size_t>(wait)]; }

std::chrono::microseconds LinkWaitTime(LinkWait wait) {
    const auto base = std::chrono::duration<double, std::micro>(LinkWaitBase(wait));
    return std::chrono::round<std::chrono::microseconds>(base * timeScale);
}

void SetLinkTimeScale(double scale) { timeScale = scale > 0.0 ? scale : 1.0; }

double LinkTimeScale() { return timeScale; }
