#include "core/ui/progress_redraw.h"

#include <QProgressBar>
#include <QWidget>
#include <utility>

ProgressRedraw::ProgressRedraw(std::initializer_list<QWidget*> widgets, ProgressThrottle::Clock clock)
    : widgets_(widgets), throttle_(std::move(clock)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The throttle's clock decides; the timer only wakes the check.
        const auto left = throttle_.Remaining();
        if (left > std::chrono::milliseconds::zero()) {
            timer_.start(left);
        } else {
            Flush();
        }
    });
}

void ProgressRedraw::SetValue(QProgressBar* bar, int value) {
    // The bar repaints within setValue unless its updates are off.
    Change([bar, value] { bar->setValue(value); }, value == bar->maximum());
}

void ProgressRedraw::Restart() {
    timer_.stop();
    // Shown, the window draws its widgets with the values they hold.
    for (QWidget* widget : widgets_) widget->setUpdatesEnabled(true);
    holding_ = false;
    throttle_.Restart();
}

void ProgressRedraw::Flush() {
    if (!holding_) return;
    throttle_.Drawn();
    Draw();
}

void ProgressRedraw::Hold() {
    if (holding_) return;
    holding_ = true;
    // Updates off: a change paints nothing until Draw turns them on again.
    for (QWidget* widget : widgets_) widget->setUpdatesEnabled(false);
}

void ProgressRedraw::Settle(bool final) {
    if (throttle_.DrawNow(final)) {
        Draw();
    } else if (!timer_.isActive()) {
        timer_.start(throttle_.Remaining());
    }
}

void ProgressRedraw::Draw() {
    timer_.stop();
    holding_ = false;
    for (QWidget* widget : widgets_) {
        widget->setUpdatesEnabled(true);
        widget->repaint();
    }
}
