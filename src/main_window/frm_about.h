#pragma once

#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

// The About box: title, version line, description, disclaimer, icon and OK. Its log switch, log
// viewer button and system information button stay hidden. OK (also Enter and Escape) sets
// CommLogOn from the hidden, unticked switch; closing by the title bar changes nothing.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    explicit frmAbout(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QCheckBox* Check1;
    QPushButton* Command1;
    QPushButton* cmdSysInfo;
};
