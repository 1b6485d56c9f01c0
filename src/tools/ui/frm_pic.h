#pragma once

#include <QDialog>
#include <memory>

#include "core/ui/progress_redraw.h"
#include "link/comm_session.h"

class PictureTransferInstallation;
class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The power-on picture: open a picture (converted to the radio's 160 x 128 image) or a ".bin" file,
// save the image as ".bin", read it from the radio or write it there with a progress bar. The
// rules live in tools/picture_commands.h; the window decodes pictures, draws and forwards. While it
// is open the picture transfer's hooks are installed; a running transfer keeps it open.
class Frm_Pic : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Pic(QWidget* parent = nullptr);
    ~Frm_Pic() override;

    void SetProgressValue(int rPer);
    // The preview drawn again from BootImage's expansion.
    void ReShowBin_Pic();
    bool transferring() const { return transferKind_ != kCommIdle; }

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Command_OpenPic_Click();
    void Command_OpenBin_Click();
    void Command_SaveBin_Click();
    void Command_Read_Click();
    void Command_Write_Click();
    void Timer_Comm_Timer();
    void StartTransfer(CommKind kind);
    void ShowPreview();
    void EnableButtons(bool enabled);

    QLabel* Picture1;
    QLabel* Picture2;
    QProgressBar* ProgressBar1;
    QTimer* Timer_Comm;
    QPushButton* Command_OpenPic;
    QPushButton* Command_OpenBin;
    QPushButton* Command_SaveBin;
    QPushButton* Command_Read;
    QPushButton* Command_Write;
    // The transfer's bar, drawn at most once an interval.
    ProgressRedraw redraw_;
    CommKind transferKind_ = kCommIdle;
    std::unique_ptr<PictureTransferInstallation> hooks_;
};

// The Tools menu's power-on picture: the dialog, modal.
void ShowPictureDialog(QWidget* parent);
