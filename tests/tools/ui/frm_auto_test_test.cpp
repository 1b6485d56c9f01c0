// The production export window offscreen: its boxes from the flags, the production mode for exactly
// its life however it closes, the export through the file-dialog seam, and a codeplug write
// afterwards that sends every block again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "link/transfer_fixture.h"
#include "main_window/window_dispatch.h"
#include "tools/epm_export.h"
#include "tools/ui/frm_auto_test.h"
#include "tools/ui/tool_windows.h"

namespace {

class FrmAutoTestTest : public TransferFixture {
  protected:
    void SetUp() override {
        TransferFixture::SetUp();
        ResetEpmCategories();
        ResetEpmExport();
    }
    void TearDown() override {
        ResetEpmCategories();
        ResetEpmExport();
        TransferFixture::TearDown();
    }

    // The blocks a codeplug write sends.
    std::size_t WrittenBlocks() {
        radio_.ClearLog();
        ui_.messages.clear();
        RecordingProgress progress;
        AnsweringTimeCheck timeCheck;
        EXPECT_TRUE(StartProgramWrite(progress, timeCheck));
        return static_cast<std::size_t>(Count('W'));
    }
};

TEST_F(FrmAutoTestTest, TheBoxesShowTheFlagsWithFixedCaptions) {
    EpmWriteFlags[3] = 0;
    EpmWriteFlags[17] = 0;
    EpmWriteFlags[5] = 2;
    SetLanguage(1);
    Frm_AutoTest dialog;
    EXPECT_EQ(dialog.windowTitle(), QString("生产数据导出"));
    for (std::size_t i = 0; i < kEpmCategoryCount; ++i) {
        const auto* box = dialog.findChild<QCheckBox*>(QString("Check1_%1").arg(i));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->isChecked(), i != 3 && i != 17) << i;
        EXPECT_FALSE(box->text().isEmpty());
    }
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Check1_0")->text(), QString("信道"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1")->text(), QString("导出"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command2")->text(), QString("取消"));
}

TEST_F(FrmAutoTestTest, ProductionModeLastsExactlyAsLongAsTheWindowHoweverItCloses) {
    const std::size_t normal = WrittenBlocks();
    ASSERT_GT(normal, 0u);
    TempDir dir;
    struct Case {
        const char* name;
        std::function<void(Frm_AutoTest&)> close;
    };
    const Case cases[] = {
        {"cancel", [](Frm_AutoTest& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command2"), Qt::LeftButton); }},
        {"window button", [](Frm_AutoTest& d) { d.close(); }},
        {"cancelled save dialog, then escape",
         [this](Frm_AutoTest& d) {
             ui_.QueueFileName(std::nullopt);
             QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
             EXPECT_TRUE(d.isVisible()) << "nothing written, still open";
             QTest::keyClick(&d, Qt::Key_Escape);
         }},
        {"export",
         [this, &dir](Frm_AutoTest& d) {
             ui_.QueueFileName(dir.file("out.EPM").string());
             d.findChild<QCheckBox*>("Check1_2")->setChecked(false);
             QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Frm_AutoTest dialog;
            dialog.show();
            EXPECT_TRUE(EpmMode);
            EXPECT_FALSE(MarkPassBlocks);
            c.close(dialog);
            EXPECT_FALSE(dialog.isVisible());
        }
        EXPECT_FALSE(EpmMode);
        EXPECT_TRUE(MarkPassBlocks);
        EXPECT_EQ(WrittenBlocks(), normal) << "a write sends all its blocks again";
    }
    EXPECT_EQ(EpmWriteFlags[2], 0) << "the export took the boxes";
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"out.EPM"});
    EXPECT_EQ(std::filesystem::file_size(dir.file("out.EPM")) > 400'000'000u, true);
    ASSERT_FALSE(ui_.fileDialogs.empty());
    EXPECT_EQ(ui_.fileDialogs.back().filter, "电调生产频 (*.EPM)|*.EPM");
    EXPECT_EQ(ui_.fileDialogs.back().mode, FileDialogMode::Save);
    EXPECT_NE(std::find(ui_.events.begin(), ui_.events.end(), UiEvent::CodeplugReplaced), ui_.events.end());
}

TEST_F(FrmAutoTestTest, TheHelpEntryOpensTheWindow) {
    ClearWindowOpeners();
    RegisterToolWindows();
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "Frm_AutoTest" && widget->isVisible()) {
                opened = EpmMode;
                widget->close();
            }
        }
    });
    EXPECT_TRUE(OpenToolWindow(ToolWindow::ProductionExport, nullptr));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(EpmMode);
    ClearWindowOpeners();
}

}  // namespace
