#include "tools/ui/frm_pic.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/missing_keys.h"
#include "core/ui_host.h"
#include "tools/boot_image.h"
#include "tools/picture_commands.h"
#include "tools/picture_transfer.h"
#include "tools/ui/picture_loader.h"

namespace {

constexpr int kCaptionText = 30500;
constexpr int kOpenPicText = 30501;
constexpr int kOpenBinText = 30502;
constexpr int kSaveBinText = 30503;
constexpr int kReadText = 30504;
constexpr int kWriteText = 30505;
constexpr int kTimerInterval = 100;

QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

Frm_Pic::Frm_Pic(QWidget* parent)
    : QDialog(parent),
      Picture1(new QLabel(this)),
      Picture2(new QLabel(this)),
      ProgressBar1(new QProgressBar(this)),
      Timer_Comm(new QTimer(this)),
      Command_OpenPic(Button(this, "Command_OpenPic")),
      Command_OpenBin(Button(this, "Command_OpenBin")),
      Command_SaveBin(Button(this, "Command_SaveBin")),
      Command_Read(Button(this, "Command_Read")),
      Command_Write(Button(this, "Command_Write")),
      redraw_({ProgressBar1}) {
    setObjectName("Frm_Pic");
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(kBootImageWidth, kBootImageHeight);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setLineWidth(0);
    Picture1->setStyleSheet("background-color: black;");
    // The decoded source picture; its pixels are only read, never shown.
    Picture2->setObjectName("Picture2");
    Picture2->setVisible(false);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Timer_Comm->setObjectName("Timer_Comm");
    Timer_Comm->setInterval(kTimerInterval);
    Timer_Comm->setSingleShot(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Picture1, 0, Qt::AlignTop);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Picture2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command_OpenPic, &QPushButton::clicked, this, &Frm_Pic::Command_OpenPic_Click);
    connect(Command_OpenBin, &QPushButton::clicked, this, &Frm_Pic::Command_OpenBin_Click);
    connect(Command_SaveBin, &QPushButton::clicked, this, &Frm_Pic::Command_SaveBin_Click);
    connect(Command_Read, &QPushButton::clicked, this, &Frm_Pic::Command_Read_Click);
    connect(Command_Write, &QPushButton::clicked, this, &Frm_Pic::Command_Write_Click);
    connect(Timer_Comm, &QTimer::timeout, this, &Frm_Pic::Timer_Comm_Timer);

    hooks_ = std::make_unique<PictureTransferInstallation>(PictureWindowHooks{
        .setProgressValue = [this](int32_t percent) { SetProgressValue(percent); },
        .reShowBinPic = [this] { ShowPreview(); },
        // The bar stays, at the transfer's last value: hiding it would shrink the window after
        // every transfer, as its layout fixes its size to what it holds.
        .hideProgress = [] {},
    });
    Form_Load();
}

// The hooks go before the controls they call.
Frm_Pic::~Frm_Pic() { hooks_.reset(); }

void Frm_Pic::Form_Load() {
    setWindowTitle(UiText(kCaptionText));
    Command_OpenPic->setText(UiText(kOpenPicText));
    Command_OpenBin->setText(UiText(kOpenBinText));
    Command_SaveBin->setText(UiText(kSaveBinText));
    Command_Read->setText(UiText(kReadText));
    Command_Write->setText(UiText(kWriteText));
    if (BootImageReady) ShowPreview();
}

void Frm_Pic::SetProgressValue(int rPer) { redraw_.SetValue(ProgressBar1, rPer); }

void Frm_Pic::ReShowBin_Pic() {
    BinToPicture();
    ShowPreview();
}

void Frm_Pic::ShowPreview() {
    const QImage preview(PreviewBits.data(), kBootImageWidth, kBootImageHeight, kPreviewBytesPerRow,
                         QImage::Format_RGB32);
    // A deep copy: the preview bytes change with the next conversion.
    Picture1->setPixmap(QPixmap::fromImage(preview.copy()));
}

void Frm_Pic::Command_OpenPic_Click() {
    const auto file = Ui().AskFileName(PictureOpenRequest());
    if (!file || file->empty()) return;
    const LoadedPicture loaded = LoadPicture(QString::fromStdString(*file));
    if (loaded.image.isNull()) {
        Ui().ShowMessage(loaded.failure, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const QImage& source = loaded.image;
    Picture2->setPixmap(QPixmap::fromImage(source));
    const PixelRows rows{
        .width = source.width(),
        .height = source.height(),
        .bytesPerRow = static_cast<int>(source.bytesPerLine()),
        .bytesPerPixel = 4,
        .bytes = {source.constBits(), static_cast<std::size_t>(source.sizeInBytes())},
    };
    if (TakeOpenedPicture(rows)) ShowPreview();
}

void Frm_Pic::Command_OpenBin_Click() {
    if (OpenBinCommand()) ShowPreview();
}

void Frm_Pic::Command_SaveBin_Click() { SaveBinCommand(); }

void Frm_Pic::Command_Read_Click() {
    if (transferring()) return;
    SetProgressValue(0);
    if (ConfirmPictureRead()) StartTransfer(kCommReadPicture);
}

void Frm_Pic::Command_Write_Click() {
    if (transferring()) return;
    if (BootImageReady) SetProgressValue(0);
    if (ConfirmPictureWrite()) StartTransfer(kCommWritePicture);
}

void Frm_Pic::StartTransfer(CommKind kind) {
    transferKind_ = kind;
    EnableButtons(false);
    Timer_Comm->start();
}

void Frm_Pic::Timer_Comm_Timer() {
    Timer_Comm->stop();
    const CommKind kind = transferKind_;
    if (kind == kCommIdle) return;
    RunPictureTransfer(kind);
    // The bar stays on the transfer's last value, also when it failed short of 100.
    redraw_.Flush();
    transferKind_ = kCommIdle;
    EnableButtons(true);
}

void Frm_Pic::EnableButtons(bool enabled) {
    for (QPushButton* button : {Command_OpenPic, Command_OpenBin, Command_SaveBin, Command_Read, Command_Write}) {
        button->setEnabled(enabled);
    }
}

void Frm_Pic::reject() {
    if (!transferring()) QDialog::reject();
}

void Frm_Pic::closeEvent(QCloseEvent* event) {
    if (transferring()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ShowPictureDialog(QWidget* parent) {
    Frm_Pic dialog(parent);
    dialog.exec();
}
