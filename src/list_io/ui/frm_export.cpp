#include "list_io/ui/frm_export.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/ui/form_language.h"
#include "core/ui_host.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_set_export.h"

namespace {

constexpr int32_t kCaptionKey = 29130;
constexpr int32_t kListSetKey = 29131;
constexpr int32_t kExportKey = 29132;
constexpr int32_t kCloseKey = 29103;

}  // namespace

Frm_Export::Frm_Export(QWidget* parent)
    : QDialog(parent),
      Command_List(new QPushButton(this)),
      Command_Export(new QPushButton(this)),
      Command_Close(new QPushButton(this)) {
    setObjectName("Frm_Export");
    setProperty(kTagProperty, kCaptionKey);
    auto* grid = new QGridLayout;
    rows_ = std::make_unique<ListFileRows>(this, grid, FileDialogMode::Save, false, HasListFile);

    Command_List->setObjectName("Command_List");
    Command_List->setProperty(kTagProperty, kListSetKey);
    Command_Export->setObjectName("Command_Export");
    Command_Export->setProperty(kTagProperty, kExportKey);
    Command_Export->setDefault(true);
    Command_Close->setObjectName("Command_Close");
    Command_Close->setProperty(kTagProperty, kCloseKey);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command_List);
    buttons->addStretch();
    buttons->addWidget(Command_Export);
    buttons->addWidget(Command_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // A form of fixed rows: as large as they need, not resizable, so a window manager draws no
    // resize handle along its bottom edge.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command_Export, &QPushButton::clicked, this, &Frm_Export::Command_Export_Click);
    connect(Command_List, &QPushButton::clicked, this, &Frm_Export::Command_List_Click);
    connect(Command_Close, &QPushButton::clicked, this, &QDialog::reject);
    LoadFormLanguage(this);
}

Frm_Export::~Frm_Export() = default;

void Frm_Export::Command_Export_Click() {
    const auto paths = rows_->Paths();
    ShowListExportReport(ExportListFiles(CurrentCodeplug, paths));
    accept();
}

void Frm_Export::Command_List_Click() {
    BuildListSetTable();
    const auto name = rows_->AskFile(ListSetFilter());
    if (!name || name->empty()) return;
    const auto index = ListSetIndexToWrite(*name);
    if (!index) return;
    if (Ui().ShowMessage(GetLanguageText(kListSetKey), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
    ShowListExportReport(ExportListSet(CurrentCodeplug, *index));
    accept();
}
