#pragma once

// The one way a grid is edited in place: an editor control (a text box, a drop-down list, a button)
// laid over one cell at a time, on the rules of CellEdit (editors/cell_edit.h). The grid takes typing
// as a spreadsheet does. The page says how a cell's editor opens and what a commit does with its value;
// this piece holds the mechanics every such grid shares:
// - the editor is laid over its cell: a text box or a button takes the cell's rectangle, a drop-down
//   list the cell's width and its own height, or the cell's height where that is taller, so that no
//   part of the current cell shows under it;
// - a commit goes to the cell the editor was opened on, and only while the editor is shown;
// - any scroll of the grid (keys, wheel, scroll bar, a resize of the grid or of its columns) commits
//   the open editor to its own cell and hides it, since the cell has moved from under it;
// - a character typed on the grid opens the current cell's editor: a text box then holds the
//   character, a list shows its next item beginning with it; the grid never searches for a cell
//   starting with what is typed (which would move the current cell);
// - a character typed in an open list picks its next item beginning with it, however fast the keys
//   come (the list's own search would join them into one word across rows);
// - Escape in an open editor closes it without a commit: the cell keeps what it showed and the page
//   stays open (Escape with no editor open reaches the page, which cancels);
// - an editor opens on a cell scrolled into view;
// - Enter in an editor commits it and, in a grid typed row by row, goes on to the cell the page names
//   with its editor open (on the last row the editor's own cell, where it stays open); in any other grid
//   the grid takes the focus.
// A hidden editor that had the focus hands it to the grid first: a hidden focus widget passes it on
// as Tab would, and in a grid Tab moves the current cell.

#include <functional>

#include <QObject>

#include "editors/cell_edit.h"

class QTableWidget;
class QWidget;

class GridCellEditor : public QObject {
  public:
    struct Hooks {
        // The open editor's value into the page's model for the cell it was opened on; the editor is
        // still shown while this runs and is hidden after it.
        std::function<void(QWidget* editor, GridCell cell)> commit;
        // Opens the cell's editor as a double-click or entering the cell does (the page may open another
        // cell's instead, or none). Unset: typing on the grid opens nothing.
        std::function<void(GridCell cell)> open{};
        // Enter in the open editor of a grid typed row by row: the cell to go on to, asked before the
        // commit; the cell itself keeps its editor open. Unset: Enter commits and the grid takes the focus.
        std::function<GridCell(QWidget* editor, GridCell cell)> next{};
        // Escape closed the editor: the page forgets the edit.
        std::function<void(QWidget* editor, GridCell cell)> dropped{};
    };

    GridCellEditor(QTableWidget* grid, Hooks hooks);

    // An editor of this grid, a child of its viewport, hidden until opened. Added after the box rules of
    // the page (EditorPage::SetBoxRule), so that this piece sees Enter and Escape first.
    void AddEditor(QWidget* editor);
    // Lays the editor over the cell, shows it and gives it the focus (a text box with its whole text
    // selected). An editor still open is committed first.
    void Open(QWidget* editor, GridCell cell);
    // Commits the open editor to its own cell and hides it; false when none is open.
    bool Commit();
    // Closes the open editor without a commit; false when none is open.
    bool Drop();

    // The open editor, nullptr when none.
    QWidget* OpenEditor() const { return edit_.IsOpen() ? editor_ : nullptr; }
    bool IsOpenOn(GridCell cell) const { return edit_.IsOpenOn(cell); }
    GridCell Last() const { return edit_.Last(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Hide(QWidget* editor);
    // Enter in the open editor.
    void Enter();
    // Makes the cell current and opens its editor, unless entering it opened one.
    void GoTo(GridCell cell);
    // Text typed on the grid (a key or an input method's commit): the current cell's editor opened
    // with it.
    void TypeOnGrid(QEvent* event, const QString& typed);

    QTableWidget* grid_;
    QWidget* viewport_;  // kept: the grid may be half destroyed when its viewport's last events come
    Hooks hooks_;
    CellEdit edit_;
    QWidget* editor_ = nullptr;
};
