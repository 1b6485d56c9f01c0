#include "editors/channel_plan/ui/frm_x_auto_rep_freq.h"

#include <QLineEdit>

#include "core/codeplug.h"

Frm_X_AutoRepFreq::Frm_X_AutoRepFreq(QWidget* parent)
    : RecordEditorDialog(RepeaterOffsetEditor::kCaptionText, parent),
      Text1_0(new QLineEdit(this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_AutoRepFreq");
    AddField("Label1_0", RepeaterOffsetEditor::kOffsetText, Text1_0, "Text1_0");
    // A minus sign cannot be typed: a negative offset only comes from the stored data.
    SetBoxRule(Text1_0, {.keys = kFrequencyKeys,
                         .maxLength = RepeaterOffsetEditor::kOffsetLength,
                         .changed = [this](const QString& text) { model_.offsetText = text.toStdString(); }});
    SetTabChain({Text1_0});
    Open(model_, Text1_0);
}

void Frm_X_AutoRepFreq::ShowRecord() { Text1_0->setText(FromUtf8(model_.offsetText)); }
