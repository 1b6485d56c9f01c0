// The main window's frame: menus, toolbar, tree, grid frames, language switch and window position.

#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "codeplug_file/rdt_file.h"
#include "core/ui/missing_keys.h"
#include "main_window/grid/grid_frames.h"
#include "main_window/main_tree.h"
#include "main_window/main_window_fixture.h"
#include "main_window/window_layout.h"
#include "main_window/window_position.h"
#include "platform/paths.h"
#include "support/bounded_call.h"
#include "support/qt_wait.h"
#include "support/scripted_ui_host.h"

namespace {

using FrmMainFrame = MainWindowTest;

QStringList ChildKeys(QTreeWidgetItem* item) {
    QStringList keys;
    for (int i = 0; i < item->childCount(); ++i) keys << item->child(i)->data(0, Qt::UserRole).toString();
    return keys;
}

TEST_F(FrmMainFrame, OpensWithTheChannelGridTheTitleAndNamedControls) {
    Open();
    EXPECT_EQ(window->objectName(), "frmMain");
    EXPECT_EQ(window->windowTitle(), Q(MainWindowTitle()));
    EXPECT_EQ(window->windowTitle(), "VR70M[VR70MUHF:UHF{400 - 480 MHz}][File:new.rdt]");
    EXPECT_EQ(CurListKind, ListKind::Channel);
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        EXPECT_EQ(Grid(kind)->objectName(), QString("MSFlexGrid1_%1").arg(k));
        EXPECT_EQ(Grid(kind)->isVisible(), kind == ListKind::Channel) << k;
    }
    EXPECT_NE(window->findChild<QTreeWidget*>("tvTreeView"), nullptr);
    EXPECT_NE(window->findChild<QSplitter*>("imgSplitter"), nullptr);
    EXPECT_NE(window->findChild<QStatusBar*>("sbStatusBar"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("sbStatusBarText")->property("text").toString(), "Status");
    EXPECT_EQ(frmMain::Instance(), window.get());
    window.reset();
    EXPECT_EQ(frmMain::Instance(), nullptr);
}

TEST_F(FrmMainFrame, MenusHoldTheirEntriesWithKeysAndShortcuts) {
    Open();
    struct Entry {
        const char* name;
        const char* text;
        QKeySequence shortcut;
    };
    const Entry entries[] = {
        {"mnuFile", "File", {}},
        {"mnuFileNew", "New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFileOpen", "Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFileSaveAs", "Save As", {}},
        {"mnuFileExit", "Exit", {}},
        {"MnuModel", "Model", {}},
        {"MnuModelInfo", "Model and Band", {}},
        {"MnuSet", "Settings", {}},
        {"MnuSetCom", "Serial Port", {}},
        {"MnuSetLanguage", "Language", {}},
        {"MnuSetInit", "Restore Defaults", {}},
        {"mnuPro", "Program", {}},
        {"mnuProRead", "Read from Radio", {}},
        {"MnuProWrite", "Write to Radio", {}},
        {"MnuTool", "Tools", {}},
        {"MnuToolExportApp", "Export to App", {}},
        {"MnuLECopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"MnuLECut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"MnuLEPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"MnuLEDelete", "Delete", QKeySequence(Qt::Key_Delete)},
        {"MnuView", "View", {}},
        {"MnuViewToolBar", "Toolbar", {}},
        {"MnuViewStatusBar", "Status Bar", {}},
        {"MnuHelp", "Help", {}},
        {"MnuHelpAbout", "About", {}},
    };
    for (const auto& entry : entries) {
        QAction* action = window->Action(entry.name);
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->text(), entry.text) << entry.name;
        EXPECT_EQ(action->shortcut(), entry.shortcut) << entry.name;
    }
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) {
        if (action->isVisible()) bar << action->objectName();
    }
    EXPECT_EQ(bar, QStringList({"mnuFile", "MnuModel", "MnuSet", "mnuPro", "MnuTool", "MnuView", "MnuHelp"}));
    EXPECT_TRUE(window->Action("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(window->Action("MnuViewStatusBar")->isChecked());
}

TEST_F(FrmMainFrame, MenuVisibilityFollowsEditionTestModeAndFlags) {
    struct Case {
        bool freeLanguage;
        bool factoryTestMode;
        std::array<int16_t, 4> flags;
    };
    const Case cases[] = {{true, false, {1, 1, 1, 1}}, {false, true, {0, 1, 0, 1}}, {true, true, {1, 0, 1, 0}}};
    for (const auto& c : cases) {
        FreeLanguage = c.freeLanguage;
        FactoryTestMode = c.factoryTestMode;
        ViewSetting.Flags = c.flags;
        Open();
        EXPECT_EQ(window->Action("MnuSetLanguage")->isVisible(), c.freeLanguage);
        EXPECT_EQ(window->Action("MnuToolMode")->isVisible(), !c.freeLanguage);
        EXPECT_EQ(window->Action("MnuHelpAutoTest")->isVisible(), c.factoryTestMode);
        EXPECT_EQ(window->Action("MnuView5Tone")->isVisible(), c.flags[0] != 0);
        EXPECT_EQ(window->Action("MnuView2Tone")->isVisible(), c.flags[1] != 0);
        EXPECT_EQ(window->Action("MnuViewDTMF")->isVisible(), c.flags[2] != 0);
        // Hidden for the whole run.
        for (const char* name : {"mnuEdit", "mnuFileBar0", "mnuFilePrint", "mnuProReadReset", "mnuProWriteReset",
                                 "MnuHelpContent"}) {
            EXPECT_FALSE(window->Action(name)->isVisible()) << name;
        }
        EXPECT_FALSE(window->menuBar()->actions().contains(window->Action("MnuListEdit")));
        EXPECT_TRUE(window->Action("MnuToolBootImage")->isVisible());
    }
}

TEST_F(FrmMainFrame, ToolbarButtonsRunTheirMenuEntriesAndTheZoneButtonsShowOnlyWithZones) {
    Open();
    auto* toolBar = window->findChild<QToolBar*>("tbToolBar");
    ASSERT_NE(toolBar, nullptr);
    QStringList names;
    QStringList tips;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) {
            names << "-";
            continue;
        }
        names << action->objectName();
        tips << action->toolTip();
    }
    EXPECT_EQ(names, QStringList({"-", "TNewFile", "TOpenFile", "TSaveFile", "-", "TCommRead", "TCommPort",
                                  "TCommWrite", "-", "TAbout", "-", "T_Up", "T_Down"}));
    EXPECT_EQ(tips,
              QStringList({"New", "Open", "Save", "Read from Radio", "", "Write to Radio", "About", "Up", "Down"}));

