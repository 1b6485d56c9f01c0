#pragma once

// The program's only top-level window: menus, toolbar, the tree of lists and settings pages, one
// grid per list kind (one shown at a time) beside it, and the status bar.

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "core/list_kinds.h"
#include "main_window/command_windows.h"
#include "main_window/list_edit.h"
#include "main_window/window_layout.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class MainGridModel;
class MainGridView;

class frmMain : public QMainWindow {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Registers the tree nodes that run a command rather than open a window (the radio information).
    static void RegisterTreeCommands();

    // The main window while one exists, else nullptr.
    static frmMain* Instance();

    // Re-translates and rebuilds the window after a language change.
    void Form_ReLoad();
    // Refills one grid from its list.
    void ReShow_GridData(ListKind kind);
    // Sets the caption and refills every grid.
    void ShowListByData();
    // Rebuilds the tree (and the codeplug file filter) from the language and the accessories.
    void LoadShowTree();
    // Redraws one row (1-based) of a grid: every editor calls it for each row it saved.
    void ShowGridRow(ListKind kind, int row);
    // The caption by the title rule.
    void ShowTitle();
    // The contact grid's optional columns again, after the extended-function options changed.
    void ApplyContactColumnWidths();

    // The grid of a list kind (built when first asked for); nullptr outside the twenty kinds.
    MainGridView* MSFlexGrid1(ListKind kind);
    QTreeWidget* tvTreeView() const { return tree_; }
    // A menu entry or toolbar button by its name ("mnuFileNew", "TNewFile"); nullptr for none.
    QAction* Action(const QString& name) const;
    // The windows the radio commands open (tests hand in their own).
    void SetCommandWindows(CommandWindows windows);
    // "Codeplug files (*.rdt)" in the current language, for the file dialogs.
    QString CodeplugFileFilter() const { return codeplugFileFilter_; }

    void setVisible(bool visible) override;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // frm_main_menus.cpp
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ApplyMenuVisibility();
    void ConnectMenuCommands();

    // frm_main_commands.cpp
    void InstallCommandWindows();
    void ConnectFileAndRadioCommands();
    void ProgramReadCommand();
    void ProgramWriteCommand();

    void BuildGrids();
    void SetupGrids();
    void ShowGrid(ListKind kind);
    void tvTreeView_NodeClick(QTreeWidgetItem* item);
    void MSFlexGrid1_DblClick(ListKind kind);
    void MoveZoneUp();
    void MoveZoneDown();
    void Form_Activate();
    void OnSplitterMoved(int position);
    void RestoreWindowPosition();
    // The frame's margins once the platform knows them (at once, or when a window manager reports them).
    std::optional<FrameMargins> KnownFrame() const;
    // Moves and sizes the window so that it lies, frame included, inside the area.
    void FitOnScreen(const WindowRect& wanted, const QRect& area);
    // The frame's rectangle that fits the area, for the inside wanted.
    WindowRect FittedFrame(const WindowRect& wanted, const QRect& area) const;
    // Fits the window once more when the frame became known only after it was shown.
    void FitOnceTheFrameIsKnown();
    void SaveWindowPosition();
    void CloseOtherWindows();

    // frm_main_list_edit.cpp
    void ConnectListEditMenu();
    void EnableListEditMenu(ListKind kind, int row);
    void RunListEdit(ListKind kind, int row, GridKeyAction action);
    void MSFlexGrid1_KeyDown(ListKind kind, GridKeyAction action);
    void MSFlexGrid1_MouseDown(ListKind kind, const QPoint& globalPos);
    void MnuLECopy_Click();
    void MnuLECut_Click();
    void MnuLEPaste_Click();
    void MnuLEDelete_Click();

    QTreeWidget* tree_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QStackedWidget* gridStack_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::array<MainGridModel*, kListKindCount> models_{};
    std::array<MainGridView*, kListKindCount> views_{};
    QAction* zoneSeparator_ = nullptr;
    QAction* zoneUp_ = nullptr;
    QAction* zoneDown_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QString codeplugFileFilter_;
    CommandWindows commandWindows_;
    bool fittedOnShow_ = false;
    bool fittedWithFrame_ = false;
};
