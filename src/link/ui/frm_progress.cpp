#include "link/ui/frm_progress.h"

#include <utility>

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

constexpr int kFirstTickMilliseconds = 100;

}  // namespace

FrmProgress::FrmProgress(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      ProgressBar1(new QProgressBar(this)),
      Timer_Comm(new QTimer(this)),
      redraw_({ProgressBar1, Label2}) {
    setObjectName("FrmProgress");
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    ProgressBar1->setObjectName("ProgressBar1");
    Timer_Comm->setObjectName("Timer_Comm");
    setModal(true);

    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    // The percentage has its own label beside the bar.
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(300);
    Label2->setText("0%");
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance("100%"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ProgressBar1, 0, 0, 1, 2);
    layout->addWidget(Label1, 1, 0, Qt::AlignRight);
    layout->addWidget(Label2, 1, 1);
    layout->setColumnStretch(0, 1);
    // The label ends a little left of the percentage.
    layout->setHorizontalSpacing(10);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(kFirstTickMilliseconds);
    connect(Timer_Comm, &QTimer::timeout, this, &FrmProgress::Timer_Comm_Timer);
}

void FrmProgress::SetCaption(std::string_view text) { setWindowTitle(QString::fromUtf8(text)); }

void FrmProgress::SetLabel(std::string_view text) { Label1->setText(QString::fromUtf8(text)); }

void FrmProgress::SetBar(int32_t value) { redraw_.SetValue(ProgressBar1, value); }

void FrmProgress::SetPercentText(std::string_view text) {
    // The percentage of a full bar is as final as the bar.
    redraw_.Change([this, text] { Label2->setText(QString::fromUtf8(text)); },
                   ProgressBar1->value() == ProgressBar1->maximum());
}

void FrmProgress::ShowModal(const std::function<void()>& firstTick) {
    firstTick_ = firstTick;
    unloading_ = false;
    failure_ = nullptr;
    redraw_.Restart();
    Timer_Comm->start();
    exec();
    Timer_Comm->stop();
    firstTick_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void FrmProgress::Unload() {
    unloading_ = true;
    Timer_Comm->stop();
    done(QDialog::Accepted);
}

void FrmProgress::reject() {
    // Escape and the title bar end here; only Unload may close the window.
    if (unloading_) QDialog::reject();
}

void FrmProgress::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void FrmProgress::Timer_Comm_Timer() {
    Timer_Comm->stop();
    const auto tick = firstTick_;
    if (!tick) return;
    try {
        tick();
    } catch (...) {
        // An exception must not cross the event loop: keep it, close, and rethrow from ShowModal.
        failure_ = std::current_exception();
        Unload();
    }
}