    // Only the forwarding is looked at here: the entries run without their radio windows, and their
    // questions get the quiet host's cautious answers.
    window->SetCommandWindows({});
    const std::pair<const char*, const char*> forwards[] = {
        {"TNewFile", "mnuFileNew"},  {"TOpenFile", "mnuFileOpen"}, {"TSaveFile", "mnuFileSave"},
        {"TCommRead", "mnuProRead"}, {"TCommPort", "MnuSetCom"},   {"TCommWrite", "MnuProWrite"},
    };
    for (const auto& [button, entry] : forwards) {
        QSignalSpy spy(window->Action(entry), &QAction::triggered);
        window->Action(button)->trigger();
        EXPECT_EQ(spy.count(), 1) << button;
    }

    const auto zoneButtonsShown = [&] {
        const QList<QAction*> actions = toolBar->actions();
        const bool separator = actions.at(actions.indexOf(window->Action("T_Up")) - 1)->isVisible();
        const bool up = window->Action("T_Up")->isVisible();
        const bool down = window->Action("T_Down")->isVisible();
        EXPECT_EQ(separator, up);
        EXPECT_EQ(up, down);
        return up;
    };
    EXPECT_FALSE(zoneButtonsShown());
    Click("N2");
    EXPECT_TRUE(zoneButtonsShown());
    Click("N3");
    EXPECT_FALSE(zoneButtonsShown());
}

TEST_F(FrmMainFrame, ToolbarAndStatusBarFollowTheirViewEntries) {
    Open();
    auto* toolBar = window->findChild<QToolBar*>("tbToolBar");
    QTreeWidget* tree = window->tvTreeView();
    const int treeTop = tree->mapTo(window.get(), QPoint(0, 0)).y();
    const int treeHeight = tree->height();

    window->Action("MnuViewToolBar")->trigger();
    EXPECT_FALSE(window->Action("MnuViewToolBar")->isChecked());
    EXPECT_FALSE(toolBar->isVisible());
    WAIT_TRUE(tree->mapTo(window.get(), QPoint(0, 0)).y() < treeTop);
    EXPECT_GT(tree->height(), treeHeight);

    window->Action("MnuViewStatusBar")->trigger();
    EXPECT_FALSE(window->statusBar()->isVisible());
    window->Action("MnuViewToolBar")->trigger();
    window->Action("MnuViewStatusBar")->trigger();
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_TRUE(window->statusBar()->isVisible());
    WAIT_EQ(tree->height(), treeHeight);
}

