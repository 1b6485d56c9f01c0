#pragma once

// The special-call composer: a data, ANI or PTT-ID call composed into a code record and its grid row
// (SpecialCallTarget 0) or into the PTT-ID begin or end code box (1, 2) of the 5-Tone editor. It
// writes only the editor's working state, and only on a successful OK.

#include <array>

#include "editors/ui/editor_frame_ui.h"

class FiveToneSession;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class FrmSpecial : public EditorPage {
    Q_OBJECT

  public:
    // currentRow: the editor grid's current row, 0 for none.
    FrmSpecial(FiveToneSession& session, int currentRow, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // code number, kind
    QGroupBox* Frame2;                   // data call
    QGroupBox* Frame4;                   // ANI call
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text1{};  // the IDs of the data and the ANI call
    QLabel* Label3;
    QLineEdit* Text2;  // message
    QLabel* Label5;
    QComboBox* Combo3;  // separator

  protected:
    void CommandOK_Click() override;

  private:
    void ResetSpecialFrames();
    void ChooseKind(int kind);

    FiveToneSession& session_;
};
