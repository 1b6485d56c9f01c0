#include "main_window/frm_about.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/program_state.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/program_version.h"
#include "core/ui_host.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent),
      picIcon(new QLabel(this)),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      lblDescription(new QLabel(this)),
      lblDisclaimer(new QLabel(this)),
      cmdOK(new QPushButton(this)),
      Check1(new QCheckBox(QString::fromUtf8("通信Log"), this)),
      Command1(new QPushButton(QString::fromUtf8("显示Log"), this)),
      cmdSysInfo(new QPushButton(this)) {
    setObjectName("frmAbout");
    setProperty(kTagProperty, 50522);
    picIcon->setObjectName("picIcon");
    lblTitle->setObjectName("lblTitle");
    lblVersion->setObjectName("lblVersion");
    lblDescription->setObjectName("lblDescription");
    lblDisclaimer->setObjectName("lblDisclaimer");
    cmdOK->setObjectName("cmdOK");
    cmdOK->setProperty(kTagProperty, 101);
    cmdOK->setDefault(true);
    Check1->setObjectName("Check1");
    Command1->setObjectName("Command1");
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setProperty(kTagProperty, 1036);
    Check1->setVisible(false);
    Command1->setVisible(false);
    cmdSysInfo->setVisible(false);

    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    picIcon->setPixmap(icon.pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblDescription->setWordWrap(true);
    lblDisclaimer->setWordWrap(true);
    lblDescription->setMinimumWidth(320);
    lblDisclaimer->setMinimumWidth(320);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check1);
    buttons->addWidget(Command1);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QGridLayout(this);
    layout->addWidget(picIcon, 0, 0, 4, 1);
    layout->addWidget(lblTitle, 0, 1);
    layout->addWidget(lblVersion, 1, 1);
    layout->addWidget(lblDescription, 2, 1);
    layout->addWidget(lblDisclaimer, 3, 1);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    // Command1 would open the communication-log viewer; it stays hidden, so nothing reaches it.

    Form_Load();
}

void frmAbout::Form_Load() {
    LoadFormLanguage(this);
    lblVersion->setText(QString::fromStdString(VersionLine(LookUpUiText(2200), ProgramVersion())));
    lblTitle->setText(QGuiApplication::applicationDisplayName());
    lblDisclaimer->setText(UiText(2100));
    lblDescription->setText(UiText(2101));
    Check1->setChecked(false);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Escape is a second OK, not a cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::cmdOK_Click() {
    CommLogOn = Check1->isChecked();
    accept();
}

void frmAbout::cmdSysInfo_Click() {
    // No system information tool exists on this platform.
    Ui().ShowMessage("此时系统信息不可用");
}
