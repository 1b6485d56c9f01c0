// The recording list window and the recording viewer offscreen: captions, the playback-mode
// button's outcomes, double clicks in each state, a list read, playback and a data read against the
// emulator, closing refused while a transfer runs, and how the main window reaches both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/missing_keys.h"
#include "main_window/window_dispatch.h"
#include "tools/recording_fixture.h"
#include "tools/recording_list_model.h"
#include "tools/ui/frm_opt_record.h"
#include "tools/ui/frm_x_record.h"
#include "tools/ui/tool_windows.h"
#include "support/qt_wait.h"

namespace {

// The first visible top-level window of that name, or nullptr.
QWidget* OpenWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) return widget;
    }
    return nullptr;
}

class FrmRecordingTest : public RecordingFixture {
  protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        // The windows install their own hooks.
        installation_.reset();
    }
    void TearDown() override {
        list.reset();
        ClearWindowOpeners();
        RecordingFixture::TearDown();
    }

    void Open() {
        list = std::make_unique<Frm_Opt_Record>();
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }
    QPushButton* Button(const char* name) const { return list->findChild<QPushButton*>(name); }
    QTableView* Grid() const { return list->findChild<QTableView*>("MSFlexGrid1"); }
    QTimer* Timer() const { return list->findChild<QTimer*>("Timer_Comm"); }
    QString Cell(int row, int column) const { return Grid()->model()->index(row - 1, column).data().toString(); }
    // The grid's double-click on a cell of the row, as the view reports it.
    void DoubleClick(int row) const { emit Grid()->doubleClicked(Grid()->model()->index(row - 1, 1)); }
    // Clicks the button and holds its transfer back: the command stays under way.
    void ClickAndHold(const char* name) const {
        QTest::mouseClick(Button(name), Qt::LeftButton);
        Timer()->stop();
    }
    void WaitIdle() const { WAIT_TRUE_FOR(!list->busy(), 30000); }

    std::unique_ptr<Frm_Opt_Record> list;
};

TEST_F(FrmRecordingTest, CaptionsComeFromTheLanguageFileInEveryLanguage) {
    RadioRecordingList[0].Valid = 1;
    SelectedRecNumber = 1;
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(static_cast<int16_t>(language));
        StartRecordingMissingKeys();
        Frm_Opt_Record window;
        Frm_X_Record viewer;
        StopRecordingMissingKeys();
        EXPECT_TRUE(MissingKeys().empty());
        EXPECT_EQ(window.windowTitle().toStdString(), Text(30400));
        EXPECT_EQ(window.findChild<QPushButton*>("CommandRead")->text().toStdString(), Text(30401));
        EXPECT_EQ(window.findChild<QPushButton*>("Command_PlayMode")->text().toStdString(), Text(30402));
        EXPECT_FALSE(window.findChild<QPushButton*>("Command_PlayMode")->isEnabled());
        const auto* grid = window.findChild<QTableView*>("MSFlexGrid1");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->rowCount(), 20000);
        EXPECT_EQ(grid->model()->columnCount(), 10);
        EXPECT_EQ(grid->model()->headerData(8, Qt::Horizontal).toString().toStdString(), Text(11408));
        EXPECT_EQ(viewer.windowTitle().toStdString(), Text(21400) + "---1");
        EXPECT_EQ(viewer.findChild<QComboBox*>("Combo1_2")->itemText(2).toStdString(), Text(21462));
        EXPECT_EQ(viewer.findChild<QPushButton*>("CommandOK")->text().toStdString(), Text(90000));
    }
}

