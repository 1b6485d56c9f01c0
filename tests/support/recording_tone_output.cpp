#include "support/recording_tone_output.h"

#include <algorithm>
#include <utility>

RecordingToneOutput::RecordingToneOutput() { SetToneOutput(this); }

RecordingToneOutput::~RecordingToneOutput() { SetToneOutput(nullptr); }

void RecordingToneOutput::Start(ToneStep step, std::function<void()> done) {
    steps.push_back(step);
    sounding_ = true;
    remaining_ = std::max(step.milliseconds, 0);
    done_ = std::move(done);
}

void RecordingToneOutput::Cancel() {
    if (sounding_) ++cancels;
    sounding_ = false;
    done_ = {};
}

void RecordingToneOutput::EndStep() {
    if (!sounding_) return;
    sounding_ = false;
    auto done = std::move(done_);
    done_ = {};
    if (done) done();  // may start the next step
}

void RecordingToneOutput::Advance(int32_t milliseconds) {
    while (sounding_ && milliseconds >= remaining_) {
        milliseconds -= remaining_;
        EndStep();
    }
    if (sounding_) remaining_ -= milliseconds;
}

void RecordingToneOutput::RunToEnd() {
    // Bounded: a player that never stops would otherwise hang the test.
    for (int i = 0; i < 100000 && sounding_; ++i) EndStep();
}
