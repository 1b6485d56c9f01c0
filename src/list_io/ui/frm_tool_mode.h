#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Whether contact and channel names may repeat (AllowSameName). Not translated: every edition shows
// the same English captions.
class Frm_ToolMode : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_ToolMode(QWidget* parent = nullptr);

    QCheckBox* check() const { return Check1; }

  private:
    void CommandOK_Click();

    QCheckBox* Check1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};
