#pragma once

// The 2-Tone page: the encode entries and timing (tab 0), the own decode pair (tab 1, never brought to
// the front) and the decode entries (tab 2, in front on opening). In both grids an editor is laid over
// the current cell (a character typed on the cell opens it too) and committed at each grid's own
// points; Enter goes on to the next cell of the entry typed, or down a row. The rules and the working
// copies are Tone2PageModel's; the page draws the cells and forwards what the user does.

#include <array>

#include "editors/ui/editor_frame_ui.h"
#include "editors/ui/grid_cell_editor.h"
#include "signalling/tone_dtmf_alarm/tone2_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QWidget;

class Frm2Tone : public EditorPage {
    Q_OBJECT

  public:
    explicit Frm2Tone(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QTableWidget* MSHFlexGrid1;  // encode entries
    QTableWidget* MSHFlexGrid2;  // decode entries
    std::array<QComboBox*, kTone2TimeLists> Combo1{};
    std::array<QComboBox*, 2> Combo2{};  // own response; the decode grid's response editor
    QCheckBox* Check1;
    QLineEdit* Text1;                   // encode tone editor
    QLineEdit* Text3;                   // encode label editor
    std::array<QLineEdit*, 4> Text2{};  // own pair; the decode grid's tone editors
    QLineEdit* Text4;                   // decode label editor

  protected:
    bool Apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* MakeEncodeTab();
    QWidget* MakeOwnPairTab();
    QWidget* MakeDecodeTab();
    void SetTexts();
    void SetRules();
    void MakeCellEditors();
    void ShowData();

    // Encode grid: a cell became current or the grid was clicked; the cell Enter in an editor goes on to.
    void EnterEncodeCell();
    GridCell EncodeNext(QWidget* editor, GridCell cell) const;
    void DrawEncode();
    // Decode grid: opening its editor.
    void OpenDecodeEditor();
    QWidget* DecodeEditor(int col) const;
    void DrawDecode();

    Tone2PageModel model_;
    // False while the page loads: the encode grid's handlers do nothing then.
    bool loaded_ = false;
    GridCellEditor* encodeEditor_ = nullptr;
    GridCellEditor* decodeEditor_ = nullptr;
};
