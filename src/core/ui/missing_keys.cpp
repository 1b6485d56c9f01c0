#include "core/ui/missing_keys.h"

#include <set>

#include "core/language.h"

namespace {

struct Recorder {
    bool on = false;
    std::set<int32_t> keys;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

}  // namespace

std::string LookUpUiText(int32_t key) {
    std::string text = GetLanguageText(key, "OTHER");
    if (auto& recorder = TheRecorder(); recorder.on && text.empty()) recorder.keys.insert(key);
    return text;
}

QString UiText(int32_t key) { return QString::fromStdString(LookUpUiText(key)); }

void StartRecordingMissingKeys() {
    auto& recorder = TheRecorder();
    recorder.keys.clear();
    recorder.on = true;
}

void StopRecordingMissingKeys() { TheRecorder().on = false; }

std::vector<int32_t> MissingKeys() {
    const auto& keys = TheRecorder().keys;
    return {keys.begin(), keys.end()};
}
