#pragma once

// The tone output of the program with a window: a square wave (the sound of a PC speaker) on the
// sound card's default output, 16-bit mono, with short ramps against clicks. A step ends by a timer
// of its duration, never by the sound; without an output device, or when the device fails, the
// steps keep their time in silence and nothing is reported.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

#include "platform/tone.h"

class QAudioSink;
class QIODevice;
class QTimer;

class QtToneOutput : public QObject, public ToneOutput {
    Q_OBJECT

  public:
    // Sounds on whatever is the default output when a step starts.
    explicit QtToneOutput(QObject* parent = nullptr);
    // Sounds on that device; a null device keeps silent.
    explicit QtToneOutput(const QAudioDevice& device, QObject* parent = nullptr);
    ~QtToneOutput() override;

    void Start(ToneStep step, std::function<void()> done) override;
    void Cancel() override;

  private:
    // A stretch of the wave still to be written to the device.
    struct Stretch {
        int32_t frequency = 0;  // 0: silence
        int64_t frames = 0;
        int64_t written = 0;
    };

    void StepTimeOver();
    void Queue(ToneStep step);
    bool OpenSink();
    void Feed();
    void CloseSink();
    int16_t Sample(const Stretch& stretch, int64_t frame) const;

    std::optional<QAudioDevice> device_;  // empty: the default output
    QTimer* stepTimer_;
    QTimer* feedTimer_;
    QTimer* closeTimer_;
    std::function<void()> done_;
    QAudioSink* sink_ = nullptr;
    QIODevice* stream_ = nullptr;
    QAudioFormat format_;
    std::deque<Stretch> queue_;
};