TEST_F(FrmMainFrame, TreeFollowsTheGpsAccessory) {
    for (const bool gps : {false, true}) {
        OptionBlock.Bytes[OptionBlockData::kGps] = gps ? 1 : 0;
        Open();
        QTreeWidget* tree = window->tvTreeView();
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        EXPECT_EQ(root->text(0), "VR70M");
        EXPECT_EQ(ChildKeys(root), QStringList({"NP", "ND", "NA"}));
        QStringList general = {"N0", "N2", "N3", "N6", "N7"};
        if (gps) general << "N9";
        general << QStringList({"N20", "N25", "N26", "N27", "N28"});
        EXPECT_EQ(ChildKeys(Node("NP")), general);
        EXPECT_EQ(ChildKeys(Node("ND")), QStringList({"N1", "N5", "N15", "N16", "N30"}));
        EXPECT_EQ(ChildKeys(Node("NA")), QStringList({"N21", "N22", "N23"}));
        EXPECT_TRUE(root->isExpanded());
        EXPECT_TRUE(Node("NP")->isExpanded());
        EXPECT_FALSE(Node("ND")->isExpanded());
        EXPECT_FALSE(Node("NA")->isExpanded());
        EXPECT_EQ(Node("N0")->text(0), "Channels");
        EXPECT_EQ(Node("N30")->text(0), "AES Keys");
        if (gps) {
            EXPECT_EQ(Node("N9")->text(0), "Geofence Zones");
        }
    }
}

TEST_F(FrmMainFrame, APageWhoseTextIsMissingHasNoNode) {
    std::string english = ShippedLanguageFile("english.ini");
    for (const char* line : {"12027=Basic Information\n", "12022=2-Tone\n"}) {
        const auto at = english.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        english.erase(at, std::string(line).size());
    }
    dirs.programDir().write("language/english.ini", english);
    Open();
    EXPECT_EQ(Node("N27"), nullptr);
    EXPECT_EQ(Node("N22"), nullptr);
    EXPECT_EQ(ChildKeys(Node("NA")), QStringList({"N21", "N23"}));
    EXPECT_NE(Node("N26"), nullptr);
}

TEST_F(FrmMainFrame, GridFramesHaveTheirRowsVisibleColumnsTitlesAndRowNumbers) {
    OptionBlock.Bytes[OptionBlockData::kCallSignColumn] = 1;
    Open();
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        const GridFrame frame = GetGridFrame(kind);
        MainGridView* grid = Grid(kind);
        ASSERT_EQ(grid->model()->rowCount(), frame.rows - 1) << k;
        ASSERT_EQ(grid->model()->columnCount(), frame.cols) << k;
        for (int column = 0; column + 1 < frame.cols; ++column) {
            const auto width = frame.widths[static_cast<std::size_t>(column)];
            EXPECT_EQ(grid->isColumnHidden(column), width == 0) << k << ":" << column;
            const int key = k == 17 ? 10500 + column : 10000 + 100 * k + column;
            EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), Q(GetLanguageText(key)))
                << k << ":" << column;
        }
        EXPECT_EQ(grid->model()->headerData(frame.cols - 1, Qt::Horizontal).toString(), "") << k;
        if (k != 13) {
            EXPECT_EQ(Cell(kind, 1, 0), "1") << k;
            EXPECT_EQ(Cell(kind, frame.rows - 1, 0), QString::number(frame.rows - 1)) << k;
        }
    }
    struct Count {
        ListKind kind;
        int rows;
    };
    for (const auto& c : {Count{ListKind::Channel, 256}, Count{ListKind::Contact, 1000}, Count{ListKind::AesKey, 255},
                          Count{ListKind::Zone, 16}, Count{ListKind::ScanList, 16}}) {
        EXPECT_EQ(Grid(c.kind)->model()->rowCount(), c.rows);
    }
    EXPECT_EQ(Cell(ListKind::Channel, 256, 0), "256");
    // The contact grid: number, ring, name, call type and the callsign chosen in the option block.
    QStringList shown;
    for (int column = 0; column < 10; ++column) {
        if (!Grid(ListKind::Contact)->isColumnHidden(column)) shown << Cell(ListKind::Contact, 0, column);
    }
    EXPECT_EQ(shown, QStringList({"No.", "Call ID", "Ring", "Name", "Call Type", "Callsign"}));
}

