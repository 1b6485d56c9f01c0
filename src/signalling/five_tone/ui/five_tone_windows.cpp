#include "signalling/five_tone/ui/five_tone_windows.h"

#include "main_window/window_dispatch.h"
#include "signalling/five_tone/ui/frm_5tone.h"

namespace {

constexpr int kFiveToneNode = 21;

}  // namespace

void ShowFiveToneEditor(QWidget* parent) {
    Frm5Tone dialog(parent);
    dialog.exec();
}

void RegisterFiveToneWindows() { SetTreePage(kFiveToneNode, ShowFiveToneEditor); }
