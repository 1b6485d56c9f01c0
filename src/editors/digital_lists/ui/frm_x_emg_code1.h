#pragma once

// The AES key editor: the key ID (none or 1 to 255) and the key as up to 64 hexadecimal digits.

#include "editors/digital_lists/aes_key_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLineEdit;

class Frm_X_EMG_Code1 : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_EMG_Code1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;   // key ID
    QLineEdit* txtText1_0;  // key

  protected:
    void ShowRecord() override;

  private:
    AesKeyEditor model_;
};
