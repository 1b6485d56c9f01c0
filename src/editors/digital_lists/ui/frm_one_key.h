#pragma once

// The one-touch settings page: three tabs, each a grid over the page's working copy (quick-call
// slots, status messages, one-touch keys), opening on the one-touch keys. A double-click on an
// enabled cell, or a character typed on it, lays that cell's editor over it; the edit is taken into the
// working copy, for the cell the editor was opened on, when the focus reaches a grid, the tab bar, OK or
// Cancel (and when the tab changes, the grid scrolls or Enter is pressed in the editor: in the quick
// calls and status messages Enter goes on to the next row's editor), and OK takes an open edit before it
// writes the working copy back; Escape in the editor drops the edit. The rules live in OneKeyModel.

#include <array>

#include "editors/digital_lists/one_key_model.h"
#include "editors/ui/editor_frame_ui.h"
#include "editors/ui/grid_cell_editor.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;

class Frm_OneKey : public EditorPage {
    Q_OBJECT

  public:
    explicit Frm_OneKey(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    std::array<QTableWidget*, OneKeyModel::kGrids> MSFlexGrid1{};
    QComboBox* Combo1_0;  // quick call: code kind
    QComboBox* Combo1_1;  // quick call: code number
    QLineEdit* Text1;     // status message
    QComboBox* Combo1_4;  // target type
    QComboBox* Combo1_5;  // quick-call target
    QPushButton* Command_Contact;
    QComboBox* Combo2;    // call kind
    QComboBox* Combo1_7;  // content

    // The cell whose editor was opened last: its grid (-1 none yet) and, per grid, its row and column.
    int CurOneKeyGrid = -1;
    std::array<int, OneKeyModel::kGrids> CurOneKeyRow{};
    std::array<int, OneKeyModel::kGrids> CurOneKeyCol{};

    // Takes the open editor's value into the working copy, hides the editors and redraws the grids.
    void ApplyOneKeyEdit();
    // Opens the editor of a cell (as a double-click on it does); row and column as the model counts them.
    void MSFlexGrid1_DblClick(int grid, int row, int column);

  protected:
    bool Apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* EditorWidget(OneKeyControl control) const;
    void MakeCellEditors();
    // The value of a grid's editor into the working copy, for the cell it was opened on.
    void ApplyCell(int grid, QWidget* editor, GridCell cell);
    void ShowAllOneKeyRows();
    void Command_Contact_Click();

    OneKeyModel model_;
    std::array<GridCellEditor*, OneKeyModel::kGrids> cellEditors_{};
    int32_t contactIndex_ = -1;  // the contact button's choice
};

// Opens the page modally.
void ShowOneKeyPage(QWidget* owner);
