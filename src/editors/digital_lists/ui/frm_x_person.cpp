#include "editors/digital_lists/ui/frm_x_person.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/codeplug.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/stored_value_controls.h"

Frm_X_Person::Frm_X_Person(QWidget* parent)
    : RecordEditorDialog(PersonEditor::kCaptionText, parent),
      Text1_0(new QLineEdit(this)),
      Text1_1(new QLineEdit(this)),
      Combo1(new QComboBox(this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_Person");
    AddField("Label1_0", PersonEditor::kNumberText, Text1_0, "Text1_0");
    AddField("Label1_1", PersonEditor::kNumberText + 1, Text1_1, "Text1_1");
    QLabel* Label2 = AddField("Label2", PersonEditor::kColourCodeText, Combo1, "Combo1");
    // The colour code is not for the user to see; it still loads and writes back CC.
    Label2->hide();
    Combo1->hide();
    for (int code = 0; code < PersonEditor::kColourCodes; ++code) Combo1->addItem(QString::number(code));
    Text1_1->setMinimumWidth(Text1_1->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);

    SetBoxRule(Text1_0, {.keys = kDigitKeys,
                         .maxLength = PersonEditor::kNumberLength,
                         .maxBytes = PersonEditor::kNumberLength,
                         .changed = [this](const QString& text) { model_.numberText = text.toStdString(); },
                         .leave =
                             [this] {
                                 model_.LeaveNumberBox();
                                 Text1_0->setText(FromUtf8(model_.numberText));
                             }});
    // The name box has no key rule: Enter, the clipboard keys and any character pass.
    SetBoxRule(Text1_1, {.maxBytes = PersonEditor::kNameBytes,
                         .changed = [this](const QString& text) { model_.nameText = text.toStdString(); },
                         .enter =
                             [this] {
                                 model_.EnterNameBox();
                                 Text1_1->setText(FromUtf8(model_.nameText));
                             }});
    connect(Combo1, &QComboBox::activated, this,
            [this](int index) { model_.colourCode = ComboItemData(Combo1, index); });
    SetTabChain({Text1_0, Text1_1}, {Combo1});
    Open(model_, Text1_0);
}

void Frm_X_Person::ShowRecord() {
    Text1_0->setText(FromUtf8(model_.numberText));
    Text1_1->setText(FromUtf8(model_.nameText));
    const QSignalBlocker blocker(Combo1);
    ShowStoredPosition(Combo1, model_.colourCode, PersonEditor::kColourCodes);
}

QWidget* Frm_X_Person::BoxWidget(int box) const {
    switch (box) {
        case PersonEditor::kNumberBox:
            return Text1_0;
        case PersonEditor::kNameBox:
            return Text1_1;
        default:
            return nullptr;
    }
}
