#pragma once

#include <QDialog>

#include "codeplug_file/file_progress.h"
#include "core/ui/progress_redraw.h"

class QLabel;
class QProgressBar;

// The two-bar progress window of long file operations: the stages above, the items of the current
// stage below. Modeless; its texts are not translated. The bars are drawn at most once an interval: a
// load or an import steps them thousands of times.
class Frm_ShowProgress : public QDialog, public FileProgressView {
    Q_OBJECT

  public:
    explicit Frm_ShowProgress(QWidget* parent = nullptr);
    ~Frm_ShowProgress() override;

    void Show(std::string_view caption) override;
    void SetBar(int bar, int value) override;
    void Close() override;

  private:
    QLabel* Label1;
    QProgressBar* ProgressBar1_0;
    QProgressBar* ProgressBar1_1;
    ProgressRedraw redraw_;
};

// Creates the window as a child of the parent (which owns it) and makes the file operations draw
// their progress in it; it uninstalls itself when destroyed. Returns the window.
Frm_ShowProgress* InstallFileProgressWindow(QWidget* parent);
