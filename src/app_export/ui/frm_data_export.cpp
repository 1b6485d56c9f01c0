#include "app_export/ui/frm_data_export.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_export/app_db_export.h"
#include "app_export/ui/app_export_request.h"
#include "core/codeplug.h"
#include "core/ui/missing_keys.h"
#include "core/ui_host.h"

namespace {

constexpr int kCaptionText = 3200;
constexpr int kButtonText = 3201;

}  // namespace

frm_dataExport::frm_dataExport(const Codeplug& cp, QWidget* parent)
    : QDialog(parent),
      cp_(cp),
      cmdCommand1(new QPushButton(this)),
      ProgressBar1(new QProgressBar(this)),
      redraw_({ProgressBar1}) {
    setObjectName("frm_dataExport");
    cmdCommand1->setObjectName("cmdCommand1");
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setMinimumWidth(300);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(cmdCommand1, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdCommand1, &QPushButton::clicked, this, &frm_dataExport::cmdCommand1_Click);
    Form_Load();
}

void frm_dataExport::Form_Load() {
    setWindowTitle(UiText(kCaptionText));
    cmdCommand1->setText(UiText(kButtonText));
}

void frm_dataExport::cmdCommand1_Click() {
    if (exporting_) return;
    const auto file = Ui().AskFileName(AppExportFileRequest());
    if (!file || file->empty()) return;  // cancelled: nothing is written

    exporting_ = true;
    cmdCommand1->setEnabled(false);
    // The export shows its own success or failure message; the old file stays unless it succeeds.
    ExportAppDatabase(cp_, *file, [this](int percent) { ShowProgress(percent); });
    // The bar ends on the export's last value, also when the export stopped short of 100.
    redraw_.Flush();
    cmdCommand1->setEnabled(true);
    exporting_ = false;
}

void frm_dataExport::ShowProgress(int percent) {
    redraw_.SetValue(ProgressBar1, percent);
    // Window events get through so the dialog repaints; the guards above keep the user out meanwhile.
    Ui().ProcessEvents();
}

void frm_dataExport::reject() {
    if (!exporting_) QDialog::reject();
}

void frm_dataExport::closeEvent(QCloseEvent* event) {
    if (exporting_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ShowAppExportDialog(QWidget* parent) {
    frm_dataExport dialog(CurrentCodeplug, parent);
    dialog.exec();
}
