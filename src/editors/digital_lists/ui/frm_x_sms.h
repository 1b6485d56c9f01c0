#pragma once

// The message editor: a preset message's text, or a view of one message of the other three lists
// (everything locked, Close instead of OK and Cancel). The list comes with the editor. No window of
// the program opens it.

#include "editors/digital_lists/message_editor.h"
#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class Frm_X_SMS : public RecordEditorDialog {
    Q_OBJECT

  public:
    Frm_X_SMS(SmsListNo list, QWidget* parent = nullptr);

    QLineEdit* Text1_0;       // number
    QPlainTextEdit* Text1_1;  // message, shown with "\n" line breaks
    QComboBox* Combo1_0;      // read status
    QComboBox* Combo1_1;      // send type
    QPushButton* CommandClose;

  protected:
    void ShowRecord() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MessageEdited();
    void ShowMessageText();

    MessageEditor model_;
    bool showing_ = false;
};

// Opens the editor of the list modally on CurListRow of its number; a row outside 1 to 100 opens none.
void ShowMessageEditor(SmsListNo list, QWidget* owner);
