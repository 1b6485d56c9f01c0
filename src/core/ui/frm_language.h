#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The language dialog. OK switches LangIndex and LangPath for the rest of the run and accepts; the
// caller (the main window) then re-translates itself. A language whose file gives no texts is not
// taken: the user is told which file is at fault and the dialog closes as with Cancel. Cancel changes
// nothing. The choice is not stored.
class FrmLanguage : public QDialog {
    Q_OBJECT

  public:
    explicit FrmLanguage(QWidget* parent = nullptr);

  private:
    void CommandOK_Click();

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};
