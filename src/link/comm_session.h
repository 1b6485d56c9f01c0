#pragma once

// One transfer with the radio from start to end: the kinds, opening the port for a transfer, the
// step machine that picks the next request after each recognised reply, the model and band check
// on the identity reply, and the end of every transfer with its result for each kind.

#include <cstdint>
#include <functional>
#include <span>

// The kinds of transfer; the running one is in CurCommKind (0 when idle). A plain enumeration
// because the value is the stored 16-bit code other modules compare and pass on.
enum CommKind : int16_t {
    kCommIdle = 0,
    kCommReadCodeplug = 1,
    kCommWriteCodeplug = 2,
    kCommReadRadioInfo = 3,
    kCommReadRecordingList = 4,
    kCommReadRecording = 5,
    kCommPlayback = 6,
    kCommReadPicture = 7,
    kCommWritePicture = 8,
};

extern CommKind CurCommKind;

// Windows the end of a transfer opens or redraws. The GUI installs them; one left empty is skipped.
struct TransferWindows {
    // The communication log viewer, modal (offered after a codeplug read while logging is on).
    std::function<void()> showCommLog;
    // The embedded information page, modal, after RadioInfo has been parsed (kind 3).
    std::function<void()> showEmbeddedInformation;
    // Kind 4 read: the recording list taken over and its window redrawn.
    std::function<void()> recordingListRead;
    // Kind 5 read: the recording taken into the viewer and the viewer redrawn.
    std::function<void()> recordingRead;
    // Kind 7 read: the picture copied from the image and the picture window redrawn.
    std::function<void()> pictureRead;
    // Every end while the picture window is open: its progress bar hidden.
    std::function<void()> hidePictureProgress;
};
void SetTransferWindows(TransferWindows windows);
// The windows installed now, so a window can add its own and put the others back when it closes.
TransferWindows InstalledTransferWindows();

// The requests and recognisers of the recording and picture transfers, installed by their
// windows. A sender left empty has nothing to send: the transfer goes on to "END".
struct ToolTransferHooks {
    std::function<void()> sendRecListCountRequest;  // kind 4, first request after the identity
    std::function<void()> sendRecListEntryRequest;  // kind 4, each further request
    std::function<void()> sendRecDataRequest;       // kind 5
    std::function<void()> sendPicReadRequest;       // kind 7
    std::function<void()> sendPicWriteBlock;        // kind 8
    // Kind 6: the playback command, sent as soon as the port is open (playback has no handshake).
    std::function<void()> sendPlaybackCommand;
    // True when a recording or picture recogniser accepted and took the reply.
    std::function<bool(std::span<const uint8_t> reply)> recordingOrPictureReply;
    // The acknowledgement of a play or stop command ("Z"): the tool goes on or ends the exchange.
    std::function<void()> onPlayCmdReply;
    // Entering or leaving playback mode ended (error: it failed).
    std::function<void(bool error)> notifyPlayModeOver;
    // Retry after three failures, before the handshake is sent again: the tool rewinds to the
    // request that went unanswered.
    std::function<void()> restart;
};
void SetToolTransferHooks(ToolTransferHooks hooks);
ToolTransferHooks InstalledToolTransferHooks();

// Installs this module's step machine, model check, end, restart and password test as the
// reply dispatcher's hooks. Every starter does so.
void InstallCommSessionHooks();

// Opens the port CommPort for the transfer in CurCommKind and sets the line up. False (after text
// 2002 where the port failed) when no kind is set, the port cannot be opened or refuses the line.
bool OpenCommPort();

// Sends the request that follows the reply just recognised, by CommStep and CurCommKind.
void CommNextStep();

// The identity reply just parsed: the model must be ours, a write needs the codeplug's band, and a
// codeplug read needs a band this program knows.
bool CheckRadioModel();

// The exchange is complete (ok) or its image failed to build: CommStep 69 or 68, then "END".
void EndComm(bool ok);

// Ends the transfer: the progress window unloaded, the port closed, the result reported (and a
// successful codeplug read adopted). CurCommKind and CommStep are 0 afterwards.
void EndCommSession(bool ok);

// Retry after three failures: the block plan starts again (a tool kind's own restart hook runs)
// and the handshake is sent.
void RestartComm();

// Whether the last transfer that ended succeeded.
bool LastCommSucceeded();

// CurCommKind idle, the installed windows and tool hooks removed (for tests and a fresh start).
void ResetCommSession();
