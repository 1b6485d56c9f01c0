#include "signalling/tone_dtmf_alarm/ui/qt_tone_output.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace {

constexpr double kAmplitude = 0.25 * 32767;
constexpr int kRampMilliseconds = 3;
constexpr int kFeedMilliseconds = 10;
// How long the device stays open after the last step, for the sound still in its buffer.
constexpr int kCloseMilliseconds = 1000;

QAudioFormat MonoFormat(const QAudioDevice& device) {
    QAudioFormat format;
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    for (const int rate : {44100, 48000, device.preferredFormat().sampleRate()}) {
        format.setSampleRate(rate);
        if (device.isFormatSupported(format)) return format;
    }
    return {};
}

}  // namespace

QtToneOutput::QtToneOutput(QObject* parent)
    : QObject(parent), stepTimer_(new QTimer(this)), feedTimer_(new QTimer(this)), closeTimer_(new QTimer(this)) {
    // A coarse timer may end a step a little early.
    stepTimer_->setTimerType(Qt::PreciseTimer);
    stepTimer_->setSingleShot(true);
    connect(stepTimer_, &QTimer::timeout, this, [this] { StepTimeOver(); });
    feedTimer_->setInterval(kFeedMilliseconds);
    connect(feedTimer_, &QTimer::timeout, this, [this] { Feed(); });
    closeTimer_->setSingleShot(true);
    closeTimer_->setInterval(kCloseMilliseconds);
    connect(closeTimer_, &QTimer::timeout, this, [this] { CloseSink(); });
}

QtToneOutput::QtToneOutput(const QAudioDevice& device, QObject* parent) : QtToneOutput(parent) { device_ = device; }

QtToneOutput::~QtToneOutput() { CloseSink(); }

void QtToneOutput::Start(ToneStep step, std::function<void()> done) {
    if (stepTimer_->isActive()) CloseSink();  // a step still sounding ends here
    closeTimer_->stop();
    done_ = std::move(done);
    Queue(step);
    stepTimer_->start(std::max(step.milliseconds, 0));
}

void QtToneOutput::Cancel() {
    stepTimer_->stop();
    done_ = {};
    CloseSink();
}

void QtToneOutput::StepTimeOver() {
    auto done = std::move(done_);
    done_ = {};
    if (done) done();
    if (!stepTimer_->isActive() && sink_ != nullptr) closeTimer_->start();
}

void QtToneOutput::Queue(ToneStep step) {
    if (step.milliseconds <= 0) return;
    // Silence alone needs no device; between tones it keeps the wave in step with the timers.
    if (sink_ == nullptr && (step.frequency <= 0 || !OpenSink())) return;
    const int64_t frames = int64_t{format_.sampleRate()} * step.milliseconds / 1000;
    queue_.push_back({std::max(step.frequency, 0), frames, 0});
    Feed();
}

bool QtToneOutput::OpenSink() {
    const QAudioDevice device = device_ ? *device_ : QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    format_ = MonoFormat(device);
    if (!format_.isValid()) return false;
    sink_ = new QAudioSink(device, format_, this);
    stream_ = sink_->start();
    if (stream_ == nullptr || sink_->error() != QAudio::NoError) {
        CloseSink();
        return false;
    }
    connect(sink_, &QAudioSink::stateChanged, this, [this] {
        // The device went away or refused: the steps keep their time in silence.
        if (sink_ != nullptr && sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError) {
            QTimer::singleShot(0, this, [this] { CloseSink(); });
        }
    });
    feedTimer_->start();
    return true;
}

int16_t QtToneOutput::Sample(const Stretch& stretch, int64_t frame) const {
    if (stretch.frequency <= 0) return 0;
    const double rate = format_.sampleRate();
    const double phase = std::fmod(static_cast<double>(frame) * stretch.frequency / rate, 1.0);
    const double ramp = rate * kRampMilliseconds / 1000;
    const double edge = static_cast<double>(std::min(frame, stretch.frames - 1 - frame));
    const double gain = std::clamp(edge / ramp, 0.0, 1.0);
    return static_cast<int16_t>(std::lround((phase < 0.5 ? kAmplitude : -kAmplitude) * gain));
}

void QtToneOutput::Feed() {
    if (sink_ == nullptr || stream_ == nullptr) return;
    int64_t room = sink_->bytesFree() / 2;
    QByteArray bytes;
    while (room > 0 && !queue_.empty()) {
        Stretch& stretch = queue_.front();
        const int64_t count = std::min(room, stretch.frames - stretch.written);
        for (int64_t i = 0; i < count; ++i) {
            // Int16 samples in the machine's order, which is how the device reads them.
            const int16_t value = Sample(stretch, stretch.written + i);
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        stretch.written += count;
        room -= count;
        if (stretch.written >= stretch.frames) queue_.pop_front();
    }
    if (!bytes.isEmpty()) stream_->write(bytes);
}

void QtToneOutput::CloseSink() {
    feedTimer_->stop();
    closeTimer_->stop();
    queue_.clear();
    if (sink_ == nullptr) return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    stream_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}
