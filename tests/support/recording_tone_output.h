#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/tone.h"

// A tone output for tests: logs every step it starts and ends a step only when the test lets its
// time pass. Installs itself while it lives.
class RecordingToneOutput : public ToneOutput {
  public:
    RecordingToneOutput();
    RecordingToneOutput(const RecordingToneOutput&) = delete;
    RecordingToneOutput& operator=(const RecordingToneOutput&) = delete;
    ~RecordingToneOutput() override;

    void Start(ToneStep step, std::function<void()> done) override;
    void Cancel() override;

    // Lets the time pass: the sounding step ends when its duration is over, and so on with the steps
    // that follow it.
    void Advance(int32_t milliseconds);
    // Ends the sounding step now, whatever is left of it.
    void EndStep();
    // Lets time pass until nothing sounds.
    void RunToEnd();
    bool Sounding() const { return sounding_; }

    std::vector<ToneStep> steps;  // every step started, in order
    int cancels = 0;              // Cancel calls that cut a sounding step

  private:
    bool sounding_ = false;
    int32_t remaining_ = 0;
    std::function<void()> done_;
};

// Test failures show a step as (Hz, ms).
inline void PrintTo(const ToneStep& step, std::ostream* out) {
    *out << "(" << step.frequency << " Hz, " << step.milliseconds << " ms)";
}
