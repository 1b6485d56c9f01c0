#pragma once

// The one way a grid that is never typed into is edited in place: an editor control (a text box, a
// drop-down list, a button) laid over one cell at a time, on the rules of CellEdit
// (editors/cell_edit.h). The page says when an editor opens and what a commit does with its value;
// this piece holds the mechanics every such grid shares:
// - the editor is laid over its cell: a text box or a button takes the cell's rectangle, a drop-down
//   list the cell's width and its own height, or the cell's height where that is taller, so that no
//   part of the current cell shows under it;
// - a commit goes to the cell the editor was opened on, and only while the editor is shown;
// - any scroll of the grid (keys, wheel, scroll bar, a resize of the grid or of its columns) commits
//   the open editor to its own cell and hides it, since the cell has moved from under it;
// - Escape in an open editor closes it without a commit: the cell keeps what it showed and the page
//   stays open (Escape with no editor open reaches the page, which cancels);
// - an editor opens on a cell scrolled into view;
// - the grid itself takes no typed characters (its search by first letters would move the current cell
//   and open another cell's editor for the rest of what is typed);
// - Enter in an editor runs the page's move, or by default commits it and hands the focus to the grid.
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
        // Enter in the open editor: the page's move. Unset: Enter commits and the grid takes the focus.
        std::function<void(QWidget* editor, GridCell cell)> enter{};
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

    QTableWidget* grid_;
    QWidget* viewport_;  // kept: the grid may be half destroyed when its viewport's last events come
    Hooks hooks_;
    CellEdit edit_;
    QWidget* editor_ = nullptr;
};
