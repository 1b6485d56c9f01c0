#pragma once

// The encryption-code pair editor: the normal and the enhanced code as four hexadecimal digits each.

#include "editors/digital_lists/encrypt_code_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QLineEdit;

class Frm_X_EMG_Code : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_EMG_Code(QWidget* parent = nullptr);

    QLineEdit* Text1_0;  // normal code
    QLineEdit* Text1_1;  // enhanced code

  protected:
    void ShowRecord() override;

  private:
    EncryptCodeEditor model_;
};
