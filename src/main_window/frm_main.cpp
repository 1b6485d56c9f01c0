#include "main_window/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "codeplug_file/rdt_file.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "main_window/commands/command_guard.h"
#include "main_window/grid/grid_frames.h"
#include "main_window/main_grid_model.h"
#include "main_window/main_grid_view.h"
#include "main_window/main_tree.h"
#include "main_window/window_dispatch.h"
#include "main_window/window_layout.h"
#include "main_window/window_position.h"
#include "main_window/zone_order.h"

namespace {

constexpr int kTreeStartWidthTwips = 2760;
constexpr int kSplitterMinimumTwips = 30;
constexpr int kMinimumWindowWidthTwips = 3000;
constexpr int32_t kCodeplugFilesText = 99116;

frmMain* liveInstance = nullptr;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t Index(ListKind kind) { return static_cast<std::size_t>(kind); }

// The tree, telling which node a key made current (arrows, Home, End, letters) and which node Enter
// chose. Nodes made current by the mouse or by the program are left to the click handler.
class KeyboardTree : public QTreeWidget {
  public:
    std::function<void(QTreeWidgetItem* item, bool enter)> onKeyboardNode;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && currentItem() != nullptr) {
            if (onKeyboardNode) onKeyboardNode(currentItem(), true);
            event->accept();
            return;
        }
        QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(event);
        if (currentItem() != nullptr && currentItem() != before && onKeyboardNode) {
            onKeyboardNode(currentItem(), false);
        }
    }
};

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    liveInstance = this;
    setObjectName("frmMain");
    setMinimumWidth(TwipsToPixels(kMinimumWindowWidthTwips, logicalDpiX()));
    const LanguageTextScope texts;

    BuildMenus();
    BuildToolBar();
    BuildStatusBar();

    auto* tree = new KeyboardTree;
    // The keyboard moves through the tree as the mouse clicks it: a list node reached by a key shows
    // its grid at once; a page node opens its page on Enter only, so that the arrows can pass it.
    tree->onKeyboardNode = [this](QTreeWidgetItem* item, bool enter) {
        const auto action = GetTreeNodeAction(item->data(0, Qt::UserRole).toString().toStdString());
        if (enter || action.kind != TreeActionKind::OpenPage) tvTreeView_NodeClick(item);
    };
    tree_ = tree;
    tree_->setObjectName("tvTreeView");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // Long node texts scroll rather than being cut.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    // The column is as wide as its widest node: the hidden header's caption, narrower than any node,
    // is not measured (in bold, at each layout of the tree) for a width that never counts.
    tree_->headerItem()->setSizeHint(0, QSize(0, 0));
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { tvTreeView_NodeClick(item); });

    gridStack_ = new QStackedWidget;
    gridStack_->setObjectName("GridArea");
    BuildGrids();

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName("imgSplitter");
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(tree_);
    splitter_->addWidget(gridStack_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    tree_->setMinimumWidth(TwipsToPixels(kSplitterMinimumTwips, logicalDpiX()));
    const int treeWidth = FontTwipsToPixels(kTreeStartWidthTwips, logicalDpiX(), DigitWidth(fontMetrics()));
    splitter_->setSizes({treeWidth, treeWidth * 4});
    connect(splitter_, &QSplitter::splitterMoved, this, [this](int position, int) { OnSplitterMoved(position); });
    setCentralWidget(splitter_);

    ApplyMenuVisibility();
    LoadFormLanguage(this);
    RestoreWindowPosition();
    SetupGrids();
    LoadShowTree();
    ShowGrid(ListKind::Channel);
    ShowListByData();
    InstallCommandWindows();
    ConnectMenuCommands();
    ConnectListEditMenu();
}

frmMain::~frmMain() {
    if (liveInstance == this) liveInstance = nullptr;
}

frmMain* frmMain::Instance() { return liveInstance; }

void frmMain::BuildGrids() {
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        models_[Index(kind)] = new MainGridModel(kind, this);
    }
}

MainGridView* frmMain::MSFlexGrid1(ListKind kind) {
    if (Index(kind) >= views_.size()) return nullptr;
    MainGridView*& view = views_[Index(kind)];
    // Most grids are never looked at in a session: each is built when first needed.
    if (view == nullptr) {
        view = new MainGridView(models_[Index(kind)], gridStack_);
        view->setObjectName(QString("MSFlexGrid1_%1").arg(static_cast<int>(kind)));
        connect(view, &MainGridView::RowActivated, this, [this, kind] { MSFlexGrid1_DblClick(kind); });
        connect(view, &MainGridView::ListEditKeyPressed, this,
                [this, kind](GridKeyAction action) { MSFlexGrid1_KeyDown(kind, action); });
        connect(view, &MainGridView::ListEditMenuRequested, this,
                [this, kind](const QPoint& globalPos) { MSFlexGrid1_MouseDown(kind, globalPos); });
        gridStack_->addWidget(view);
        view->ApplyFrameLayout();
        // The optional contact columns as the option block holds them now.
        view->ApplyContactColumnWidths();
    }
    return view;
}

