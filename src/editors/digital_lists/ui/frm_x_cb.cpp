#include "editors/digital_lists/ui/frm_x_cb.h"

#include <QLineEdit>

#include "core/codeplug.h"

Frm_X_CB::Frm_X_CB(QWidget* parent)
    : RecordEditorDialog(AddressBookEditor::kCaptionText, parent),
      Text1_0(new QLineEdit(this)),
      Text1_1(new QLineEdit(this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_CB");
    AddField("Label1_0", AddressBookEditor::kNumberText, Text1_0, "Text1_0");
    AddField("Label1_1", AddressBookEditor::kNumberText + 1, Text1_1, "Text1_1");
    Text1_0->setMinimumWidth(Text1_0->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);

    SetBoxRule(Text1_0, {.keys = kDigitKeys,
                         .maxLength = AddressBookEditor::kNumberLength,
                         .changed = [this](const QString& text) { model_.numberText = text.toStdString(); },
                         .leave =
                             [this] {
                                 model_.LeaveNumberBox();
                                 Text1_0->setText(FromUtf8(model_.numberText));
                             }});
    // The name has no key rule; its field holds 15 characters and the file 15 code-page bytes.
    SetBoxRule(Text1_1, {.maxLength = AddressBookEditor::kNameLength,
                         .maxBytes = AddressBookEditor::kNameLength,
                         .changed = [this](const QString& text) { model_.nameText = text.toStdString(); }});
    SetTabChain({Text1_0, Text1_1});
    Open(model_, Text1_0);
}

void Frm_X_CB::ShowRecord() {
    Text1_0->setText(FromUtf8(model_.numberText));
    Text1_1->setText(FromUtf8(model_.nameText));
}

QWidget* Frm_X_CB::BoxWidget(int box) const {
    switch (box) {
        case AddressBookEditor::kNumberBox:
            return Text1_0;
        case AddressBookEditor::kNameBox:
            return Text1_1;
        default:
            return nullptr;
    }
}
