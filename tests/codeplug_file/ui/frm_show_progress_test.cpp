#include "codeplug_file/ui/frm_show_progress.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QWidget>

#include "codeplug_file/file_progress.h"
#include "support/paint_counter.h"
#include "support/qt_wait.h"

namespace {

class FrmShowProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFileProgress();
        window_ = InstallFileProgressWindow(&owner_);
    }
    void TearDown() override {
        CloseFileProgress();
        ResetFileProgress();
    }

    int Bar(int index) const {
        return window_->findChild<QProgressBar*>(index == 0 ? "ProgressBar1_0" : "ProgressBar1_1")->value();
    }
    static void Step(int items) {
        for (int i = 0; i < items; ++i) StepProgressItem();
    }

    QWidget owner_;
    Frm_ShowProgress* window_ = nullptr;
};

TEST_F(FrmShowProgressTest, TheBarsFollowTheStagesAndTheLastItemClosesTheWindow) {
    EXPECT_EQ(window_->parentWidget(), &owner_);
    EXPECT_FALSE(window_->isVisible());
    AddProgressStage(3);
    AddProgressStage(5);
    ShowFileProgress("Saving");

    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->isModal());
    EXPECT_EQ(window_->windowTitle(), "Show Progress");
    EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text(), "Saving");
    EXPECT_EQ(Bar(0), 0);
    EXPECT_EQ(Bar(1), 0);

    Step(1);
    EXPECT_EQ(Bar(1), 33);
    Step(2);
    EXPECT_EQ(Bar(0), 50);
    EXPECT_EQ(Bar(1), 0);
    Step(4);
    EXPECT_EQ(Bar(1), 80);
    EXPECT_TRUE(window_->isVisible());
    Step(1);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(FileProgressShown);

    // Shown again for the next operation, with both bars back at 0.
    ResetFileProgress();
    AddProgressStage(2);
    ShowFileProgress("Loading");
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->findChild<QLabel*>("Label1")->text(), "Loading");
    EXPECT_EQ(Bar(0), 0);
    EXPECT_EQ(Bar(1), 0);
}

// A load or a save lets window events through while it runs: the shown progress window takes the
// keyboard, so keys typed meanwhile reach no command or grid of the window behind it.
TEST_F(FrmShowProgressTest, TheShownWindowTakesTheKeyboardFromItsOwner) {
    owner_.show();
    owner_.activateWindow();
    WAIT_TRUE(QApplication::activeWindow() == &owner_);
    AddProgressStage(2);
    ShowFileProgress("Loading");
    WAIT_TRUE(QApplication::activeWindow() == window_);
    // The offscreen platform activates every window it shows; on a display this attribute would leave
    // the keyboard with the owner.
    EXPECT_FALSE(window_->testAttribute(Qt::WA_ShowWithoutActivating));
    Step(2);
    EXPECT_FALSE(window_->isVisible());
}

// The service sets both bars to 0 right after showing the window: values it already holds, which must
// not hold back the bars' drawing in the window's first paint.
TEST_F(FrmShowProgressTest, AWindowJustShownDrawsItsBarsWithIt) {
    auto* items = window_->findChild<QProgressBar*>("ProgressBar1_1");
    PaintCounter paints(items);
    AddProgressStage(2);
    ShowFileProgress("Loading");
    EXPECT_TRUE(items->updatesEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    WAIT_TRUE(paints.paints > 0);
}

TEST_F(FrmShowProgressTest, AWindowThatIsGoneIsNoLongerDrawnIn) {
    delete window_;
    window_ = nullptr;
    AddProgressStage(2);
    ShowFileProgress("Saving");
    Step(2);
    EXPECT_FALSE(FileProgressShown);
    EXPECT_TRUE(owner_.findChildren<Frm_ShowProgress*>().isEmpty());
}

}  // namespace
