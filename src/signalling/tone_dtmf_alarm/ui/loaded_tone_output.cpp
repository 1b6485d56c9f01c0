#include "signalling/tone_dtmf_alarm/ui/loaded_tone_output.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QLibrary>
#include <QTimer>

#include "platform/paths.h"
#include "signalling/tone_dtmf_alarm/ui/tone_sound_module.h"

LoadedToneOutput::LoadedToneOutput(QObject* parent)
    : LoadedToneOutput(ProgramDir() / kToneModuleFileName, parent) {}

LoadedToneOutput::LoadedToneOutput(std::filesystem::path module, QObject* parent)
    : QObject(parent), module_(std::move(module)), silence_(new QTimer(this)) {
    // A coarse timer may end a step a little early.
    silence_->setTimerType(Qt::PreciseTimer);
    silence_->setSingleShot(true);
    connect(silence_, &QTimer::timeout, this, [this] { SilenceOver(); });
}

LoadedToneOutput::~LoadedToneOutput() {
    // The module stays loaded to the end of the process: the output may have left queued events.
    if (loaded_ != nullptr) destroy_(loaded_);
}

ToneOutput* LoadedToneOutput::SoundCard() {
    if (triedToLoad_) return loaded_;
    triedToLoad_ = true;
    QLibrary library(QString::fromStdString(module_.string()));
    const auto stamp = reinterpret_cast<ToneModuleStampFunction>(library.resolve(kToneModuleStampFunction));
    if (stamp == nullptr || std::strcmp(stamp(), VR70M_TONE_MODULE_STAMP) != 0) return nullptr;
    const auto create = reinterpret_cast<CreateToneOutputFunction>(library.resolve(kToneModuleCreate));
    const auto destroy = reinterpret_cast<DestroyToneOutputFunction>(library.resolve(kToneModuleDestroy));
    if (create == nullptr || destroy == nullptr) return nullptr;
    loaded_ = create();
    destroy_ = destroy;
    return loaded_;
}

void LoadedToneOutput::Start(ToneStep step, std::function<void()> done) {
    if (ToneOutput* soundCard = SoundCard()) {
        soundCard->Start(step, std::move(done));
        return;
    }
    silenceDone_ = std::move(done);
    silence_->start(std::max(step.milliseconds, 0));
}

void LoadedToneOutput::Cancel() {
    if (loaded_ != nullptr) loaded_->Cancel();
    silence_->stop();
    silenceDone_ = {};
}

void LoadedToneOutput::SilenceOver() {
    auto done = std::move(silenceDone_);
    silenceDone_ = {};
    if (done) done();
}
