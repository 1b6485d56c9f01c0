#include "link/transfer.h"

#include "core/program_state.h"
#include "link/comm_log.h"
#include "link/comm_port.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/protocol.h"
#include "link/time_check.h"
#include "link/transfer_progress.h"

namespace {

void Log(const char* text) {
    if (CommLogOn) AddLogText(text);
}

// Sets the kind and opens the port; false, idle again, when the port cannot be had.
bool Begin(CommKind kind) {
    InstallCommSessionHooks();
    CurCommKind = kind;
    if (OpenCommPort()) return true;
    CurCommKind = kCommIdle;
    CommStep = 0;
    return false;
}

// After the exchange has returned: a transfer still running here lost its port or its window
// without an end, and fails.
bool Finish() {
    if (CurCommKind != kCommIdle) EndCommSession(false);
    return LastCommSucceeded();
}

bool RunCodeplugTransfer(CommKind kind, ProgressView& progress) {
    try {
        if (kind == kCommReadCodeplug) Log("初始化读取数据");
        ClearCommData();
        if (kind == kCommReadCodeplug) Log("初始化读取数据完毕");
        if (kind == kCommReadCodeplug) Log("初始化读取优化");
        InitPassMap(kind);
        if (kind == kCommReadCodeplug) Log("初始化读取优化完毕");
        ShowProgressWindow(progress, kind);
    } catch (...) {
        // No image to work in, or the window failed: the transfer cannot run.
        if (CurCommKind != kCommIdle) EndCommSession(false);
    }
    return Finish();
}

// The first command sent from the starter itself (the handshake, or playback's own command); the
// whole exchange runs inside it.
bool RunWithoutWindow(CommKind kind) {
    try {
        if (kind == kCommReadRadioInfo) InitPassMap(kind);
        if (kind == kCommPlayback) {
            const auto send = InstalledToolTransferHooks().sendPlaybackCommand;
            if (send) send();
        } else {
            SendProgramCmd();
        }
    } catch (...) {
        if (CurCommKind != kCommIdle) EndCommSession(false);
    }
    return Finish();
}

}  // namespace

bool IsCommBusy() { return CurCommKind != kCommIdle; }

bool StartProgramRead(ProgressView& progress) {
    if (IsCommBusy()) return false;
    CommObjects = {0, 1};
    if (!Begin(kCommReadCodeplug)) return false;
    return RunCodeplugTransfer(kCommReadCodeplug, progress);
}

bool StartProgramWrite(ProgressView& progress, TimeCheckView& timeCheck) {
    if (IsCommBusy()) return false;
    CommObjects = {0, 1};
    ShowTimeCheck(timeCheck);
    if (!Begin(kCommWriteCodeplug)) return false;
    return RunCodeplugTransfer(kCommWriteCodeplug, progress);
}

bool StartRadioInfoRead() {
    if (IsCommBusy()) return false;
    if (!Begin(kCommReadRadioInfo)) return false;
    return RunWithoutWindow(kCommReadRadioInfo);
}

bool StartToolTransfer(CommKind kind) {
    if (kind < kCommReadRecordingList || kind > kCommWritePicture || IsCommBusy()) return false;
    if (!Begin(kind)) return false;
    return RunWithoutWindow(kind);
}
