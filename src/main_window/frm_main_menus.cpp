// The main window's menus, toolbar and status bar, and the commands connected to them.

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui/form_language.h"
#include "core/ui/frm_language.h"
#include "core/ui/frm_model.h"
#include "main_window/commands/command_guard.h"
#include "main_window/frm_about.h"
#include "main_window/frm_main.h"
#include "main_window/main_tree.h"
#include "main_window/menu_visibility.h"
#include "main_window/window_dispatch.h"

namespace {

// The tool bar's buttons carry the style's small standard pixmaps at their own size.
constexpr int kToolBarIconPixels = 16;
// The status bar's text panel.
constexpr int32_t kStatusText = 99270;

// The caption holds the language key until the window is translated; the tag keeps it for every
// later translation.
QAction* AddEntry(QMenu* menu, const char* name, int key, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::number(key));
    action->setObjectName(name);
    action->setProperty("tag", key);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, int key) {
    QMenu* menu = bar->addMenu(QString::number(key));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setProperty("tag", key);
    return menu;
}

void Hide(std::initializer_list<QAction*> actions) {
    for (QAction* action : actions) action->setVisible(false);
}

}  // namespace

void frmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");

    QMenu* file = AddMenu(bar, "mnuFile", 1000);
    AddEntry(file, "mnuFileNew", 1001, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddEntry(file, "mnuFileOpen", 1002, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddEntry(file, "mnuFileSave", 1003, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddEntry(file, "mnuFileSaveAs", 1004);
    Hide({AddSeparator(file, "mnuFileBar0"), AddEntry(file, "mnuFilePrint", 1005)});
    AddSeparator(file, "mnuFileBar1");
    AddEntry(file, "mnuFileExit", 1006);

    QMenu* model = AddMenu(bar, "MnuModel", 1060);
    AddEntry(model, "MnuModelInfo", 1061);

    // Hidden with all its entries; the tree opens the same pages.
    QMenu* edit = AddMenu(bar, "mnuEdit", 1010);
    AddEntry(edit, "mnuEditCH", 1011);
    AddEntry(edit, "MnuViewSetMode", 1021);
    AddEntry(edit, "MnuViewRadio", 1022);
    AddEntry(edit, "MnuViewDTMF", 1023);
    AddEntry(edit, "MnuView2Tone", 1024);
    AddEntry(edit, "MnuView5Tone", 1025);
    AddEntry(edit, "MnuViewScan", 2401);
    AddEntry(edit, "MnuViewKey", 5002);
    AddEntry(edit, "MnuViewToneTip", 10221);
    AddEntry(edit, "MnuCommBook", 1804);
    AddEntry(edit, "MnuViewAlert", 2601);
    AddEntry(edit, "mnuTestData", 8001);
    AddEntry(edit, "MnuEMg", 1028);
    edit->menuAction()->setVisible(false);

    QMenu* settings = AddMenu(bar, "MnuSet", 1030);
    AddEntry(settings, "MnuSetCom", 1031);
    AddEntry(settings, "MnuSetLanguage", 1032);
    AddEntry(settings, "MnuSetInit", 1033);

    QMenu* program = AddMenu(bar, "mnuPro", 1040);
    AddEntry(program, "mnuProRead", 1041);
    AddEntry(program, "MnuProWrite", 1042);
    Hide({AddEntry(program, "mnuProReadReset", 1043), AddEntry(program, "mnuProWriteReset", 1044)});

    QMenu* tools = AddMenu(bar, "MnuTool", 29000);
    AddEntry(tools, "MnuToolRec", 29001);
    AddEntry(tools, "MnuToolIn", 29002);
    AddEntry(tools, "MnuToolOut", 29003);
    AddEntry(tools, "MnuToolMode", 29004);
    AddEntry(tools, "MnuToolExtended", 29005);
    AddEntry(tools, "MnuToolUpdate", 29006);
    AddEntry(tools, "MnuToolBootImage", 29007);
    AddEntry(tools, "MnuToolDefaultCH", 29008);
    AddEntry(tools, "MnuToolAnnex", 29009);
    AddEntry(tools, "MnuToolExportApp", 29010);

    // The grids' context menu: never in the menu bar.
    auto* listEdit = new QMenu(QString::number(29400), this);
    listEdit->setObjectName("MnuListEdit");
    listEdit->menuAction()->setObjectName("MnuListEdit");
    listEdit->menuAction()->setProperty("tag", 29400);
    AddEntry(listEdit, "MnuLECopy", 29401, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddEntry(listEdit, "MnuLECut", 29402, QKeySequence(Qt::CTRL | Qt::Key_X));
    AddEntry(listEdit, "MnuLEPaste", 29403, QKeySequence(Qt::CTRL | Qt::Key_V));
    AddEntry(listEdit, "MnuLEDelete", 29404, QKeySequence(Qt::Key_Delete));

    QMenu* view = AddMenu(bar, "MnuView", 1020);
    QAction* toolBarShown = AddEntry(view, "MnuViewToolBar", 1026);
    QAction* statusBarShown = AddEntry(view, "MnuViewStatusBar", 1027);
    for (QAction* action : {toolBarShown, statusBarShown}) {
        action->setCheckable(true);
        action->setChecked(true);
    }

    QMenu* help = AddMenu(bar, "MnuHelp", 1050);
    Hide({AddEntry(help, "MnuHelpContent", 1051)});
    AddEntry(help, "MnuHelpAbout", 1052);
    AddEntry(help, "MnuHelpAutoTest", 1053);
}

void frmMain::ApplyMenuVisibility() {
    const MainMenuVisibility shown = GetMainMenuVisibility(FreeLanguage, FactoryTestMode, ViewSetting);
    Action("MnuHelpAutoTest")->setVisible(shown.helpAutoTest);
    Action("MnuSetLanguage")->setVisible(shown.setLanguage);
    Action("MnuToolMode")->setVisible(shown.toolMode);
    Action("MnuView5Tone")->setVisible(shown.view5Tone);
    Action("MnuView2Tone")->setVisible(shown.view2Tone);
    Action("MnuViewDTMF")->setVisible(shown.viewDtmf);
}

void frmMain::BuildToolBar() {
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    // The style's small pixmap alone: its full icon decodes every size it has (up to 128 pixels),
    // which took a third of the window's construction at start-up.
    toolBar_->setIconSize(QSize(kToolBarIconPixels, kToolBarIconPixels));
    // Tool tips hold their language keys until the window is translated.
    const auto addButton = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        QAction* action = toolBar_->addAction(QIcon(style()->standardPixmap(icon, nullptr, this)), tip);
        action->setObjectName(name);
        action->setToolTip(tip);
        return action;
    };
    toolBar_->addSeparator();
    addButton("TNewFile", QStyle::SP_FileIcon, "1001");
    addButton("TOpenFile", QStyle::SP_DialogOpenButton, "1002");
    addButton("TSaveFile", QStyle::SP_DialogSaveButton, "1003");
    toolBar_->addSeparator();
    addButton("TCommRead", QStyle::SP_ArrowLeft, "1041");
    addButton("TCommPort", QStyle::SP_ComputerIcon, QString());
    addButton("TCommWrite", QStyle::SP_ArrowRight, "1042");
    toolBar_->addSeparator();
    addButton("TAbout", QStyle::SP_MessageBoxInformation, "1052");
    zoneSeparator_ = toolBar_->addSeparator();
    zoneUp_ = addButton("T_Up", QStyle::SP_ArrowUp, "99271");
    zoneDown_ = addButton("T_Down", QStyle::SP_ArrowDown, "99272");
    Hide({zoneSeparator_, zoneUp_, zoneDown_});
}

void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    auto* status = new QLabel;
    status->setObjectName("sbStatusBarText");
    status->setProperty(kTagProperty, kStatusText);
    dateLabel_ = new QLabel;
    dateLabel_->setObjectName("sbStatusBarDate");
    timeLabel_ = new QLabel;
    timeLabel_->setObjectName("sbStatusBarTime");
    bar->addWidget(status, 1);
    bar->addPermanentWidget(dateLabel_);
    bar->addPermanentWidget(timeLabel_);
    const auto showClock = [this] {
        dateLabel_->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        timeLabel_->setText(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    showClock();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, showClock);
    clock->start(1000);
}

QAction* frmMain::Action(const QString& name) const { return findChild<QAction*>(name); }

void frmMain::ConnectMenuCommands() {
    // The toolbar buttons run the menu entries they stand for.
    const std::pair<const char*, const char*> forwards[] = {
        {"TNewFile", "mnuFileNew"},  {"TOpenFile", "mnuFileOpen"}, {"TSaveFile", "mnuFileSave"},
        {"TCommRead", "mnuProRead"}, {"TCommPort", "MnuSetCom"},   {"TCommWrite", "MnuProWrite"},
        {"TAbout", "MnuHelpAbout"},
    };
    for (const auto& [button, entry] : forwards) {
        QAction* target = Action(entry);
        connect(Action(button), &QAction::triggered, target, [target] { target->trigger(); });
    }
    connect(zoneUp_, &QAction::triggered, this, [this] { MoveZoneUp(); });
    connect(zoneDown_, &QAction::triggered, this, [this] { MoveZoneDown(); });

    connect(Action("MnuViewToolBar"), &QAction::toggled, toolBar_, &QWidget::setVisible);
    connect(Action("MnuViewStatusBar"), &QAction::toggled, statusBar(), &QWidget::setVisible);
    connect(Action("mnuFileExit"), &QAction::triggered, this, &QWidget::close);
    // The hidden 2-Tone entry opens what the tree's 2-Tone node opens.
    connect(Action("MnuView2Tone"), &QAction::triggered, this, [this] { OpenTreePage(kTwoToneNode, this); });

    connect(Action("MnuHelpAbout"), &QAction::triggered, this, [this] {
        frmAbout dialog(this);
        dialog.exec();
    });
    // A band change resets the data and a language change redraws every list: neither may run under
    // a transfer or a file job, which own the data while they last.
    connect(Action("MnuModelInfo"), &QAction::triggered, this, [this] {
        if (IsCommandBusy()) return;
        FrmModel dialog(this);
        dialog.exec();
    });
    connect(Action("MnuSetLanguage"), &QAction::triggered, this, [this] {
        if (IsCommandBusy()) return;
        FrmLanguage dialog(this);
        if (dialog.exec() == QDialog::Accepted) Form_ReLoad();
    });
    ConnectFileAndRadioCommands();
}
