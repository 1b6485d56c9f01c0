#pragma once

// The cells of one of the main window's grids. Row r of the model is grid row r + 1 (record r of
// the list); column 0 holds the row numbers, the last column is the untitled filler. The texts come
// from the row renderer and change only when a row or the grid is redrawn.

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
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
    // Row `row` from the renderer, written through `texts` (reused storage).
    bool FillRow(int row, std::vector<std::string>& texts);

    ListKind kind_;
    GridFrame frame_;
    std::vector<QString> titles_;
    int rows_ = 0;  // data rows
    // Column 0 follows from the row and the sub-list current when the numbers were last written, so
    // the thousands of rows of the grids keep no number texts of their own.
    int16_t rowNumberSubList_ = 0;
    // [row][column - 1], only for rows that show a record: most rows of most grids stay blank, and
    // the program starts sooner without building storage for each of them.
    std::unordered_map<int, std::vector<QString>> cells_;
};
