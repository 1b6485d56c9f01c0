#pragma once

// The roaming-channel editor: receive and transmit frequency (`TextBox1_0`, `TextBox1_1`), colour code
// (`Combo1_0`), time slot (`Combo1_1`) and name (`TextBox1_2`) of one roaming channel. The lists come
// last in the tab order, after the command buttons.

#include <array>

#include "editors/channel_plan/roam_channel_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLineEdit;

class Frm_X_WanderCH : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_WanderCH(QWidget* parent = nullptr);

    std::array<QLineEdit*, 3> TextBox1{};
    std::array<QComboBox*, 2> Combo1{};

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;

  private:
    RoamChannelEditor model_;
};
