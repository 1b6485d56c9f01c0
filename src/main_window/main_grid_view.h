#pragma once

// One of the main window's grids: display only, whole rows selected, the column widths of its frame,
// the last column stretched over the room left. A double-click or Enter on a row asks for the row's
// editor; the clipboard keys and a right click on a row ask for the list edits.

#include <QTableView>

#include "main_window/list_edit.h"
#include "main_window/main_grid_model.h"

class QFontMetrics;

// The average width of a digit in the font: the unit the layout's figures scale with.
double DigitWidth(const QFontMetrics& metrics);

class MainGridView : public QTableView {
    Q_OBJECT

  public:
    MainGridView(MainGridModel* model, QWidget* parent);

    MainGridModel* GridModel() const { return model_; }

    // Column widths and title height from the model's frame.
    void ApplyFrameLayout();
    // Only the five optional contact columns, from the option block.
    void ApplyContactColumnWidths();
    // The 1-based grid row of the current cell, 0 when there is none.
    int CurrentRow() const;
    int CurrentColumn() const;
    // Makes grid row `row` (1-based) current, keeping the column; centred when it was out of sight.
    void SetCurrentRow(int row);

  signals:
    void RowActivated();
    // Ctrl+C, Ctrl+V, Ctrl+X or Delete on the current row.
    void ListEditKeyPressed(GridKeyAction action);
    // A right click on a row, which is now the current one: the context menu belongs at globalPos.
    void ListEditMenuRequested(const QPoint& globalPos);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // `digitWidth`: DigitWidth of the grid's font.
    void SetColumnWidthTwips(int column, int twips, double digitWidth);
    void StretchFillerColumn();

    MainGridModel* model_;
};
