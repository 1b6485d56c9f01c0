#pragma once

#include <QDialog>

#include "core/ui/progress_redraw.h"

struct Codeplug;
class QCloseEvent;
class QProgressBar;
class QPushButton;

// The app database export: one button that asks for a ".db3" file and writes the whole codeplug into
// it, with a progress bar that follows the rows going in. The export itself reports success or
// failure; the dialog stays open for another export until the user closes it.
class frm_dataExport : public QDialog {
    Q_OBJECT

  public:
    explicit frm_dataExport(const Codeplug& cp, QWidget* parent = nullptr);

  public slots:
    // Nothing closes the dialog while an export runs.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void cmdCommand1_Click();
    void ShowProgress(int percent);

    const Codeplug& cp_;
    QPushButton* cmdCommand1;
    QProgressBar* ProgressBar1;
    // The bar follows the rows at most once an interval.
    ProgressRedraw redraw_;
    bool exporting_ = false;
};

// The Tools menu's app export: the dialog on the current codeplug, modal, until the user closes it.
void ShowAppExportDialog(QWidget* parent);