TEST_F(FrmMainFrame, ContactColumnsFollowTheOptionBlockAgain) {
    Open();
    MainGridView* contacts = Grid(ListKind::Contact);
    for (const int column : {4, 6, 7, 8, 9}) EXPECT_TRUE(contacts->isColumnHidden(column)) << column;
    OptionBlock.Bytes[OptionBlockData::kCityColumn] = 1;
    OptionBlock.Bytes[OptionBlockData::kRemarksColumn] = 2;
    window->ApplyContactColumnWidths();
    EXPECT_FALSE(contacts->isColumnHidden(4));
    EXPECT_FALSE(contacts->isColumnHidden(9));
    for (const int column : {6, 7, 8}) EXPECT_TRUE(contacts->isColumnHidden(column)) << column;
    EXPECT_GE(contacts->columnWidth(4), TwipsToPixels(3500, contacts->logicalDpiX()));
}

TEST_F(FrmMainFrame, AContactGridFirstShownAfterTheOptionsChangedShowsTheirColumns) {
    Open();
    OptionBlock.Bytes[OptionBlockData::kCountryColumn] = 1;
    window->ApplyContactColumnWidths();
    Click("N5");
    EXPECT_FALSE(Grid(ListKind::Contact)->isColumnHidden(8));
    EXPECT_TRUE(Grid(ListKind::Contact)->isColumnHidden(7));
}

TEST_F(FrmMainFrame, TheFillerColumnTakesTheRoomLeftOrNone) {
    Open();
    window->resize(1400, 700);
    MainGridView* zones = Grid(ListKind::Zone);
    Click("N2");
    const int filler = zones->model()->columnCount() - 1;
    WAIT_TRUE(!zones->isColumnHidden(filler));
    WAIT_EQ(zones->horizontalHeader()->length(), zones->viewport()->width());
    // The channel grid's columns are wider than a narrow window: no room for the filler.
    window->resize(400, 700);
    Click("N0");
    MainGridView* channels = Grid(ListKind::Channel);
    WAIT_TRUE(channels->isColumnHidden(channels->model()->columnCount() - 1));
}

// What measured texts decide, as the window opens in each language and after a switch to another:
// the tree's column is as wide as its widest node, whatever its hidden header holds; the channel
// grid's title row holds every title wrapped into its column, the cells start right below it, and
// the titles take clicks as a table's own titles do.
TEST_F(FrmMainFrame, TheTreeColumnAndTheTitleRowFitTheirTextsInEachLanguage) {
    for (const int16_t language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        Open();
        for (const bool switched : {false, true}) {
            SCOPED_TRACE(switched ? "after a switch" : "as opened");
            if (switched) {
                SetLanguage(language == 1 ? 3 : 1);
                window->Form_ReLoad();
            }
            QTreeWidget* tree = window->tvTreeView();
            tree->expandAll();
            WAIT_EQ(tree->header()->sectionSize(0), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0));

            MainGridView* grid = Grid(ListKind::Channel);
            QHeaderView* titles = grid->horizontalHeader();
            EXPECT_TRUE(titles->sectionsClickable());
            WAIT_EQ(grid->viewport()->geometry().top(), titles->geometry().bottom() + 1);
            QFont bold = titles->font();
            bold.setBold(true);
            const QFontMetrics titleFont(bold);
            for (int column = 0; column + 1 < grid->model()->columnCount(); ++column) {
                if (grid->isColumnHidden(column)) continue;
                const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
                const QRect wrapped = titleFont.boundingRect(QRect(0, 0, grid->columnWidth(column), 1000),
                                                             Qt::AlignCenter | Qt::TextWordWrap, title);
                EXPECT_LE(wrapped.height(), titles->height()) << column << " " << title.toStdString();
            }
        }
        window.reset();
    }
}

