#pragma once

// The bars of a progress window, and the texts beside them, drawn at most once an interval: a value
// set within the interval of the last drawing is kept (the bar's value() is already the new one) and
// drawn when the interval is over, so the work is not held up by a paint per step. A bar's maximum is
// drawn at once. Every progress window draws through one of these.

#include <QTimer>
#include <initializer_list>
#include <vector>

#include "core/progress_throttle.h"

class QProgressBar;
class QWidget;

class ProgressRedraw {
  public:
    // The widgets that show the progress, each set only through SetValue or Change.
    explicit ProgressRedraw(std::initializer_list<QWidget*> widgets, ProgressThrottle::Clock clock = {});
    ProgressRedraw(const ProgressRedraw&) = delete;
    ProgressRedraw& operator=(const ProgressRedraw&) = delete;

    // Sets the bar's value; the bar's maximum is final.
    void SetValue(QProgressBar* bar, int value);
    // Any other change of the widgets (the percentage beside a bar); `final` when it ends the progress.
    template <typename ChangeFn>
    void Change(ChangeFn&& change, bool final) {
        Hold();
        change();
        Settle(final);
    }

    // The window is being shown, which draws it whole: the interval starts again.
    void Restart();
    // A change still held is drawn now: the work has ended.
    void Flush();
    bool holding() const { return holding_; }

  private:
    void Hold();
    void Settle(bool final);
    void Draw();

    std::vector<QWidget*> widgets_;
    ProgressThrottle throttle_;
    // Ends the interval of a held change, when the work lets window events through.
    QTimer timer_;
    bool holding_ = false;
};
