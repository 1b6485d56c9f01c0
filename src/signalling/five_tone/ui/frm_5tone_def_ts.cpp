#include "signalling/five_tone/ui/frm_5tone_def_ts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "signalling/five_tone/five_tone_session.h"

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
// Digits 0 to 7 in the left column, 8 to F in the right one.
constexpr int kRowsPerColumn = 8;

}  // namespace

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* parent) : EditorPage(parent), form_(Tone5Edit) {
    setObjectName("Frm5ToneDefTS");
    std::vector<QWidget*> chain;
    for (int i = 0; i < kUserToneBoxes; ++i) {
        const auto index = static_cast<std::size_t>(i);
        Label1[index] = new QLabel(QString(QChar(kDigits[i])), this);
        Label1[index]->setObjectName(QString("Label1_%1").arg(i));
        Label1[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[index] = new QLineEdit(this);
        Text1[index]->setObjectName(QString("Text1_%1").arg(i));
        Text1[index]->setText(FromUtf8(form_.Text(i)));
        const int column = (i / kRowsPerColumn) * 2;
        Fields()->addWidget(Label1[index], i % kRowsPerColumn, column);
        Fields()->addWidget(Text1[index], i % kRowsPerColumn, column + 1);
        QLineEdit* box = Text1[index];
        SetBoxRule(box, {.keys = kFrequencyKeys,
                         .maxLength = kUserToneTyped,
                         .changed = [this, i](const QString& text) { form_.SetText(i, text.toStdString()); },
                         .leave =
                             [this, i, box] {
                                 form_.Leave(i);
                                 box->setText(FromUtf8(form_.Text(i)));
                             }});
        chain.push_back(box);
    }
    Fields()->setColumnStretch(3, 1);
    SetTabChain(chain);
    setWindowTitle(UiText(3103));
    SetOKCancelCaption(this);
}

bool Frm5ToneDefTS::Apply() {
    // The base has already applied the leave rule of the box that had the focus.
    form_.Ok(std::nullopt, Tone5Edit);
    return true;
}
