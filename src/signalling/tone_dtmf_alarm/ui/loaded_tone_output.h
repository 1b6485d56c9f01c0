#pragma once

// The program's tone output: the sound-card output (QtToneOutput) from the tone-output module beside
// the program, loaded when the first step starts. When the module cannot be loaded the steps keep
// their time in silence and nothing is reported, as they do when no sound device works.

#include <filesystem>
#include <functional>

#include <QObject>

#include "platform/tone.h"

class QTimer;

class LoadedToneOutput : public QObject, public ToneOutput {
  public:
    // The module beside the program.
    explicit LoadedToneOutput(QObject* parent = nullptr);
    // The module at that path.
    explicit LoadedToneOutput(std::filesystem::path module, QObject* parent = nullptr);
    ~LoadedToneOutput() override;

    void Start(ToneStep step, std::function<void()> done) override;
    void Cancel() override;

    // True once the module is loaded and its output made.
    bool SoundCardLoaded() const { return loaded_ != nullptr; }

  private:
    // The module's output, loaded on the first call; nullptr when it cannot be had.
    ToneOutput* SoundCard();
    void SilenceOver();

    std::filesystem::path module_;
    bool triedToLoad_ = false;
    ToneOutput* loaded_ = nullptr;
    void (*destroy_)(ToneOutput*) = nullptr;
    // Without the module: the step's time passes in silence.
    QTimer* silence_;
    std::function<void()> silenceDone_;
};
