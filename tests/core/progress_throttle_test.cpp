#include "core/progress_throttle.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;

// A throttle on a clock the test moves by hand.
struct ManualClock {
    ProgressThrottle::TimePoint now{};
    ProgressThrottle::Clock clock() {
        return [this] { return now; };
    }
};

TEST(ProgressThrottle, DrawsAtMostOnceAnIntervalAndAFinalValueAtOnce) {
    ManualClock time;
    ProgressThrottle throttle(time.clock(), milliseconds(40));
    // Each step: the time since the start, whether the change is final, whether it is drawn now.
    const struct {
        int atMs;
        bool final;
        bool drawn;
    } steps[] = {
        {0, false, true},    // the first change: nothing is on show yet
        {1, false, false},   // within the interval of that drawing
        {39, false, false},  // still within it
        {40, false, true},   // the interval is over
        {41, false, false},  // a new interval began with that drawing
        {45, true, true},    // a final value is never held back
        {46, false, false},  // and it starts an interval as any drawing does
        {200, false, true},  // a change after a pause shows at once
    };
    for (const auto& step : steps) {
        time.now = ProgressThrottle::TimePoint{} + milliseconds(step.atMs);
        EXPECT_EQ(throttle.DrawNow(step.final), step.drawn) << "at " << step.atMs << " ms";
    }
}

TEST(ProgressThrottle, AWindowShownOrAHeldChangeDrawnStartsTheIntervalAndTellsWhatIsLeft) {
    ManualClock time;
    ProgressThrottle throttle(time.clock(), milliseconds(40));
    EXPECT_EQ(throttle.Remaining(), milliseconds(0));  // nothing drawn: nothing to wait for

    throttle.Restart();  // the window was shown, with its values drawn
    time.now += std::chrono::microseconds(10'500);
    EXPECT_FALSE(throttle.DrawNow(false));
    EXPECT_EQ(throttle.Remaining(), milliseconds(30));  // 29.5 ms left, rounded up: never early
    time.now += milliseconds(30);
    EXPECT_EQ(throttle.Remaining(), milliseconds(0));

    throttle.Drawn();  // the held change was drawn at the end of the interval
    time.now += milliseconds(39);
    EXPECT_FALSE(throttle.DrawNow(false));
    EXPECT_EQ(throttle.Remaining(), milliseconds(1));
    time.now += milliseconds(1);
    EXPECT_TRUE(throttle.DrawNow(false));
}

TEST(ProgressThrottle, WithoutAClockFollowsTheSteadyClock) {
    ProgressThrottle throttle;
    EXPECT_TRUE(throttle.DrawNow(false));
    // However slow the machine, the interval cannot be over before this much of it is left.
    EXPECT_LE(throttle.Remaining(), ProgressThrottle::kInterval);
    EXPECT_TRUE(throttle.DrawNow(true));
}

}  // namespace
