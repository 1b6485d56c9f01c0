#include "link/ui/frm_pass_word.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/form_language.h"
#include "link/password.h"

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

FrmPassWord::FrmPassWord(std::string_view label, std::string_view caption, std::string_view preset, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      Text1(new QLineEdit(this)),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)) {
    setObjectName("FrmPassWord");
    Label1->setObjectName("Label1");
    Text1->setObjectName("Text1");
    CommandOK->setObjectName("CommandOK");
    CommandCancel->setObjectName("CommandCancel");
    CommandOK->setDefault(true);
    Text1->setMaxLength(static_cast<int>(kPassWordLength));
    Label1->setBuddy(Text1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, Qt::AlignRight);
    layout->addWidget(Text1, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(FromUtf8(caption));
    Label1->setText(FromUtf8(label));
    SetOKCancelCaption(this);
    Text1->setText(FromUtf8(preset));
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
