#pragma once

// The 5-Tone editor: general settings, the tone table of the standard chosen last, the code grid,
// the PTT-ID frames and the buttons of the two sub-dialogs. It draws FiveToneSession and forwards
// the user's actions to it; OK writes RadioSet.Tone5, Cancel and the close box write nothing.

#include <array>

#include "editors/ui/editor_frame_ui.h"
#include "editors/ui/grid_cell_editor.h"
#include "signalling/five_tone/five_tone_session.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

class Frm5Tone : public EditorPage {
    Q_OBJECT

  public:
    explicit Frm5Tone(QWidget* parent = nullptr);

    FiveToneSession& Session() { return session_; }

    QLineEdit* Text2;  // self ID
    std::array<QLabel*, kGeneralLists + 1> Label1{};
    std::array<QComboBox*, kGeneralLists + 1> Combo1{};  // [0] unused
    std::array<int, kGeneralLists + 1> generalEntries_{};  // each list's own entries, before stored-value items
    QCheckBox* Check1;                                   // side tone
    // The information code shown: its number, function, response, code and name.
    QGroupBox* Frame3;
    QLabel* Label3;
    QComboBox* Combo6;
    std::array<QLabel*, 4> Label4{};
    std::array<QComboBox*, 2> Combo7{};
    QLineEdit* Text5;
    QLineEdit* Text7;
    QTableWidget* MSHFlexGrid1;
    // The grid's cell editors, shown one at a time over the cell being edited.
    QLineEdit* Text3;                    // code
    QComboBox* Combo2;                   // standard
    QComboBox* Combo3;                   // period
    QLineEdit* Text6;                    // name
    QPlainTextEdit* Text1;               // tone table
    QPushButton* Command1;               // special call for the code list
    QPushButton* Command2;               // special call for the PTT-ID begin code
    QPushButton* Command3;               // special call for the PTT-ID end code
    QPushButton* Command4;               // user-defined standard
    std::array<QGroupBox*, 2> Frame1{};  // PTT-ID begin, end
    std::array<QComboBox*, 2> Combo4{};  // their standards
    std::array<QComboBox*, 2> Combo5{};  // their periods
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text4{};  // their codes

  protected:
    void CommandOK_Click() override;

  private:
    QLayout* BuildSettings();
    void BuildGrid();
    void BuildCellEditors();
    QLayout* BuildPttIdFrames();
    QWidget* BuildInfoFrame();
    void ShowInfoFrame();
    void OpenSpecialCall(int16_t target);
    void SetTexts();
    void FillOptionLists();
    void ConnectControls();
    // The session's state into the controls, without raising their handlers.
    void ShowForm();
    void DrawGrid();
    // The session's open cell editor over its cell, or none.
    void DrawCellEditor();
    void CellEntered(int row, int column);
    // Enter in the cell editor opened on `cell`: the cell it goes on to.
    GridCell EnterGoesTo(QWidget* editor, GridCell cell) const;
    void LeaveSelfId();
    void Command1_Click();
    void Command4_Click();

    FiveToneSession session_;
    GridCellEditor* cellEditor_ = nullptr;
};
