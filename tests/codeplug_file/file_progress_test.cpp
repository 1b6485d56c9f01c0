#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codeplug_file/file_progress.h"
#include "support/scripted_ui_host.h"

namespace {

class RecordingView : public FileProgressView {
public:
    void Show(std::string_view caption) override { log.push_back("show " + std::string(caption)); }
    void SetBar(int bar, int value) override { log.push_back(std::to_string(bar) + "=" + std::to_string(value)); }
    void Close() override { log.push_back("close"); }
    std::vector<std::string> log;
};

class FileProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetFileProgressView(&view);
        CloseFileProgress();
        view.log.clear();
        ResetFileProgress();
    }
    void TearDown() override { SetFileProgressView(nullptr); }
    RecordingView view;
    ScriptedUiHost ui;
};

TEST_F(FileProgressTest, StagesAdvanceByThemselvesAndTheLastItemCloses) {
    AddProgressStage(3);
    AddProgressStage(0);  // ignored
    AddProgressStage(-2);
    AddProgressStage(5);
    ShowFileProgress("Saving");
    for (int i = 0; i < 3; ++i) StepProgressItem();
    EXPECT_EQ(ProgressStage, 1);
    EXPECT_EQ(view.log.back(), "1=0");
    EXPECT_NE(std::find(view.log.begin(), view.log.end(), "0=50"), view.log.end());
    for (int i = 0; i < 5; ++i) StepProgressItem();
    EXPECT_EQ(view.log.back(), "close");
    EXPECT_FALSE(FileProgressShown);
    StepProgressItem();  // after the end: nothing
    EXPECT_EQ(view.log.back(), "close");
}

TEST_F(FileProgressTest, ItemBarRoundsHalvesToEven) {
    AddProgressStage(8);
    ShowFileProgress("x");
    view.log.clear();
    for (int i = 0; i < 7; ++i) StepProgressItem();
    EXPECT_EQ(view.log, (std::vector<std::string>{"1=12", "1=25", "1=38", "1=50", "1=62", "1=75", "1=88"}));
    EXPECT_EQ(ui.processEventsCalls, 7);
}

TEST_F(FileProgressTest, NothingHappensWithoutStagesOrWindow) {
    StepProgressItem();
    CloseFileProgress();
    EXPECT_TRUE(view.log.empty());
    for (int i = 0; i < 200; ++i) AddProgressStage(1);
    EXPECT_EQ(ProgressStageCount, kMaxProgressStages);
}

}  // namespace
