#pragma once

// The repeater offset editor: one offset of RepeaterOffsetList in MHz. No tree node or grid of the
// main window shows that list today; its editor opens on list kind 18 all the same.

#include "editors/channel_plan/repeater_offset_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QLineEdit;

class Frm_X_AutoRepFreq : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_AutoRepFreq(QWidget* parent = nullptr);

    QLineEdit* Text1_0;

  protected:
    void ShowRecord() override;

  private:
    RepeaterOffsetEditor model_;
};