TEST_F(FrmMainFrame, ALanguageSwitchTranslatesMenusTreeAndColumnTitlesAgain) {
    Open();
    Click("N2");
    ASSERT_EQ(window->Action("mnuFile")->text(), "File");
    ASSERT_EQ(Node("N0")->text(0), "Channels");
    ASSERT_EQ(Cell(ListKind::Channel, 0, 1), "Rx Frequency");
    Grid(ListKind::Zone)->SetCurrentRow(5);

    struct Case {
        int16_t language;
        const char* file;
        const char* zoneTitle;
    };
    for (const auto& c : {Case{2, "文件", "区域名称"}, Case{3, "檔案", "區域名稱"}, Case{1, "File", "Zone Name"}}) {
        SetLanguage(c.language);
        window->Form_ReLoad();
        EXPECT_EQ(window->Action("mnuFile")->text(), c.file);
        EXPECT_EQ(window->Action("MnuHelpAbout")->text(), Q(GetLanguageText(1052)));
        EXPECT_EQ(Node("N0")->text(0), Q(GetLanguageText(12000)));
        EXPECT_EQ(Node("ND")->text(0), Q(GetLanguageText(13001)));
        EXPECT_EQ(Cell(ListKind::Zone, 0, 3), c.zoneTitle);
        EXPECT_EQ(Cell(ListKind::Channel, 0, 1), Q(GetLanguageText(10001)));
        EXPECT_EQ(window->windowTitle(), Q(MainWindowTitle()));
        EXPECT_EQ(window->CodeplugFileFilter(), Q(GetLanguageText(99116)) + " (*.rdt)");
        EXPECT_EQ(Grid(ListKind::Zone)->CurrentRow(), 5);
        EXPECT_EQ(CurListKind, ListKind::Zone);
    }
}

TEST_F(FrmMainFrame, EveryTextLookedUpInEnglishIsThere) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
    for (std::size_t column = 0; column <= OptionBlockData::kRemarksColumn; ++column) OptionBlock.Bytes[column] = 1;
    FactoryTestMode = true;
    Open();
    // Visible menu entries, in the bar and in the grids' context menu.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->isSeparator() || !action->property("tag").isValid()) continue;
        const bool shown = action->isVisible() && (action->objectName() != "mnuEdit");
        const bool inEditMenu = action->parent() == window->findChild<QMenu*>("mnuEdit");
        if (shown && !inEditMenu) {
            EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
        }
    }
    window->tvTreeView()->expandAll();
    for (QTreeWidgetItemIterator it(window->tvTreeView()); *it; ++it) {
        EXPECT_FALSE((*it)->text(0).isEmpty()) << (*it)->data(0, Qt::UserRole).toString().toStdString();
    }
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        if (GetGridFrame(kind).inTree == GridInTree::No) continue;
        for (int column = 0; column + 1 < Grid(kind)->model()->columnCount(); ++column) {
            if (Grid(kind)->isColumnHidden(column)) continue;
            EXPECT_FALSE(Cell(kind, 0, column).isEmpty()) << k << ":" << column;
        }
    }
    EXPECT_FALSE(window->CodeplugFileFilter().startsWith(" "));
}

TEST_F(FrmMainFrame, TheWindowLooksUpNoKeyTheLanguageFileLacksExceptForTheHiddenEditMenu) {
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
    FactoryTestMode = true;
    StartRecordingMissingKeys();
    Open();
    window->Form_ReLoad();
    StopRecordingMissingKeys();
    // Captions of entries of the Edit menu, which stays hidden with all its entries for the whole run.
    const std::vector<int32_t> hiddenOnly = {1804, 2401, 2601, 5002, 8001, 10221};
    for (const int32_t key : MissingKeys()) {
        EXPECT_NE(std::find(hiddenOnly.begin(), hiddenOnly.end(), key), hiddenOnly.end()) << key;
    }
}

TEST_F(FrmMainFrame, WindowPositionIsRestoredOnTheScreenAndStoredOnClose) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        WindowRect stored;
        WindowRect shown;
    };
    const Case cases[] = {
        {{10, 20, 500, 400}, {screen.left() + 10, screen.top() + 20, 500, 400}},
        {{-4000, 9000, 500, 400}, {screen.left(), screen.bottom() + 1 - 400, 500, 400}},
        {{0, 0, 20000, 20000}, {screen.left(), screen.top(), screen.width(), screen.height()}},
    };
    for (const auto& c : cases) {
        WriteWindowRect({screen.left() + c.stored.left, screen.top() + c.stored.top, c.stored.width, c.stored.height});
        window = std::make_unique<frmMain>();
        EXPECT_EQ(window->pos(), QPoint(c.shown.left, c.shown.top));
        EXPECT_EQ(window->size(), QSize(c.shown.width, c.shown.height));
        window.reset();
    }

    Open();
    window->move(screen.left() + 30, screen.top() + 40);
    window->resize(640, 480);
    window->close();
    const WindowRect stored = ReadWindowRect({});
    EXPECT_EQ(stored, (WindowRect{window->x(), window->y(), 640, 480}));
    QSettings file(QString::fromStdString((UserConfigDir() / "VR70M.conf").string()), QSettings::IniFormat);
    EXPECT_EQ(file.value("Settings/MainWidth").toString(), "640");
}

