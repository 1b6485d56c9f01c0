#include "codeplug_file/ui/frm_show_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/ui/missing_keys.h"

namespace {

constexpr int32_t kCaptionText = 99284;

// The window the file operations draw in, so a window that goes away takes only itself out.
Frm_ShowProgress* installed = nullptr;

QProgressBar* MakeBar(QWidget* parent, const char* name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setMinimumWidth(300);
    return bar;
}

}  // namespace

Frm_ShowProgress::Frm_ShowProgress(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      ProgressBar1_0(MakeBar(this, "ProgressBar1_0")),
      ProgressBar1_1(MakeBar(this, "ProgressBar1_1")),
      redraw_({ProgressBar1_0, ProgressBar1_1}) {
    setObjectName("Frm_ShowProgress");
    Label1->setObjectName("Label1");
    setModal(false);
    setWindowTitle(UiText(kCaptionText));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1_0);
    layout->addWidget(ProgressBar1_1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Frm_ShowProgress::~Frm_ShowProgress() {
    if (installed == this) {
        SetFileProgressView(nullptr);
        installed = nullptr;
    }
}

void Frm_ShowProgress::Show(std::string_view caption) {
    redraw_.Restart();
    Label1->setText(QString::fromUtf8(caption));
    ProgressBar1_0->setValue(0);
    ProgressBar1_1->setValue(0);
    show();
    raise();
}

void Frm_ShowProgress::SetBar(int bar, int value) {
    QProgressBar* const target = bar == 0 ? ProgressBar1_0 : bar == 1 ? ProgressBar1_1 : nullptr;
    // A value the bar holds already changes nothing, and holding it back would keep the bars out of
    // the first paint of a window just shown (the service sets both to 0 right after showing it).
    if (target == nullptr || target->value() == value) return;
    // No value is final here: the item bar rounds to 100 before the end of every long stage, and the
    // window closes once the last stage ends.
    redraw_.Change([target, value] { target->setValue(value); }, false);
}

void Frm_ShowProgress::Close() { hide(); }

Frm_ShowProgress* InstallFileProgressWindow(QWidget* parent) {
    auto* window = new Frm_ShowProgress(parent);
    installed = window;
    SetFileProgressView(window);
    return window;
}
