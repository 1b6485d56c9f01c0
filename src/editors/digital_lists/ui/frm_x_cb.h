#pragma once

// The address-book entry editor: a number and a name. No window of the program opens it.

#include "editors/digital_lists/address_book_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QLineEdit;

class Frm_X_CB : public RecordEditorDialog {
    Q_OBJECT

  public:
    explicit Frm_X_CB(QWidget* parent = nullptr);

    QLineEdit* Text1_0;  // number
    QLineEdit* Text1_1;  // name

  protected:
    void ShowRecord() override;
    QWidget* BoxWidget(int box) const override;

  private:
    AddressBookEditor model_;
};
