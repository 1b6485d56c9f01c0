#pragma once

// The radio-ID editor: number and name of one of the radio's own IDs; the colour-code choice is kept
// out of sight below them and only carries CC through the edit.

#include "editors/digital_lists/person_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLabel;
class QLineEdit;

class Frm_X_Person : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_Person(QWidget* parent = nullptr);

    QLineEdit* Text1_0;  // number
    QLineEdit* Text1_1;  // name
    QComboBox* Combo1;   // colour code

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;

  private:
    PersonEditor model_;
};