TEST_F(FrmMainFrame, AWindowPositionFileThatIsAFifoIsToldOnceAndNeitherReadNorWritten) {
    const auto file = UserConfigDir() / "VR70M.conf";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    ScriptedUiHost ui;
    const WindowRect defaults{1, 2, 300, 200};
    WindowRect read{};
    EXPECT_TRUE(ReturnsWithin(
        std::chrono::seconds(20),
        [&] {
            read = ReadWindowRect(defaults);
            WriteWindowRect({5, 6, 500, 400});
            read = ReadWindowRect(defaults);
        },
        [&] { ReleaseFifo(file); }));
    EXPECT_EQ(read, defaults);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("\n" + file.string() + "\n"), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
}

TEST_F(FrmMainFrame, WithoutStoredPositionTheWindowFillsTheScreen) {
    window = std::make_unique<frmMain>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->pos(), screen.topLeft());
    EXPECT_EQ(window->size(), screen.size());
}

// Counts the size changes a widget is told of.
class ResizeCounter : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) ++count;
        return false;
    }
};

TEST_F(FrmMainFrame, TheWindowIsShownInsideTheScreenFrameIncludedAndLaidOutOnce) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        std::optional<WindowRect> stored;
    } cases[] = {
        {"nothing stored", std::nullopt},
        {"larger than the screen", WindowRect{screen.left(), screen.top(), screen.width() + 50, screen.height() * 2}},
        {"inside the screen", WindowRect{screen.left() + 30, screen.top() + 40, 500, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(UserConfigDir() / "VR70M.conf");
        if (c.stored) WriteWindowRect(*c.stored);
        window = std::make_unique<frmMain>();
        ResizeCounter resizes;
        window->findChild<QSplitter*>("imgSplitter")->installEventFilter(&resizes);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen.contains(window->frameGeometry()));
        // Where the frame is known as the window is made, no first layout at a size it then leaves.
        if (window->frameGeometry() != window->geometry()) {
            EXPECT_EQ(resizes.count, 1);
        }
        if (c.stored && c.stored->width < screen.width()) {
            EXPECT_EQ(window->size(), QSize(c.stored->width, c.stored->height));
            EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(c.stored->left, c.stored->top));
        } else {
            EXPECT_EQ(window->frameGeometry().size(), screen.size());
        }
        window.reset();
    }
}

TEST_F(FrmMainFrame, AMinimizedWindowLeavesTheStoredPosition) {
    WriteWindowRect({5, 6, 500, 400});
    Open();
    window->resize(700, 500);
    window->showMinimized();
    WAIT_TRUE(window->isMinimized());
    window->close();
    EXPECT_EQ(ReadWindowRect({}), (WindowRect{5, 6, 500, 400}));
}

TEST_F(FrmMainFrame, TheSplitterStopsAtTheEdgeAndAtHalfTheWindow) {
    Open();
    window->resize(1000, 600);
    auto* splitter = window->findChild<QSplitter*>("imgSplitter");
    QSplitterHandle* handle = splitter->handle(1);
    WAIT_TRUE(handle->isVisible());
    const auto drag = [&](int dx) {
        const QPoint start = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + QPoint(dx, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(dx, 0));
    };
    drag(900);
    WAIT_EQ(window->tvTreeView()->width(), window->width() / 2);
    drag(-2000);
    WAIT_EQ(window->tvTreeView()->width(), window->tvTreeView()->minimumWidth());
    EXPECT_EQ(window->tvTreeView()->minimumWidth(), TwipsToPixels(30, window->logicalDpiX()));
}

TEST_F(FrmMainFrame, ANarrowWindowIsWidenedTo3000Twips) {
    Open();
    window->resize(50, 400);
    EXPECT_EQ(window->width(), TwipsToPixels(3000, window->logicalDpiX()));
}

}  // namespace
