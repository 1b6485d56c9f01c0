#include "core/ui/frm_language.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/language.h"
#include "core/language_switch.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"

FrmLanguage::FrmLanguage(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      Combo1(new QComboBox(this)),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)) {
    setObjectName("FrmLanguage");
    Combo1->setObjectName("Combo1");
    LayOutLabelFieldDialog(this, Label1, Combo1, CommandOK, CommandCancel);

    const QString caption = UiText(1503);
    setWindowTitle(caption);
    Label1->setText(caption);
    SetOKCancelCaption(this);
    Combo1->clear();
    Combo1->addItem(UiText(1501));
    Combo1->addItem(UiText(1502));
    Combo1->addItem(UiText(1504));
    Combo1->setCurrentIndex(LangIndex - 1);

    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLanguage::CommandOK_Click() {
    // A language without its file would blank every window: the dialog then says so and the
    // program keeps the language it has.
    if (SwitchLanguage(static_cast<int16_t>(Combo1->currentIndex() + 1))) {
        accept();
    } else {
        reject();
    }
}
