#include "link/transfer_progress.h"

#include <algorithm>
#include <string>

#include "core/language.h"
#include "core/program_state.h"
#include "link/comm_log.h"
#include "link/passes.h"
#include "link/protocol.h"

namespace {

constexpr int32_t kReadCaptionText = 99100;
constexpr int32_t kWriteCaptionText = 99101;
constexpr int32_t kProgressLabelText = 99104;

// The loaded window, or none.
ProgressView* loaded = nullptr;
bool ticked = false;

// The window's timer: the first tick sends the handshake, and the transfer runs inside it.
void OnFirstTick() {
    if (ticked || loaded == nullptr) return;
    ticked = true;
    if (CommLogOn) AddLogText("准备联机");
    SendProgramCmd();
}

}  // namespace

void ShowProgressWindow(ProgressView& view, int16_t kind) {
    loaded = &view;
    ticked = false;
    if (CommLogOn) AddLogText("加载进度条");
    view.SetCaption(GetLanguageText(kind == 2 ? kWriteCaptionText : kReadCaptionText));
    view.SetLabel(GetLanguageText(kProgressLabelText));
    SetProgressValue(0);
    SetProgressSink(SetProgressValue);
    try {
        view.ShowModal(OnFirstTick);
    } catch (...) {
        loaded = nullptr;
        SetProgressSink(nullptr);
        throw;
    }
    loaded = nullptr;
    SetProgressSink(nullptr);
}

void SetProgressValue(int32_t rValue) {
    if (loaded == nullptr) return;
    const int32_t value = std::clamp(rValue, 0, 100);
    loaded->SetBar(value);
    loaded->SetPercentText(std::to_string(value) + "%");
}

bool IsProgressVisible() { return loaded != nullptr; }

void UnloadProgressWindow() {
    if (loaded == nullptr) return;
    ProgressView* view = loaded;
    loaded = nullptr;
    view->Unload();
}
