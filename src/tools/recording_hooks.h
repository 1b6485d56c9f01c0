#pragma once

// What the recording windows install while they are open: the recording transfers' senders,
// recognisers and restart, the playback hooks, and the windows' own redraws.

#include <functional>

#include "link/comm_session.h"

// What the transfers show in the recording windows; one left empty is skipped.
struct RecordingWindowHooks {
    std::function<void()> showListByComm;          // the list window, after a list read was taken over
    std::function<void()> showRecordingByComm;     // the viewer, after a data read was taken over
    std::function<void(bool error)> playModeOver;  // the list window: entering or leaving playback mode ended
};

// Installs the hooks (keeping the other windows the link calls) while it lives; the previous ones
// are back afterwards, so the viewer can open over the list window.
class RecordingTransferInstallation {
  public:
    explicit RecordingTransferInstallation(RecordingWindowHooks window);
    RecordingTransferInstallation(const RecordingTransferInstallation&) = delete;
    RecordingTransferInstallation& operator=(const RecordingTransferInstallation&) = delete;
    ~RecordingTransferInstallation();

  private:
    TransferWindows previousWindows_;
    ToolTransferHooks previousTools_;
    RecordingWindowHooks previousWindow_;
};

// Tells the list window that entering or leaving playback mode ended; nothing when it is not open.
void NotifyPlayModeOver(bool error);
