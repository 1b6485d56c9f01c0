#include "editors/cell_edit.h"

GridCell CellBelow(GridCell cell, int rows) {
    if (cell.row < rows) ++cell.row;
    return cell;
}

void CellEdit::Open(GridCell cell) {
    cell_ = cell;
    open_ = true;
}

std::optional<GridCell> CellEdit::Close() {
    if (!open_) return std::nullopt;
    open_ = false;
    return cell_;
}

bool CellEdit::Drop() {
    const bool wasOpen = open_;
    open_ = false;
    return wasOpen;
}
