#include "editors/digital_lists/ui/frm_x_emg_code1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/codeplug.h"
#include "core/ui/missing_keys.h"

Frm_X_EMG_Code1::Frm_X_EMG_Code1(QWidget* parent)
    : RecordEditorDialog(AesKeyEditor::kCaptionText, parent),
      ComboBox1(new QComboBox(this)),
      txtText1_0(new QLineEdit(this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_EMG_Code1");
    AddField("Label1_0", AesKeyEditor::kKeyIdText, ComboBox1, "ComboBox1");
    AddField("Label1_1", AesKeyEditor::kKeyIdText + 1, txtText1_0, "txtText1_0");
    ComboBox1->addItem(UiText(AesKeyEditor::kNoKeyIdText));
    for (int id = 1; id < AesKeyEditor::kKeyIds; ++id) ComboBox1->addItem(QString::number(id));
    ComboBox1->setMaxVisibleItems(16);
    txtText1_0->setMinimumWidth(txtText1_0->fontMetrics().horizontalAdvance(QLatin1Char('D')) *
                                (AesKeyEditor::kKeyLength + 2));

    SetBoxRule(txtText1_0, {.keys = kHexKeys,
                            .maxLength = AesKeyEditor::kKeyLength,
                            .changed = [this](const QString& text) { model_.keyText = text.toStdString(); }});
    // Only the user's choice is held against the other keys; loading sets the choice without it.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        model_.ChooseKeyId(index);
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(model_.keyId);
    });
    SetTabChain({ComboBox1, txtText1_0});
    Open(model_, ComboBox1);
}

void Frm_X_EMG_Code1::ShowRecord() {
    {
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(model_.keyId);
    }
    txtText1_0->setText(FromUtf8(model_.keyText));
}