TEST_F(FrmRecordingTest, ThePlayModeOutcomeFollowsTheCommandSent) {
    RadioRecordingList[0].Valid = 1;
    struct Case {
        const char* name;
        bool leaving;  // the leave command was sent (from playback mode)
        bool error;
        int16_t state;
        int caption;
        bool readEnabled;
    };
    const Case cases[] = {
        {"entered", false, false, kPlaybackMode, 30403, false},
        {"enter failed", false, true, kListMode, 30402, true},
        {"left", true, false, kListMode, 30402, true},
        {"leave failed", true, true, kPlaybackMode, 30403, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        list->ShowDataByComm();
        ASSERT_TRUE(Button("Command_PlayMode")->isEnabled());
        if (c.leaving) {
            ClickAndHold("Command_PlayMode");
            list->Command_PlayMode_Over(false);
            ASSERT_EQ(PlayModeState, kPlaybackMode);
        }
        ClickAndHold("Command_PlayMode");
        EXPECT_EQ(PlayModeState, kPlayModeCommand);
        EXPECT_FALSE(Button("Command_PlayMode")->isEnabled());
        EXPECT_FALSE(Button("CommandRead")->isEnabled());

        list->Command_PlayMode_Over(c.error);

        EXPECT_EQ(PlayModeState, c.state);
        EXPECT_EQ(Button("Command_PlayMode")->text().toStdString(), Text(c.caption));
        EXPECT_TRUE(Button("Command_PlayMode")->isEnabled());
        EXPECT_EQ(Button("CommandRead")->isEnabled(), c.readEnabled);
        // No command under way: a stray outcome changes nothing.
        list->Command_PlayMode_Over(!c.error);
        EXPECT_EQ(PlayModeState, c.state);
        list.reset();
    }
}

TEST_F(FrmRecordingTest, AListReadFillsTheGridAndOffersPlaybackOnlyWithEntries) {
    Open();
    ui_.QueueAnswer(MsgAnswer::Ok);
    QTest::mouseClick(Button("CommandRead"), Qt::LeftButton);
    WaitIdle();
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 'X', 'E'}));
    EXPECT_FALSE(Button("Command_PlayMode")->isEnabled()) << "no recordings";

    radio_.SetRecordings({Sample(0, 20), Sample(1)});
    ui_.QueueAnswer(MsgAnswer::Ok);
    QTest::mouseClick(Button("CommandRead"), Qt::LeftButton);
    WaitIdle();
    EXPECT_TRUE(Button("Command_PlayMode")->isEnabled());
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(2, 1), "101");
    EXPECT_EQ(Cell(1, 3), "2026-03-01 14:05:00");
    EXPECT_EQ(Cell(1, 8), "5000");
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99105), Text(2004), Text(99105), Text(2004)}));
    ExpectIdle();
}

TEST_F(FrmRecordingTest, ClosingIsRefusedWhileAReadRuns) {
    std::vector<RadioEmulator::Recording> some;
    for (int i = 0; i < 50; ++i) some.push_back(Sample(i));
    radio_.SetRecordings(some);
    Open();
    int tries = 0;
    ui_.onEvents = [&] {
        if (CurCommKind == kCommIdle || tries >= 3) return;
        ++tries;
        list->reject();
        list->close();
    };
    ui_.QueueAnswer(MsgAnswer::Ok);
    QTest::mouseClick(Button("CommandRead"), Qt::LeftButton);
    WaitIdle();
    EXPECT_EQ(tries, 3);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(Cell(50, 1), "149");
    list->close();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(FrmRecordingTest, ADoubleClickOpensTheViewerInListModeAndPlaysInPlaybackMode) {
    radio_.SetRecordings({Sample(0, 20), Sample(1)});
    Open();
    ui_.QueueAnswer(MsgAnswer::Ok);
    QTest::mouseClick(Button("CommandRead"), Qt::LeftButton);
    WaitIdle();

    // List mode: the viewer on that entry; OK stores its working copy and the row is drawn again.
    std::string viewerTitle;
    QTimer::singleShot(0, [&viewerTitle] {
        auto* viewer = OpenWindow("Frm_X_Record");
        if (!viewer) return;
        viewerTitle = viewer->windowTitle().toStdString();
        viewer->findChild<QLineEdit*>("Text1_0")->clear();
        QTest::mouseClick(viewer->findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    });
    DoubleClick(2);
    EXPECT_EQ(viewerTitle, Text(21400) + "---2");
    EXPECT_EQ(SelectedRecNumber, 2);
    EXPECT_EQ(Cell(2, 1), "") << "stored as not present";

    // An empty row: nothing.
    radio_.ClearLog();
    DoubleClick(5);
    EXPECT_FALSE(list->busy());

    // The command under way: neither the viewer nor a play.
    ClickAndHold("Command_PlayMode");
    bool viewerOpened = false;
    QTimer::singleShot(0, [&viewerOpened] {
        if (QWidget* viewer = OpenWindow("Frm_X_Record")) {
            viewerOpened = true;
            viewer->close();
        }
    });
    DoubleClick(1);
    QTest::qWait(0);
    EXPECT_FALSE(viewerOpened);
    EXPECT_FALSE(Timer()->isActive());
    Timer()->start();
    WAIT_TRUE_FOR(PlayModeState == kPlaybackMode, 30000);
    WaitIdle();
    EXPECT_EQ(Button("Command_PlayMode")->text().toStdString(), Text(30403));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'r'}));

    // Playback mode: the play command, no viewer.
    DoubleClick(1);
    WaitIdle();
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'r', 'Z'}));
    EXPECT_EQ(radio_.PlayingIndex(), 0u);
    EXPECT_EQ(OpenWindow("Frm_X_Record"), nullptr);

    QTest::mouseClick(Button("Command_PlayMode"), Qt::LeftButton);
    WAIT_TRUE_FOR(PlayModeState == kListMode, 30000);
    WaitIdle();
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'r', 'Z', 'E'}));
    EXPECT_TRUE(Button("CommandRead")->isEnabled());
    EXPECT_EQ(Button("Command_PlayMode")->text().toStdString(), Text(30402));
    EXPECT_EQ(radio_.CurrentMode(), RadioEmulator::Mode::Idle);
    ExpectIdle();
}

