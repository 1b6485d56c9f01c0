#include "list_io/ui/frm_tool_mode.h"

#include <string>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config_files.h"
#include "core/program_state.h"

Frm_ToolMode::Frm_ToolMode(QWidget* parent)
    : QDialog(parent),
      Check1(new QCheckBox(QStringLiteral("Contacts name is not unique    Channel name is not unique"), this)),
      CommandOK(new QPushButton(QStringLiteral("&OK"), this)),
      CommandCancel(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setObjectName("Frm_ToolMode");
    setWindowTitle(QStringLiteral("Mode Select"));
    Check1->setObjectName("Check1");
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setVisible(false);
    // The box shows the setting in force, so OK without a change keeps it.
    Check1->setChecked(AllowSameName > 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(buttons);

    connect(CommandOK, &QPushButton::clicked, this, &Frm_ToolMode::CommandOK_Click);
}

void Frm_ToolMode::CommandOK_Click() {
    AllowSameName = Check1->isChecked() ? 1 : 0;
    // A file that cannot be written is told by the write itself; the option holds for the run.
    WriteMySetupValue(kSameNameKey, std::to_string(AllowSameName));
    accept();
}
