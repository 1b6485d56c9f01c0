#pragma once

#include <QDialog>

#include "link/time_check.h"

class QCheckBox;
class QPushButton;

// The time check before a codeplug write: one box and OK, no Cancel. Closing it another way keeps
// the earlier choice.
class Frm_TimeCheck : public QDialog {
    Q_OBJECT

  public:
    Frm_TimeCheck(std::string_view caption, bool checked, QWidget* parent = nullptr);

    // Shows the dialog modally: the box after OK, nullopt after a close.
    std::optional<bool> Ask();

  private:
    QCheckBox* Check1;
    QPushButton* CommandOK;
};

// The write command's time check as this dialog, over the given window.
class TimeCheckDialog : public TimeCheckView {
  public:
    explicit TimeCheckDialog(QWidget* parent = nullptr) : parent_(parent) {}
    std::optional<bool> AskPcTime(std::string_view caption, bool checked) override;

  private:
    QWidget* parent_;
};
