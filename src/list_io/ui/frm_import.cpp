#include "list_io/ui/frm_import.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/ui/form_language.h"
#include "core/ui_host.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/list_import_run.h"
#include "list_io/ui/frm_conflict.h"

namespace {

constexpr int32_t kCaptionKey = 29100;
constexpr int32_t kListSetKey = 29101;
constexpr int32_t kImportKey = 29102;
constexpr int32_t kCloseKey = 29103;

bool ImportRowShown(PortListKind kind) { return HasListFile(kind) && IsListImported(kind); }

}  // namespace

Frm_Import::Frm_Import(QWidget* parent)
    : QDialog(parent),
      Command_List(new QPushButton(this)),
      Command_Import(new QPushButton(this)),
      Command_Close(new QPushButton(this)) {
    setObjectName("Frm_Import");
    setProperty(kTagProperty, kCaptionKey);
    auto* grid = new QGridLayout;
    rows_ = std::make_unique<ListFileRows>(this, grid, FileDialogMode::Open, true, ImportRowShown);

    Command_List->setObjectName("Command_List");
    Command_List->setProperty(kTagProperty, kListSetKey);
    Command_Import->setObjectName("Command_Import");
    Command_Import->setProperty(kTagProperty, kImportKey);
    Command_Import->setDefault(true);
    Command_Close->setObjectName("Command_Close");
    Command_Close->setProperty(kTagProperty, kCloseKey);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command_List);
    buttons->addStretch();
    buttons->addWidget(Command_Import);
    buttons->addWidget(Command_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // A form of fixed rows: as large as they need, not resizable, so a window manager draws no
    // resize handle along its bottom edge.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command_Import, &QPushButton::clicked, this, &Frm_Import::Command_Import_Click);
    connect(Command_List, &QPushButton::clicked, this, &Frm_Import::Command_List_Click);
    connect(Command_Close, &QPushButton::clicked, this, &QDialog::reject);
    LoadFormLanguage(this);
}

Frm_Import::~Frm_Import() = default;

void Frm_Import::ShowConflictLog(const std::vector<std::string>& log) {
    Frm_Conflict viewer(log, this);
    viewer.exec();
}

void Frm_Import::Command_Import_Click() {
    const auto paths = rows_->Paths();
    const auto files = ListImportFilesFromBoxes(paths);
    if (!RunListImport(files, [this](const std::vector<std::string>& log) { ShowConflictLog(log); })) return;
    importDone_ = true;
    accept();
}

void Frm_Import::Command_List_Click() {
    const auto name = rows_->AskFile(ListSetFilter());
    if (!name || name->empty()) return;
    if (Ui().ShowMessage(GetLanguageText(kListSetKey), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
    if (!RunListSetImport(*name, [this](const std::vector<std::string>& log) { ShowConflictLog(log); })) return;
    importDone_ = true;
    accept();
}
