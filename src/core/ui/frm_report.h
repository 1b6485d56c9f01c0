#pragma once

#include <optional>

#include <QDialog>
#include <QSize>

#include "core/report_window.h"
#include "core/ui_host.h"

class QLabel;
class QPlainTextEdit;
class QDialogButtonBox;

// The window of a report of many lines: the summary, the lines in a read-only text that scrolls and
// can be selected and copied, and OK. It opens as large as its text asks, within the screen.
class FrmReport : public QDialog {
    Q_OBJECT

  public:
    // `screen`: the room the window must fit; the available part of the parent's screen when not given.
    FrmReport(const ReportWindowModel& model, MsgIcon icon, QWidget* parent = nullptr,
              std::optional<QSize> screen = std::nullopt);

  private:
    QLabel* Summary;
    QPlainTextEdit* TextReport;
    QDialogButtonBox* Buttons;
};
