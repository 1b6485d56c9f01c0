#pragma once

// The computer's tone output: one step at a time, a frequency or silence for a duration. A program
// with a window installs an output that sounds on the sound card; without one each step ends at once.

#include <cstdint>
#include <functional>

// One step: Hz (0 or less is silence) for a duration in ms.
struct ToneStep {
    int32_t frequency = 0;
    int32_t milliseconds = 0;

    bool operator==(const ToneStep&) const = default;
};

class ToneOutput {
  public:
    virtual ~ToneOutput() = default;
    // Starts the step, ending one still sounding; `done` runs once when its time is over, possibly
    // before Start returns.
    virtual void Start(ToneStep step, std::function<void()> done) = 0;
    // Ends the step at once; its `done` never runs.
    virtual void Cancel() = 0;
};

// The installed output, or the one that ends every step at once.
ToneOutput& GetToneOutput();
// nullptr restores the output that ends every step at once.
void SetToneOutput(ToneOutput* output);
