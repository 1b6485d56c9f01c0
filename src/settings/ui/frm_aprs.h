#pragma once

// The APRS settings page: the analogue beacon with its fixed position in two notations, and the
// digital report channels. Its rules are AprsPageModel's; the page forwards the user's choices,
// edits, leavings and tab switches and draws the model's state after each.

#include <array>

#include "editors/ui/editor_frame_ui.h"
#include "settings/aprs_page.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

class Frm_APRS : public EditorPage {
    Q_OBJECT

  public:
    explicit Frm_APRS(QWidget* parent = nullptr);

    std::array<QComboBox*, kAprsComboCount> Combo1{};
    std::array<QLineEdit*, kAprsBoxCount> Text1{};
    std::array<QComboBox*, kAprsReportRows> Combo2{};  // report channels
    std::array<QComboBox*, kAprsReportRows> Combo3{};  // report slots
    QTabWidget* SSTab1;

  protected:
    bool Apply() override;

  private:
    QComboBox* MakeCombo(int n);
    QLineEdit* MakeBox(int n);
    // A labelled list or box at (row, column pair) of the grid.
    void PutCombo(QGridLayout* grid, int row, int column, int n);
    void PutBox(QGridLayout* grid, int row, int column, int n);
    QWidget* MakePositionTab(int tab);
    QGroupBox* MakeDigitalFrame();
    QGroupBox* MakeAnalogueFrame();
    void SetRules();
    void Draw();

    AprsPageModel model_;
    std::array<QLabel*, kAprsComboCount> Label1{};
    std::array<QLabel*, kAprsBoxCount> Label2{};
    // Set while the page draws the model: the controls' own signals are not the user's choices.
    bool drawing_ = false;
};
