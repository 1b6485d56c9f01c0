#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// The port dialog: the serial ports as device paths (the stable /dev/serial/by-id names among
// them), the port in use selected; a path can also be typed. The list is read again every 3
// seconds, so a port plugged in while the dialog is open appears. OK keeps the choice in CommPort
// and "mysetup.ini"; Cancel changes nothing.
class FrmComSet : public QDialog {
    Q_OBJECT

  public:
    explicit FrmComSet(QWidget* parent = nullptr);

    void done(int result) override;

  private:
    // Fills the list and selects wanted, else the first port.
    void FillPorts(const QString& wanted);
    void ReShowComPortTimer_Timer();
    void CommandOK_Click();

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    QTimer* ReShowComPortTimer;
    // The text shown was typed rather than chosen from the list.
    bool typed_ = false;
};
