#include "platform/tone.h"

#include <utility>

namespace {

// For programs without a window: nothing sounds and no time passes.
class ImmediateToneOutput : public ToneOutput {
  public:
    void Start(ToneStep, std::function<void()> done) override {
        if (done) done();
    }
    void Cancel() override {}
};

ImmediateToneOutput immediateOutput;
ToneOutput* installed = nullptr;

}  // namespace

ToneOutput& GetToneOutput() { return installed != nullptr ? *installed : immediateOutput; }

void SetToneOutput(ToneOutput* output) { installed = output; }
