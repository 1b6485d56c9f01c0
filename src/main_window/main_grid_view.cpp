#include "main_window/main_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstddef>

#include "main_window/window_layout.h"

double DigitWidth(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
}

namespace {

// The title row. Its height is the frame's (ApplyFrameLayout fixes it), so the size hint the table
// asks for at each of its layouts need not measure every title, wrapped and in bold, for a height
// that the fixed one replaces.
class TitleRowHeader : public QHeaderView {
  public:
    explicit TitleRowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        // As the table's own header is.
        setSectionsClickable(true);
    }

    QSize sizeHint() const override { return {0, height()}; }
};

}  // namespace

MainGridView::MainGridView(MainGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setHorizontalHeader(new TitleRowHeader(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // The headers are set up before the model comes: a visible row header would measure the title of
    // every row of the model once for nothing.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumSectionSize(0);
    setModel(model);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { emit RowActivated(); });
}

void MainGridView::SetColumnWidthTwips(int column, int twips, double digitWidth) {
    if (twips <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    // Never so narrow that a word of the title is cut.
    const QFontMetrics titleFont = horizontalHeader()->fontMetrics();
    int widestWord = 0;
    for (const QString& word : model_->CellText(0, column).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widestWord = std::max(widestWord, titleFont.horizontalAdvance(word));
    }
    const int width = FontTwipsToPixels(twips, logicalDpiX(), digitWidth);
    setColumnWidth(column, std::max(width, widestWord + titleFont.height()));
}

void MainGridView::ApplyFrameLayout() {
    const GridFrame& frame = model_->Frame();
    // The font may have changed with the language; the title row holds two lines.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    const int twoLines = 2 * horizontalHeader()->fontMetrics().height() + 6;
    horizontalHeader()->setFixedHeight(std::max(TwipsToPixels(kTitleRowHeight, logicalDpiY()), twoLines));
    const double digitWidth = DigitWidth(fontMetrics());  // measured once for all the columns
    for (std::size_t column = 0; column < frame.widths.size(); ++column) {
        SetColumnWidthTwips(static_cast<int>(column), frame.widths[column], digitWidth);
    }
    StretchFillerColumn();
}

void MainGridView::ApplyContactColumnWidths() {
    if (model_->Kind() != ListKind::Contact) return;
    const double digitWidth = DigitWidth(fontMetrics());
    for (const auto& [column, width] : GetContactColumnWidths(OptionBlock)) {
        SetColumnWidthTwips(column, width, digitWidth);
    }
    StretchFillerColumn();
}

void MainGridView::StretchFillerColumn() {
    const int filler = model_->columnCount() - 1;
    if (filler < 1) return;
    int others = 0;
    for (int column = 0; column < filler; ++column) {
        if (!isColumnHidden(column)) others += columnWidth(column);
    }
    const int width = FillerColumnWidth(viewport()->width(), others);
    setColumnHidden(filler, width == 0);
    if (width > 0) setColumnWidth(filler, width);
}

int MainGridView::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int MainGridView::CurrentColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

void MainGridView::SetCurrentRow(int row) {
    if (row < 1 || row > model_->rowCount()) return;
    int column = CurrentColumn();
    if (column < 1 || isColumnHidden(column)) {
        column = 1;
        while (column < model_->columnCount() - 1 && isColumnHidden(column)) ++column;
    }
    const int top = rowViewportPosition(row - 1);
    const bool inSight = top >= 0 && top + rowHeight(row - 1) <= viewport()->height();
    const QModelIndex target = model_->index(row - 1, column);
    setCurrentIndex(target);
    if (inSight || !isVisible()) return;
    // Centred vertically only: the columns in sight stay as they are.
    const int left = horizontalScrollBar()->value();
    scrollTo(target, QAbstractItemView::PositionAtCenter);
    horizontalScrollBar()->setValue(left);
}

namespace {

GridKey ToGridKey(int key) {
    switch (key) {
        case Qt::Key_C:
            return GridKey::C;
        case Qt::Key_V:
            return GridKey::V;
        case Qt::Key_X:
            return GridKey::X;
        case Qt::Key_Delete:
            return GridKey::Delete;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return GridKey::Enter;
        default:
            return GridKey::Other;
    }
}

}  // namespace

void MainGridView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers();
    const GridKeyAction action = GetGridKeyAction(ToGridKey(event->key()), held.testFlag(Qt::ControlModifier),
                                                  held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::AltModifier));
    switch (action) {
        case GridKeyAction::None:
            QTableView::keyPressEvent(event);
            return;
        case GridKeyAction::OpenEditor:
            if (currentIndex().isValid()) emit RowActivated();
            break;
        default:
            if (currentIndex().isValid()) emit ListEditKeyPressed(action);
            break;
    }
    event->accept();
}

void MainGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(index);
    emit ListEditMenuRequested(event->globalPosition().toPoint());
}

void MainGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    StretchFillerColumn();
}
