#pragma once

// The cells of one of the main window's grids. Row r of the model is grid row r + 1 (record r of
// the list); column 0 holds the row numbers, the last column is the untitled filler. The texts come
// from the row renderer and change only when a row or the grid is redrawn.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "core/list_kinds.h"
#include "main_window/grid/grid_frames.h"

class MainGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    MainGridModel(ListKind kind, QObject* parent);

    ListKind Kind() const { return kind_; }
    const GridFrame& Frame() const { return frame_; }

    // A new frame: row and column counts, titles in the current language, row numbers; every data
    // cell empty.
    void SetFrame(const GridFrame& frame);
    // Column 0 of every row from the current sub-list.
    void WriteRowNumbers();
    // Redraws grid row `row` (1-based) from the current codeplug; nothing for a row outside the grid.
    void ShowRow(int row);
    // Redraws every data row.
    void ShowAllRows();

    // The text of grid row `row` (1-based; 0 the titles) and column `column`; "" outside the grid.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    bool FillRow(int row);

    ListKind kind_;
    GridFrame frame_;
    std::vector<QString> titles_;
    std::vector<QString> rowNumbers_;          // column 0, [row - 1]
    // [row - 1][column - 1]; a row never drawn holds no cells (most rows of most grids are never
    // drawn in a session, and the program starts sooner without building them).
    std::vector<std::vector<QString>> cells_;
};
