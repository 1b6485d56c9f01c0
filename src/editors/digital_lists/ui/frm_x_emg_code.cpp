#include "editors/digital_lists/ui/frm_x_emg_code.h"

#include <QLineEdit>

#include "core/codeplug.h"

Frm_X_EMG_Code::Frm_X_EMG_Code(QWidget* parent)
    : RecordEditorDialog(EncryptCodeEditor::kCaptionText, parent),
      Text1_0(new QLineEdit(this)),
      Text1_1(new QLineEdit(this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_EMG_Code");
    AddField("Label1_0", EncryptCodeEditor::kNormalText, Text1_0, "Text1_0");
    AddField("Label1_1", EncryptCodeEditor::kNormalText + 1, Text1_1, "Text1_1");

    SetBoxRule(Text1_0, {.keys = kHexKeys,
                         .maxLength = EncryptCodeEditor::kCodeLength,
                         .changed = [this](const QString& text) { model_.normalText = text.toStdString(); },
                         .leave =
                             [this] {
                                 model_.LeaveNormalBox();
                                 Text1_0->setText(FromUtf8(model_.normalText));
                             }});
    // Emptied when the user enters it, so an enhanced code is always typed whole.
    SetBoxRule(Text1_1, {.keys = kHexKeys,
                         .maxLength = EncryptCodeEditor::kCodeLength,
                         .changed = [this](const QString& text) { model_.enhancedText = text.toStdString(); },
                         .enter =
                             [this] {
                                 model_.EnterEnhancedBox();
                                 Text1_1->clear();
                             },
                         .leave =
                             [this] {
                                 model_.LeaveEnhancedBox();
                                 Text1_1->setText(FromUtf8(model_.enhancedText));
                             }});
    SetTabChain({Text1_0, Text1_1});
    Open(model_, Text1_0);
}

void Frm_X_EMG_Code::ShowRecord() {
    Text1_0->setText(FromUtf8(model_.normalText));
    Text1_1->setText(FromUtf8(model_.enhancedText));
}
