#pragma once

// The position-based zone editor: on/off (`ComboBox1_0`), the zone (`ComboBox1_1`), the distance
// (`txtText1_6`) and the position on the tab control `SSTab1`: tab 0 "ddd.mm.mm" in degrees and
// minutes, tab 1 "ddd.ddddd" in decimal degrees, each with both hemisphere choices.

#include <array>

#include "editors/channel_plan/zone_bars_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

class Frm_X_ZONE_BARS : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_ZONE_BARS(QWidget* parent = nullptr);

    QComboBox* ComboBox1_0;  // on/off
    QComboBox* ComboBox1_1;  // zone
    QLineEdit* txtText1_6;   // distance
    QTabWidget* SSTab1;
    // By axis (latitude, longitude): the degree lists and minutes boxes of tab 0, the decimal boxes of
    // tab 1, and the hemisphere choices of tab 0 and of tab 1.
    std::array<QComboBox*, 2> Degree{};          // ComboBox1_9, ComboBox1_11
    std::array<QLineEdit*, 2> Minutes{};         // TextBox1_7, TextBox1_8
    std::array<QLineEdit*, 2> Decimal{};         // TextBox1_1, TextBox1_0
    std::array<QComboBox*, 2> KindDegreeTab{};   // ComboBox1_10, ComboBox1_12
    std::array<QComboBox*, 2> KindDecimalTab{};  // ComboBox1_5, ComboBox1_4

  protected:
    void ShowRecord() override;

  private:
    void ShowPosition();

    ZoneBarsEditor model_;
};
