#include "link/ui/frm_progress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QtTest/QTest>

#include "link/transfer_fixture.h"
#include "support/paint_counter.h"

namespace {

QProgressBar* Bar(const FrmProgress& window) { return window.findChild<QProgressBar*>("ProgressBar1"); }
QString LabelText(const FrmProgress& window, const char* name) { return window.findChild<QLabel*>(name)->text(); }

TEST(FrmProgressTest, TheFirstTickRunsOnceInTheModalWindowWhichOnlyUnloadCloses) {
    FrmProgress window;
    window.SetCaption("Read from Radio");
    window.SetLabel("Progress");
    EXPECT_EQ(Bar(window)->value(), 0);
    EXPECT_EQ(LabelText(window, "Label2"), "0%");

    int ticks = 0;
    QElapsedTimer clock;
    clock.start();
    window.ShowModal([&] {
        ++ticks;
        // The timer waits for the window: 100 ms, within a coarse timer's slack.
        EXPECT_GE(clock.elapsed(), 90);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &window);

        window.SetBar(37);
        window.SetPercentText("37%");
        EXPECT_EQ(Bar(window)->value(), 37);
        EXPECT_EQ(LabelText(window, "Label2"), "37%");

        // The title bar, Escape and a reject while the transfer runs leave the window open.
        EXPECT_FALSE(window.close());
        QTest::keyClick(&window, Qt::Key_Escape);
        window.reject();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isVisible());

        window.Unload();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Read from Radio");
    EXPECT_EQ(LabelText(window, "Label1"), "Progress");

    // The window can be shown again, and a failure inside the tick reaches the caller with the
    // window closed.
    EXPECT_THROW(window.ShowModal([] { throw std::runtime_error("port lost"); }), std::runtime_error);
    EXPECT_FALSE(window.isVisible());
    window.ShowModal([&] {
        ++ticks;
        window.Unload();
    });
    EXPECT_EQ(ticks, 2);
}

// However quickly the steps come, the full bar and its "100%" are on show the moment they are set.
TEST(FrmProgressTest, AFullBarAndItsPercentageAreDrawnAtOnce) {
    FrmProgress window;
    window.ShowModal([&] {
        for (int value = 0; value < 100; ++value) {
            window.SetBar(value);
            window.SetPercentText(std::to_string(value) + "%");
        }
        PaintCounter bar(Bar(window));
        PaintCounter percent(window.findChild<QLabel*>("Label2"));
        window.SetBar(100);
        EXPECT_GE(bar.paints, 1);
        window.SetPercentText("100%");
        EXPECT_GE(percent.paints, 1);
        EXPECT_EQ(Bar(window)->value(), 100);
        EXPECT_EQ(LabelText(window, "Label2"), "100%");
        window.Unload();
    });
}

class FrmProgressTransferTest : public TransferFixture {};

TEST_F(FrmProgressTransferTest, ACodeplugReadRunsInsideTheWindowAndACloseRequestDoesNotStopIt) {
    FrmProgress window;
    int closeRequests = 0;
    ui_.onEvents = [&] {
        // The program's host lets window events through while the transfer runs.
        QCoreApplication::processEvents();
        if (closeRequests == 0 && CommStep == kStepBlocks && window.isVisible()) {
            ++closeRequests;
            EXPECT_FALSE(window.close());
        }
    };

    EXPECT_TRUE(StartProgramRead(window));

    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(Text(99100)));
    EXPECT_EQ(LabelText(window, "Label1"), QString::fromStdString(Text(99104)));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2004)}));
    ExpectIdle();
}

}  // namespace
