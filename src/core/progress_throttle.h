#pragma once

// When a changing progress display is drawn: at most once an interval on a steady clock, so that work
// which reports its progress thousands of times does not wait for a paint each time. The first change
// after a quiet interval is drawn at once, and so is a final value.

#include <chrono>
#include <functional>
#include <optional>

class ProgressThrottle {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;
    // Short enough that the bar still moves smoothly, long enough that drawing costs nothing.
    static constexpr std::chrono::milliseconds kInterval{40};

    // Without a clock the steady clock; tests drive one of their own.
    explicit ProgressThrottle(Clock clock = {}, std::chrono::milliseconds interval = kInterval);

    // The display was just drawn whole (its window shown): the interval starts again.
    void Restart();
    // A change of the display: true when it is to be drawn now, because the interval since the last
    // drawing is over or the value is final; it then counts as drawn.
    bool DrawNow(bool final);
    // A held change is drawn now all the same (the interval ended, or the display ends).
    void Drawn();
    // How long a held change waits until the interval is over; zero when it is over already.
    std::chrono::milliseconds Remaining() const;

  private:
    TimePoint Now() const;

    Clock clock_;
    std::chrono::milliseconds interval_;
    // None until the first drawing: the first change is drawn at once.
    std::optional<TimePoint> lastDrawn_;
};