void frmMain::SetupGrids() {
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        MainGridView* view = views_[Index(kind)];
        // A new frame forgets the current cell; the user stays on the row he was on.
        const int row = view != nullptr ? view->CurrentRow() : 0;
        models_[Index(kind)]->SetFrame(GetGridFrame(kind));
        if (view == nullptr) continue;
        view->ApplyFrameLayout();
        view->SetCurrentRow(std::max(row, 1));
    }
}

void frmMain::Form_ReLoad() {
    LoadFormLanguage(this);
    SetupGrids();
    LoadShowTree();
    ShowListByData();
}

void frmMain::LoadShowTree() {
    codeplugFileFilter_ = UiText(kCodeplugFilesText) + " (*.rdt)";
    tree_->clear();
    std::map<std::string, QTreeWidgetItem*> byKey;
    const auto nodes = GetMainTreeNodes();
    for (const auto& node : nodes) {
        QTreeWidgetItem* item = nullptr;
        if (node.parent.empty()) {
            item = new QTreeWidgetItem(tree_);
        } else {
            const auto parent = byKey.find(node.parent);
            if (parent == byKey.end()) continue;
            item = new QTreeWidgetItem(parent->second);
        }
        item->setText(0, FromUtf8(node.text));
        item->setData(0, Qt::UserRole, FromUtf8(node.key));
        byKey[node.key] = item;
    }
    // Expanded only once the children exist, so that the state holds.
    for (const auto& node : nodes) {
        if (const auto found = byKey.find(node.key); found != byKey.end()) found->second->setExpanded(node.expanded);
    }
}

void frmMain::ShowTitle() { setWindowTitle(FromUtf8(MainWindowTitle())); }

void frmMain::ShowListByData() {
    ShowTitle();
    for (auto* model : models_) model->ShowAllRows();
}

void frmMain::ReShow_GridData(ListKind kind) {
    if (Index(kind) < models_.size()) models_[Index(kind)]->ShowAllRows();
}

void frmMain::ShowGridRow(ListKind kind, int row) {
    if (Index(kind) < models_.size()) models_[Index(kind)]->ShowRow(row);
}

void frmMain::ApplyContactColumnWidths() {
    if (MainGridView* view = views_[Index(ListKind::Contact)]) view->ApplyContactColumnWidths();
}

void frmMain::ShowGrid(ListKind kind) {
    if (Index(kind) >= views_.size()) return;
    CurListKind = kind;
    MainGridView* view = MSFlexGrid1(kind);
    gridStack_->setCurrentWidget(view);
    if (view->CurrentRow() == 0) view->SetCurrentRow(1);
    const bool zones = kind == ListKind::Zone;
    zoneSeparator_->setVisible(zones);
    zoneUp_->setVisible(zones);
    zoneDown_->setVisible(zones);
}

void frmMain::tvTreeView_NodeClick(QTreeWidgetItem* item) {
    if (item == nullptr) return;
    const TreeNodeAction action = GetTreeNodeAction(item->data(0, Qt::UserRole).toString().toStdString());
    switch (action.kind) {
        case TreeActionKind::None:
            return;
        case TreeActionKind::ShowList:
            ShowGrid(action.list);
            ReShow_GridData(action.list);
            return;
        case TreeActionKind::RenumberList:
            if (action.subList >= 0) CurSubList = static_cast<int16_t>(action.subList);
            ShowGrid(action.list);
            models_[Index(action.list)]->WriteRowNumbers();
            ReShow_GridData(action.list);
            return;
        case TreeActionKind::OpenPage:
            OpenTreePage(action.page, this);
            return;
    }
}

void frmMain::MSFlexGrid1_DblClick(ListKind kind) {
    MainGridView* view = MSFlexGrid1(kind);
    const int row = view->CurrentRow();
    if (row < 1) return;
    CurListKind = kind;
    CurListRow[Index(kind)] = row;
    CurListCol[Index(kind)] = view->CurrentColumn();
    if (!OpenGridEditor(kind, this)) return;
    ShowGridRow(kind, CurListRow[Index(kind)]);
}

