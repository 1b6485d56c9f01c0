#include "editors/ui/grid_cell_editor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// The text a key or an input method's commit brings; "" for a control key or a shortcut.
QString TypedText(const QEvent* event) {
    if (event->type() == QEvent::InputMethod) return static_cast<const QInputMethodEvent*>(event)->commitString();
    if (event->type() != QEvent::KeyPress) return {};
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text.front().isPrint()) return {};
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return {};
    return text;
}

// Picks the list's next item after the selected one whose text begins with what was typed (case
// ignored), going on from the top after the last, as the user's own choice; none such: the list
// stays as it was.
void PickNextBeginningWith(QComboBox* list, const QString& typed) {
    const int count = list->count();
    const int from = list->currentIndex();  // -1 with none selected: from the top
    for (int step = 1; step <= count; ++step) {
        const int index = (from + step) % count;
        if (!list->itemText(index).startsWith(typed, Qt::CaseInsensitive)) continue;
        if (index == list->currentIndex()) return;
        list->setCurrentIndex(index);
        emit list->activated(index);
        emit list->textActivated(list->itemText(index));
        return;
    }
}

// What was typed on the grid, into the editor just opened: a list picks by it; a text box gets the same
// key or commit again, so that its own rules (keys taken, length) apply as to anything typed there.
void TypeInto(QWidget* editor, const QEvent* event, const QString& typed) {
    if (auto* list = qobject_cast<QComboBox*>(editor); list != nullptr && !list->isEditable()) {
        PickNextBeginningWith(list, typed);
        return;
    }
    if (qobject_cast<QLineEdit*>(editor) == nullptr) return;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(editor, &again);
        return;
    }
    // A box that takes only some keys takes no input method's text.
    if (!editor->testAttribute(Qt::WA_InputMethodEnabled)) return;
    QInputMethodEvent again;
    again.setCommitString(typed);
    QCoreApplication::sendEvent(editor, &again);
}

}  // namespace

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

void GridCellEditor::Enter() {
    if (!hooks_.next) {
        Commit();
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const GridCell next = hooks_.next(editor_, edit_.Last());
    Commit();
    GoTo(next);
}

void GridCellEditor::GoTo(GridCell cell) {
    const QModelIndex index = grid_->model()->index(cell.row - 1, cell.column);
    // A page that opens an editor on entering a cell opens it here.
    if (grid_->currentIndex() != index) grid_->setCurrentIndex(index);
    if (!edit_.IsOpen() && hooks_.open) hooks_.open(cell);
}

void GridCellEditor::TypeOnGrid(QEvent* event, const QString& typed) {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || !hooks_.open) return;
    const GridCell cell{current.row() + 1, current.column()};
    if (!edit_.IsOpenOn(cell)) hooks_.open(cell);
    if (edit_.IsOpen()) TypeInto(editor_, event, typed);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_) {
        if (event->type() == QEvent::Resize) Commit();
        return false;
    }
    if (watched == grid_) {
        // What is typed on the grid goes to the current cell's editor, never to the grid's search for a
        // cell starting with it, which would move the current cell.
        const QString typed = TypedText(event);
        if (typed.isEmpty()) return false;
        TypeOnGrid(event, typed);
        return true;
    }
    if (watched != editor_ || !edit_.IsOpen()) return false;
    if (auto* list = qobject_cast<QComboBox*>(editor_); list != nullptr && !list->isEditable()) {
        if (const QString typed = TypedText(event); !typed.isEmpty()) {
            PickNextBeginningWith(list, typed);
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        Drop();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Enter();
        return true;
    }
    return false;
}
