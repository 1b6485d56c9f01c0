#pragma once

// An editor laid over one cell of a grid edited in place: the cell it was opened on and
// whether it is still open. Its text belongs to that cell and to no other, and counts only while the
// editor is open: whatever closes it for a commit (another cell entered, Enter, a scroll, a click on
// the grid, OK) takes the cell it was opened on, never the grid's current cell; Escape closes it with
// nothing to commit, so the cell keeps what it showed.

#include <optional>

struct GridCell {
    int row = 0;  // as the page counts its rows: 1 for the first row under the header
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Enter in a grid typed down its columns: the cell below, or the cell itself on the last of `rows` rows
// (the editor stays open there rather than going back to the top).
GridCell CellBelow(GridCell cell, int rows);

class CellEdit {
  public:
    // The editor is laid over `cell`. An editor still open elsewhere must have been closed first: its
    // text would otherwise be lost.
    void Open(GridCell cell);
    // Closes the editor for a commit: the cell its text goes to, or none when no editor is open (one
    // already committed, or dropped by Escape, has nothing more to give).
    std::optional<GridCell> Close();
    // Escape: closes the editor without a commit. True when one was open.
    bool Drop();

    bool IsOpen() const { return open_; }
    bool IsOpenOn(GridCell cell) const { return open_ && cell_ == cell; }
    // The cell of the editor opened last, kept after it closes; (0, 0) before the first.
    GridCell Last() const { return cell_; }

  private:
    GridCell cell_;
    bool open_ = false;
};
