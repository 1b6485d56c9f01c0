#pragma once

// The link's windows the main window's commands open: made through factories so the commands stay
// free of the windows' classes, and so tests can hand in their own. A factory left empty makes its
// command do nothing.

#include <functional>
#include <memory>

class ProgressView;
class QWidget;
class TimeCheckView;

struct CommandWindows {
    // The progress window of a codeplug read or write, for one transfer.
    std::function<std::unique_ptr<ProgressView>(QWidget* owner)> progress;
    // The time check before a write, for one write.
    std::function<std::unique_ptr<TimeCheckView>(QWidget* owner)> timeCheck;
    // The port dialog, shown modally.
    std::function<void(QWidget* owner)> portDialog;
};
