// The sound-card tone output without a device: every step keeps its time in silence, quietly.

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "main_window/main_window_fixture.h"
#include "signalling/tone_dtmf_alarm/ui/qt_tone_output.h"

namespace {

TEST(QtToneOutputTest, WithoutADeviceAStepLastsItsTimeInSilence) {
    TestApp();
    QtToneOutput output{QAudioDevice{}};
    bool cancelledDone = false;
    output.Start({1000, 30}, [&cancelledDone] { cancelledDone = true; });
    output.Cancel();

    bool done = false;
    QElapsedTimer clock;
    clock.start();
    output.Start({440, 60}, [&done] { done = true; });
    EXPECT_FALSE(done);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_FALSE(cancelledDone);  // 30 ms were over long ago: a cancelled step never ends

    // Nothing was shown.
    for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->isVisible());
}

}  // namespace
