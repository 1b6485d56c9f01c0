#include "core/progress_throttle.h"

#include <utility>

ProgressThrottle::ProgressThrottle(Clock clock, std::chrono::milliseconds interval)
    : clock_(std::move(clock)), interval_(interval) {}

ProgressThrottle::TimePoint ProgressThrottle::Now() const {
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

void ProgressThrottle::Restart() { lastDrawn_ = Now(); }

bool ProgressThrottle::DrawNow(bool final) {
    const TimePoint now = Now();
    if (!final && lastDrawn_ && now - *lastDrawn_ < interval_) return false;
    lastDrawn_ = now;
    return true;
}

void ProgressThrottle::Drawn() { lastDrawn_ = Now(); }

std::chrono::milliseconds ProgressThrottle::Remaining() const {
    if (!lastDrawn_) return std::chrono::milliseconds::zero();
    const auto left = interval_ - (Now() - *lastDrawn_);
    if (left <= std::chrono::steady_clock::duration::zero()) return std::chrono::milliseconds::zero();
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}
