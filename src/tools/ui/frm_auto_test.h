#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "core/epm_categories.h"

class EpmSession;
class QCheckBox;
class QPushButton;

// The production data export of the factory test mode: 18 category boxes, set from EpmWriteFlags,
// and Export, which asks for the ".EPM" file and writes it (tools/epm_export.h). The image builders
// work in production mode exactly while the dialog exists. Its captions are fixed Simplified Chinese
// and not translated.
class Frm_AutoTest : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_AutoTest(QWidget* parent = nullptr);
    ~Frm_AutoTest() override;

    std::array<bool, kEpmCategoryCount> ticked() const;

  private:
    void Command1_Click();

    std::unique_ptr<EpmSession> session_;
    std::array<QCheckBox*, kEpmCategoryCount> Check1{};
    QPushButton* Command1;
    QPushButton* Command2;
};

// The Help menu's production export: the dialog, modal.
void ShowProductionExportDialog(QWidget* parent);
