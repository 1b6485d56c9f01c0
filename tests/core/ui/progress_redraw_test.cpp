#include "core/ui/progress_redraw.h"

#include <gtest/gtest.h>

#include <chrono>

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include "support/paint_counter.h"
#include "support/qt_wait.h"

namespace {

using std::chrono::milliseconds;

// A shown window with a bar and its percentage, drawn through a ProgressRedraw on a clock the test
// moves by hand.
class ProgressRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(bar_);
        layout->addWidget(label_);
        bar_->setRange(0, 100);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QCoreApplication::processEvents();
        redraw_.Restart();
        barPaints_.paints = 0;
        labelPaints_.paints = 0;
    }

    void Advance(int ms) { now_ += milliseconds(ms); }

    QWidget window_;
    QProgressBar* bar_ = new QProgressBar(&window_);
    QLabel* label_ = new QLabel(&window_);
    PaintCounter barPaints_{bar_};
    PaintCounter labelPaints_{label_};
    ProgressThrottle::TimePoint now_{};
    ProgressRedraw redraw_{{bar_, label_}, [this] { return now_; }};
};

TEST_F(ProgressRedrawTest, AChangeWithinTheIntervalIsNotDrawnAndTheFinalValueAlwaysIs) {
    for (int value = 1; value < 100; ++value) {
        redraw_.SetValue(bar_, value);
        redraw_.Change([&] { label_->setText(QString::number(value) + "%"); }, false);
        // The bar holds the value at once; only its drawing waits.
        EXPECT_EQ(bar_->value(), value);
    }
    // Events let through within the interval draw nothing either.
    QCoreApplication::processEvents();
    EXPECT_EQ(barPaints_.paints, 0);
    EXPECT_EQ(labelPaints_.paints, 0);
    EXPECT_TRUE(redraw_.holding());

    // Still within the interval: the bar's maximum is drawn all the same, with the text beside it.
    Advance(10);
    redraw_.SetValue(bar_, 100);
    EXPECT_EQ(barPaints_.paints, 1);
    EXPECT_FALSE(redraw_.holding());
    redraw_.Change([&] { label_->setText("100%"); }, true);
    EXPECT_EQ(labelPaints_.paints, 2);
    EXPECT_EQ(label_->text(), "100%");
}

TEST_F(ProgressRedrawTest, AChangeOnceTheIntervalIsOverIsDrawnAtOnceAndStartsTheNext) {
    Advance(40);
    redraw_.SetValue(bar_, 30);
    EXPECT_EQ(barPaints_.paints, 1);
    Advance(39);
    redraw_.SetValue(bar_, 31);
    EXPECT_EQ(barPaints_.paints, 1);
    Advance(1);
    redraw_.SetValue(bar_, 32);
    EXPECT_EQ(barPaints_.paints, 2);
}

TEST_F(ProgressRedrawTest, AHeldChangeIsDrawnWhenTheWorkEndsOrTheIntervalRunsOut) {
    redraw_.SetValue(bar_, 40);
    EXPECT_EQ(barPaints_.paints, 0);
    redraw_.Flush();  // the work ended short of the maximum: its last value shows
    EXPECT_EQ(barPaints_.paints, 1);
    redraw_.Flush();  // nothing held: nothing drawn
    EXPECT_EQ(barPaints_.paints, 1);

    // Work that stops stepping and lets events through: the held value is drawn once its interval ends.
    redraw_.SetValue(bar_, 41);
    EXPECT_EQ(barPaints_.paints, 1);
    Advance(40);
    WAIT_EQ(barPaints_.paints, 2);
    EXPECT_FALSE(redraw_.holding());
}

TEST_F(ProgressRedrawTest, AWindowShownAgainDrawsItsWidgetsWhateverWasHeld) {
    redraw_.SetValue(bar_, 50);
    window_.hide();
    redraw_.Restart();
    EXPECT_FALSE(redraw_.holding());
    EXPECT_TRUE(bar_->updatesEnabled());
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    WAIT_TRUE(barPaints_.paints > 0);
}

}  // namespace
