#include "link/ui/frm_time_check.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_language.h"

Frm_TimeCheck::Frm_TimeCheck(std::string_view caption, bool checked, QWidget* parent)
    : QDialog(parent), Check1(new QCheckBox(this)), CommandOK(new QPushButton(this)) {
    setObjectName("Frm_TimeCheck");
    Check1->setObjectName("Check1");
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Check1->setText(QString::fromUtf8(caption));
    Check1->setChecked(checked);
    // The window has OK only; the Cancel caption it lacks is no fault.
    static_cast<void>(SetOKCancelCaption(this));

    connect(CommandOK, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<bool> Frm_TimeCheck::Ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Check1->isChecked();
}

std::optional<bool> TimeCheckDialog::AskPcTime(std::string_view caption, bool checked) {
    Frm_TimeCheck dialog(caption, checked, parent_);
    return dialog.Ask();
}