void frmMain::MoveZoneUp() {
    if (IsCommandBusy()) return;
    MainGridView* view = MSFlexGrid1(ListKind::Zone);
    const int row = view->CurrentRow();
    const auto moved = ::MoveZoneUp(CurrentCodeplug, row);
    if (!moved) return;
    ShowGridRow(ListKind::Zone, row - 1);
    ShowGridRow(ListKind::Zone, row);
    view->SetCurrentRow(*moved);
}

void frmMain::MoveZoneDown() {
    if (IsCommandBusy()) return;
    MainGridView* view = MSFlexGrid1(ListKind::Zone);
    const int row = view->CurrentRow();
    const auto moved = ::MoveZoneDown(CurrentCodeplug, row);
    if (!moved) return;
    ShowGridRow(ListKind::Zone, row);
    ShowGridRow(ListKind::Zone, row + 1);
    view->SetCurrentRow(*moved);
}

void frmMain::Form_Activate() {
    // The position-based zones show zone names, which a dialog may just have changed.
    ReShow_GridData(ListKind::GpsZone);
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmMain::OnSplitterMoved(int position) {
    const int minimum = TwipsToPixels(kSplitterMinimumTwips, logicalDpiX());
    const int clamped = ClampSplitterDrag(position, width(), minimum);
    if (clamped == position) return;
    const QList<int> sizes = splitter_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    splitter_->setSizes({clamped, std::max(total - clamped, 0)});
}

void frmMain::RestoreWindowPosition() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const WindowRect defaults{0, 0, available.width(), available.height()};
    WindowRect stored = ReadWindowRect(defaults);
    if (QScreen* at = QGuiApplication::screenAt(QPoint(stored.left, stored.top)); at != nullptr) {
        screen = at;
    }
    const QRect area = screen != nullptr ? screen->availableGeometry() : available;
    FitOnScreen(stored, area);
}

std::optional<FrameMargins> frmMain::KnownFrame() const {
    const QWindow* handle = windowHandle();
    const QMargins margins = handle != nullptr ? handle->frameMargins() : QMargins();
    if (margins.isNull()) return std::nullopt;
    return FrameMargins{margins.left(), margins.top(), margins.right(), margins.bottom()};
}

WindowRect frmMain::FittedFrame(const WindowRect& wanted, const QRect& area) const {
    return FitMainWindow({area.left(), area.top(), area.width(), area.height()}, wanted, KnownFrame(), minimumWidth(),
                         minimumHeight());
}

void frmMain::FitOnScreen(const WindowRect& wanted, const QRect& area) {
    // The position is the frame's, the size the inside's: the frame (title bar, borders, larger on a
    // scaled screen) must fit as well.
    const QSize frame = frameGeometry().size() - size();
    const WindowRect outer = FittedFrame(wanted, area);
    move(outer.left, outer.top);
    resize(outer.width - frame.width(), outer.height - frame.height());
}

void frmMain::setVisible(bool visible) {
    // Where the platform knows the frame as soon as the window exists, the window takes the size that
    // fits before it is shown, and is laid out once, at the size it keeps; the fit on showing then
    // only places it. Elsewhere (a frame a window manager adds later) it is fitted again once the
    // frame is known.
    if (visible && !fittedOnShow_ && !isVisible() && !isMaximized() && !isFullScreen() && screen() != nullptr) {
        create();
        if (const auto frame = KnownFrame()) {
            const WindowRect outer = FittedFrame({x(), y(), width(), height()}, screen()->availableGeometry());
            resize(outer.width - frame->left - frame->right, outer.height - frame->top - frame->bottom);
        }
    }
    QMainWindow::setVisible(visible);
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous() || fittedOnShow_) return;
    fittedOnShow_ = true;
    fittedWithFrame_ = KnownFrame().has_value();
    if (isMaximized() || isFullScreen() || screen() == nullptr) return;
    FitOnScreen({x(), y(), width(), height()}, screen()->availableGeometry());
}

void frmMain::FitOnceTheFrameIsKnown() {
    if (!fittedOnShow_ || fittedWithFrame_ || !KnownFrame()) return;
    fittedWithFrame_ = true;
    if (isMaximized() || isFullScreen() || isMinimized() || screen() == nullptr) return;
    FitOnScreen({x(), y(), width(), height()}, screen()->availableGeometry());
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager that adds its frame after the window is shown moves the window as it does.
    FitOnceTheFrameIsKnown();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitOnceTheFrameIsKnown();
}

void frmMain::SaveWindowPosition() { WriteWindowRect({x(), y(), width(), height()}); }

void frmMain::CloseOtherWindows() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != this && (*it)->isVisible()) (*it)->close();
    }
}
