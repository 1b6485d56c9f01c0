#include "editors/ui/grid_cell_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

GridCellEditor::GridCellEditor(QTableWidget* grid, Hooks hooks)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), hooks_(std::move(hooks)) {
    for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { Commit(); });
    }
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, [this] { Commit(); });
    }
    viewport_->installEventFilter(this);
    grid->installEventFilter(this);
}

void GridCellEditor::AddEditor(QWidget* editor) {
    editor->hide();
    editor->installEventFilter(this);
}

void GridCellEditor::Open(QWidget* editor, GridCell cell) {
    Commit();
    // The cell in view before the editor is laid over it: a scroll later (the grid's own, delayed after
    // a click on a partly shown row) would close the editor just opened.
    const QModelIndex index = grid_->model()->index(cell.row - 1, cell.column);
    grid_->scrollTo(index);
    QRect rect = grid_->visualRect(index);
    if (qobject_cast<QComboBox*>(editor) != nullptr)
        rect.setHeight(std::max(rect.height(), editor->sizeHint().height()));
    editor->setGeometry(rect);
    editor_ = editor;
    edit_.Open(cell);
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(editor)) box->selectAll();
}

bool GridCellEditor::Commit() {
    // Closed before the page commits, so that whatever the commit sets off commits nothing twice.
    const std::optional<GridCell> cell = edit_.Close();
    if (!cell) return false;
    // Kept: the commit may open another editor.
    QWidget* editor = editor_;
    hooks_.commit(editor, *cell);
    Hide(editor);
    return true;
}

bool GridCellEditor::Drop() {
    const GridCell cell = edit_.Last();
    if (!edit_.Drop()) return false;
    Hide(editor_);
    if (hooks_.dropped) hooks_.dropped(editor_, cell);
    return true;
}

void GridCellEditor::Hide(QWidget* editor) {
    if (editor->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
    editor->hide();
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_) {
        if (event->type() == QEvent::Resize) Commit();
        return false;
    }
    if (watched == grid_) {
        // A grid that is never typed into takes no characters: its search for a cell starting with them
        // would move the current cell and open that cell's editor for the rest of what is typed.
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        return !text.isEmpty() && text.front().isPrint() &&
               (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    }
    if (event->type() != QEvent::KeyPress || watched != editor_ || !edit_.IsOpen()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        Drop();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (hooks_.enter) {
            hooks_.enter(editor_, edit_.Last());
        } else {
            Commit();
            grid_->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return false;
}
