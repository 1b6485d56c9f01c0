// The power-on picture window offscreen: captions, the file actions through the file-dialog seam,
// the preview kept between openings, and a transfer against the emulator that keeps the window open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/missing_keys.h"
#include "link/transfer_fixture.h"
#include "main_window/window_dispatch.h"
#include "tools/boot_image.h"
#include "tools/picture_commands.h"
#include "tools/picture_transfer.h"
#include "tools/ui/frm_pic.h"
#include "tools/ui/tool_windows.h"
#include "support/qt_wait.h"

namespace {

constexpr uint32_t kPicture = 0x42C0000;

class FrmPicTest : public TransferFixture {
  protected:
    void SetUp() override {
        TransferFixture::SetUp();
        ResetBootImage();
        ResetPictureTransfer();
    }
    void TearDown() override {
        dialog.reset();
        ResetPictureTransfer();
        ResetBootImage();
        TransferFixture::TearDown();
    }

    void Open() {
        dialog = std::make_unique<Frm_Pic>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QPushButton* Button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
    void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
    QImage Shown() const { return dialog->findChild<QLabel*>("Picture1")->pixmap().toImage(); }
    QProgressBar* Bar() const { return dialog->findChild<QProgressBar*>("ProgressBar1"); }

    std::string SavedPicture(const QImage& image, const char* name) const {
        const std::string path = dirs_.userDir().file(name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    std::unique_ptr<Frm_Pic> dialog;
};

TEST_F(FrmPicTest, CaptionsComeFromTheLanguageFileInEveryLanguage) {
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(static_cast<int16_t>(language));
        StartRecordingMissingKeys();
        Frm_Pic window;
        StopRecordingMissingKeys();
        EXPECT_TRUE(MissingKeys().empty());
        EXPECT_EQ(window.windowTitle().toStdString(), Text(30500));
        const char* names[] = {"Command_OpenPic", "Command_OpenBin", "Command_SaveBin", "Command_Read",
                               "Command_Write"};
        for (int i = 0; i < 5; ++i) {
            const auto* button = window.findChild<QPushButton*>(names[i]);
            ASSERT_NE(button, nullptr) << names[i];
            EXPECT_EQ(button->text().toStdString(), Text(30501 + i));
        }
        const auto* preview = window.findChild<QLabel*>("Picture1");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->size(), QSize(160, 128));
        EXPECT_NE(window.findChild<QObject*>("Timer_Comm"), nullptr);
    }
}

TEST_F(FrmPicTest, APictureOpensIntoThePreviewAndShowsAgainOnReopening) {
    QImage red(320, 256, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    red.setPixel(0, 0, qRgb(0, 0, 255));
    const std::string path = SavedPicture(red, "red.bmp");
    ui_.QueueFileName(path);
    Open();

    Click("Command_OpenPic");

    ASSERT_EQ(ui_.fileDialogs.size(), 1u);
    EXPECT_EQ(ui_.fileDialogs[0].mode, FileDialogMode::Open);
    EXPECT_EQ(ui_.fileDialogs[0].filter, Text(30510) + " (*.bmp;*.jpg)|*.bmp;*.jpg");
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{kOpenPictureDoneText}));
    EXPECT_EQ(BootImage[BootPixelIndex(80, 64)], 0xF8);
    EXPECT_TRUE(BootImageReady);
    EXPECT_EQ(Shown().pixel(80, 64), qRgb(255, 0, 0));
    dialog.reset();

