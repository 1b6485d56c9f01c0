#include "tools/recording_hooks.h"

#include <utility>

#include "tools/recording_playback.h"
#include "tools/recording_transfer.h"

namespace {

RecordingWindowHooks window;

void Call(const std::function<void()>& hook) {
    const auto copy = hook;
    if (copy) copy();
}

}  // namespace

RecordingTransferInstallation::RecordingTransferInstallation(RecordingWindowHooks hooks)
    : previousWindows_(InstalledTransferWindows()),
      previousTools_(InstalledToolTransferHooks()),
      previousWindow_(std::exchange(window, std::move(hooks))) {
    TransferWindows windows = previousWindows_;
    windows.recordingListRead = [] {
        CopyRecordingList();
        Call(window.showListByComm);
    };
    windows.recordingRead = [] {
        LoadRecordingData();
        Call(window.showRecordingByComm);
    };
    SetTransferWindows(std::move(windows));

    ToolTransferHooks tools;
    tools.sendRecListCountRequest = SendRecListCountRequest;
    tools.sendRecListEntryRequest = SendRecListEntryRequest;
    tools.sendRecDataRequest = SendRecDataRequest;
    tools.sendPlaybackCommand = SendPlaybackCommand;
    tools.recordingOrPictureReply = CheckRecordingReply;
    tools.onPlayCmdReply = OnPlayCmdReply;
    tools.notifyPlayModeOver = NotifyPlayModeOver;
    tools.restart = RestartRecordingTransfer;
    SetToolTransferHooks(std::move(tools));
}

RecordingTransferInstallation::~RecordingTransferInstallation() {
    SetToolTransferHooks(std::move(previousTools_));
    SetTransferWindows(std::move(previousWindows_));
    window = std::move(previousWindow_);
}

void NotifyPlayModeOver(bool error) {
    const auto over = window.playModeOver;
    if (over) over(error);
}