TEST_F(FrmRecordingTest, APortThatCannotBeOpenedPutsTheModeAndButtonsBack) {
    RadioRecordingList[0].Valid = 1;
    CommPort = "/dev/no-such-port-vr70m";
    Open();
    list->ShowDataByComm();
    QTest::mouseClick(Button("Command_PlayMode"), Qt::LeftButton);
    WaitIdle();
    EXPECT_EQ(PlayModeState, kListMode);
    EXPECT_TRUE(Button("Command_PlayMode")->isEnabled());
    EXPECT_TRUE(Button("CommandRead")->isEnabled());
    EXPECT_EQ(Button("Command_PlayMode")->text().toStdString(), Text(30402));
    ASSERT_EQ(ui_.texts().size(), 1u);
    EXPECT_TRUE(ui_.texts()[0].starts_with(Text(2002)));
    ExpectIdle();
}

TEST_F(FrmRecordingTest, TheViewerShowsAnAbsentEntryAsItsInitialControlsAndReadsData) {
    SelectedRecNumber = 3;
    {
        Frm_X_Record viewer;
        EXPECT_EQ(viewer.findChild<QLineEdit*>("Text1_0")->text(), "");
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(viewer.findChild<QComboBox*>(QString("Combo1_%1").arg(j))->currentIndex(), 0);
        }
        EXPECT_TRUE(viewer.findChild<QPushButton*>("CommandOK")->isEnabled());
    }
    SelectedRecNumber = 0;
    {
        Frm_X_Record viewer;
        for (const char* name : {"Command3", "Command2", "CommandOK"}) {
            EXPECT_FALSE(viewer.findChild<QPushButton*>(name)->isEnabled()) << name;
        }
        EXPECT_TRUE(viewer.findChild<QPushButton*>("CommandCancel")->isEnabled());
    }

    radio_.SetRecordings({Sample(0), Sample(1, 20)});
    RadioRecordingList[1] = RecordingRecord{.ID = 2, .Valid = 1, .RecNumber = 101, .DataLen = 20, .RxTxType = 1};
    SelectedRecNumber = 2;
    auto viewer = std::make_unique<Frm_X_Record>();
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    EXPECT_EQ(viewer->findChild<QLineEdit*>("Text1_0")->text(), "101");
    EXPECT_EQ(viewer->findChild<QComboBox*>("Combo1_0")->currentIndex(), 1);
    int tries = 0;
    ui_.onEvents = [&] {
        if (CurCommKind == kCommIdle || tries >= 3) return;
        ++tries;
        viewer->reject();
        viewer->close();
    };
    ui_.QueueAnswer(MsgAnswer::Ok);
    QTest::mouseClick(viewer->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_FALSE(viewer->busy());
    EXPECT_EQ(tries, 3);
    EXPECT_TRUE(viewer->isVisible());
    const auto expected = Sample(1, 20).data;
    QString dump;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        dump += QString("%1").arg(expected[i], 2, 16, QLatin1Char('0')).toUpper();
        if (i == 15) dump += "\n";
    }
    EXPECT_EQ(viewer->findChild<QPlainTextEdit*>("Text1_4")->toPlainText(), dump);
    EXPECT_EQ(viewer->findChild<QComboBox*>("Combo1_1")->currentIndex(), 1);
    QTest::mouseClick(viewer->findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(RadioRecordingDataList[1], RecordingBytes{}) << "Cancel keeps the list";
    ExpectIdle();
}

TEST_F(FrmRecordingTest, TheMainWindowReachesTheListAndTheViewer) {
    ClearWindowOpeners();
    RegisterToolWindows();
    std::vector<std::string> opened;
    const auto closeNext = [&opened](const char* name) {
        QTimer::singleShot(0, [&opened, name] {
            if (QWidget* window = OpenWindow(name)) {
                opened.emplace_back(name);
                window->close();
            }
        });
    };
    closeNext("Frm_Opt_Record");
    EXPECT_TRUE(OpenToolWindow(ToolWindow::RecordingList, nullptr));
    closeNext("Frm_X_Record");
    EXPECT_TRUE(OpenGridEditor(ListKind::Recording, nullptr));
    EXPECT_EQ(opened, (std::vector<std::string>{"Frm_Opt_Record", "Frm_X_Record"}));
    EXPECT_FALSE(InstalledToolTransferHooks().recordingOrPictureReply) << "hooks removed with the windows";
}

}  // namespace