    Open();
    EXPECT_EQ(Shown().pixel(80, 64), qRgb(255, 0, 0)) << "the last preview again";
}

// A cancelled dialog changes nothing silently; a file that is no picture changes nothing and says so.
TEST_F(FrmPicTest, WhatIsNoPictureSaysSoAndACancelledDialogChangesNothingSilently) {
    BootImage.fill(0x11);
    const auto before = BootImage;
    dirs_.userDir().write("broken.bmp", "BM not really a bitmap");
    ui_.QueueFileName(dirs_.userDir().file("broken.bmp").string());
    ui_.QueueFileName(std::nullopt);
    ui_.QueueFileName(std::nullopt);
    ui_.QueueFileName(std::nullopt);
    Open();
    Click("Command_OpenPic");
    EXPECT_EQ(ui_.texts(), std::vector<std::string>{Text(99264)});
    ui_.messages.clear();
    Click("Command_OpenPic");
    Click("Command_OpenBin");
    Click("Command_SaveBin");
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(BootImage, before);
    EXPECT_FALSE(BootImageReady);
}

TEST_F(FrmPicTest, BinFilesOpenAndSaveThroughTheFileDialog) {
    std::string bytes(40960, '\0');
    for (std::size_t i = 0; i < bytes.size(); i += 2) bytes[i] = static_cast<char>(0xF8);  // all red
    dirs_.userDir().write("in.bin", bytes);
    dirs_.userDir().write("short.bin", bytes.substr(1));
    ui_.QueueFileName(dirs_.userDir().file("short.bin").string());
    ui_.QueueFileName(dirs_.userDir().file("in.bin").string());
    ui_.QueueFileName(dirs_.userDir().file("out.bin").string());
    Open();

    Click("Command_OpenBin");
    EXPECT_FALSE(BootImageReady);
    Click("Command_OpenBin");
    EXPECT_EQ(Shown().pixel(3, 3), qRgb(248, 0, 0));
    Click("Command_SaveBin");

    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99113), kOpenBinDoneText, kSaveBinDoneText}));
    ASSERT_EQ(ui_.fileDialogs.size(), 3u);
    EXPECT_EQ(ui_.fileDialogs[1].filter, Text(30511) + " (*.bin)|*.bin");
    EXPECT_EQ(ui_.fileDialogs[2].mode, FileDialogMode::Save);
    EXPECT_EQ(ui_.fileDialogs[2].filter, Text(30512) + " (*.bin)|*.bin");
    EXPECT_EQ(dirs_.userDir().read("out.bin"), bytes);
}

TEST_F(FrmPicTest, ATransferKeepsTheWindowOpenShowsItsProgressAndTakesThePicture) {
    std::vector<uint8_t> seeded(kBootImageSize, 0x00);
    for (std::size_t i = 0; i < seeded.size(); i += 2) seeded[i] = 0x07, seeded[i + 1] = 0xE0;  // all green
    radio_.Poke(kPicture, seeded);
    Open();
    // Write first: no picture yet.
    Click("Command_Write");
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(30515)}));
    EXPECT_TRUE(radio_.Log().empty());

    // While the read runs, closing is refused and the bar is shown.
    int tries = 0;
    bool barShown = false;
    ui_.onEvents = [&] {
        if (!dialog->transferring() || tries >= 3) return;
        ++tries;
        barShown = Bar()->isVisible();
        dialog->reject();
        dialog->close();
    };
    const QSize size = dialog->size();
    ui_.QueueAnswer(MsgAnswer::Ok);
    Click("Command_Read");
    EXPECT_FALSE(Button("Command_Read")->isEnabled());
    WAIT_TRUE_FOR(!dialog->transferring(), 30000);

    EXPECT_EQ(tries, 3);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Button("Command_Read")->isEnabled());
    // The window keeps its size and its bar, at the end of the transfer.
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(Bar()->value(), 100);
    EXPECT_EQ(dialog->size(), size);
    EXPECT_EQ(Shown().pixel(10, 10), qRgb(0, 252, 0));
    EXPECT_EQ(ui_.texts().back(), Text(2004));

    // A second transfer shows the bar again.
    tries = 0;
    barShown = false;
    radio_.ClearLog();
    ui_.QueueAnswer(MsgAnswer::Ok);
    Click("Command_Write");
    WAIT_TRUE_FOR(!dialog->transferring(), 30000);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(dialog->size(), size);
    EXPECT_EQ(ui_.texts().back(), Text(2005));
    EXPECT_EQ(radio_.Peek(kPicture, kBootImageSize), seeded);

    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    dialog.reset();
    EXPECT_FALSE(InstalledToolTransferHooks().sendPicWriteBlock) << "hooks removed with the window";
    ExpectIdle();
}

TEST_F(FrmPicTest, TheToolsMenuEntryOpensTheWindow) {
    ClearWindowOpeners();
    RegisterToolWindows();
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "Frm_Pic" && widget->isVisible()) {
                opened = true;
                widget->close();
            }
        }
    });
    EXPECT_TRUE(OpenToolWindow(ToolWindow::BootImage, nullptr));
    EXPECT_TRUE(opened);
    ClearWindowOpeners();
}

}  // namespace
