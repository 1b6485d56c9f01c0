#include "link/ui/frm_pass_word.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "link/password.h"

FrmPassWord::FrmPassWord(std::string_view label, std::string_view caption, std::string_view preset, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      Text1(new QLineEdit(this)),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)) {
    setObjectName("FrmPassWord");
    Text1->setObjectName("Text1");
    Text1->setMaxLength(static_cast<int>(kPassWordLength));
    Label1->setBuddy(Text1);
    LayOutLabelFieldDialog(this, Label1, Text1, CommandOK, CommandCancel, Qt::AlignRight);

    setWindowTitle(QString::fromUtf8(caption));
    Label1->setText(QString::fromUtf8(label));
    SetOKCancelCaption(this);
    Text1->setText(QString::fromUtf8(preset));
    Text1->selectAll();

    connect(CommandOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> FrmPassWord::Ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Text1->text().toStdString();
}

void InstallPassWordDialog() {
    SetPassWordQuestion([](std::string_view label, std::string_view caption, std::string_view preset) {
        QWidget* owner = QApplication::activeModalWidget();
        if (owner == nullptr) owner = QApplication::activeWindow();
        FrmPassWord dialog(label, caption, preset, owner);
        return dialog.Ask();
    });
}
