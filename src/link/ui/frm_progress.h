#pragma once

#include <exception>
#include <functional>

#include <QDialog>

#include "core/ui/progress_redraw.h"
#include "link/transfer_progress.h"

class QCloseEvent;
class QLabel;
class QProgressBar;
class QTimer;

// The progress window of a codeplug read or write. Modal; its timer fires once, 100 ms after the
// window shows, and the whole transfer runs inside that tick. Only Unload closes it: a close
// request while the transfer runs is ignored, since the transfer cannot stop halfway and still
// leave the port and the link state as they should be.
class FrmProgress : public QDialog, public ProgressView {
    Q_OBJECT

  public:
    explicit FrmProgress(QWidget* parent = nullptr);

    void SetCaption(std::string_view text) override;
    void SetLabel(std::string_view text) override;
    void SetBar(int32_t value) override;
    void SetPercentText(std::string_view text) override;
    void ShowModal(const std::function<void()>& firstTick) override;
    void Unload() override;

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Timer_Comm_Timer();

    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    QTimer* Timer_Comm;
    // The bar and its percentage, drawn at most once an interval.
    ProgressRedraw redraw_;

    std::function<void()> firstTick_;
    bool unloading_ = false;
    // A failure inside the tick, carried out of the event loop to ShowModal's caller.
    std::exception_ptr failure_;
};
