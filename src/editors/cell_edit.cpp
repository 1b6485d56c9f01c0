#include "editors/cell_edit.h"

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
