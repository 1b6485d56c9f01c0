#include "link/comm_session.h"

#include "link/image_fault.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/comm_log.h"
#include "link/comm_port.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/protocol.h"
#include "link/radio_information.h"
#include "link/session_hooks.h"
#include "link/transfer_progress.h"

CommKind CurCommKind = kCommIdle;

namespace {

constexpr std::string_view kModelKey = "VR70M";

constexpr int32_t kPortErrorText = 2002;
constexpr int32_t kReadDoneText = 2004;
constexpr int32_t kWriteDoneText = 2005;
constexpr int32_t kReadFailedText = 2006;
constexpr int32_t kWriteFailedText = 2007;
constexpr int32_t kRadioInfoFailedText = 2008;
constexpr int32_t kImageFailedText = 99005;
constexpr int32_t kWrongModelText = 99107;
constexpr int32_t kWrongBandText = 99111;

constexpr std::string_view kShowLogQuestion = "显示通信数据";

TransferWindows windows;
ToolTransferHooks tools;
bool lastOk = false;

// Hooks are called through copies: one may install new hooks while it runs.
void Call(const std::function<void()>& hook) {
    const auto copy = hook;
    if (copy) copy();
}

void Show(int32_t key) { Ui().ShowMessage(GetLanguageText(key)); }

// Nothing was written; where a stored value was refused, the message says which one.
void ShowImageFailed() {
    std::string text = GetLanguageText(kImageFailedText);
    if (const auto& fault = LastImageFault()) text += "\n" + ImageFaultText(*fault);
    Ui().ShowMessage(text);
}

bool IsCodeplugKind(CommKind kind) {
    return kind == kCommReadCodeplug || kind == kCommWriteCodeplug || kind == kCommReadRadioInfo;
}

// The band texts of both codes are one band; an unknown code matches nothing.
bool IsSameBand(int codeA, int codeB) {
    const std::string text = GetBandText(codeA);
    return !text.empty() && text == GetBandText(codeB);
}

// A tool's request, or "END" when the tool has none to send.
void SendToolRequest(const std::function<void()>& sender) {
    const auto copy = sender;
    if (copy) {
        copy();
    } else {
        EndComm(true);
    }
}

// The next block, recording-data or picture request of the running kind (step 3).
void SendNextTransferRequest() {
    switch (CurCommKind) {
        case kCommReadCodeplug:
        case kCommWriteCodeplug:
        case kCommReadRadioInfo:
            SendReadRequest();
            break;
        case kCommReadRecording:
            SendToolRequest(tools.sendRecDataRequest);
            break;
        case kCommReadPicture:
            SendToolRequest(tools.sendPicReadRequest);
            break;
        case kCommWritePicture:
            SendToolRequest(tools.sendPicWriteBlock);
            break;
        default:
            break;
    }
}

// The first request after the information replies (step 2), by kind.
void StartTransferStep() {
    CommStep = kStepBlocks;
    if (CurCommKind == kCommReadRecordingList) {
        CommStep = kStepRecordingList;
        SendToolRequest(tools.sendRecListCountRequest);
        return;
    }
    SendNextTransferRequest();
}

// The band globals a read adopts, to put back when the read cannot be adopted after all.
struct BandState {
    int16_t code = BandCode;
    std::string text = BandText;
    std::array<double, 2> rxLow = RxLowLimit, rxHigh = RxHighLimit, txLow = TxLowLimit, txHigh = TxHighLimit;
    std::array<std::string, 2> rxRange = RxRangeText, txRange = TxRangeText;

    void Restore() const {
        BandCode = code;
        BandText = text;
        RxLowLimit = rxLow;
        RxHighLimit = rxHigh;
        TxLowLimit = txLow;
        TxHighLimit = txHigh;
        RxRangeText = rxRange;
        TxRangeText = txRange;
    }
};

// Kept for the run: copying into buffers that already exist costs a fraction of a millisecond,
// fresh ones tens of milliseconds of page faults, a large share of a read's time on the line.
Codeplug& ReadStaging() {
    static const auto staging = std::make_unique<Codeplug>();
    return *staging;
}

// The lists are filled into a copy of the current codeplug, which replaces it only when the whole
// read converted: a failure leaves the user's data and band as they were.
bool AdoptCodeplugRead() {
    if (CommLogOn && Ui().ShowMessage(kShowLogQuestion, MsgButtons::YesNo) == MsgAnswer::Yes) {
        Call(windows.showCommLog);
    }
    const BandState before;
    Codeplug& staging = ReadStaging();
    bool converted = false;
    try {
        staging = CurrentCodeplug;
        // The readers check frequencies against the limits of the radio's band.
        converted = ApplyRadioBand() && GetAllFromCommData(staging);
    } catch (...) {
        before.Restore();
        throw;
    }
    if (!converted) {
        before.Restore();
        return false;
    }
    std::swap(CurrentCodeplug, staging);
    IsNewFile = true;
    CurFileName = kUntitledFileName;
    SaveDataToFileBuf();
    Ui().Notify(UiEvent::CodeplugReplaced);
    Show(kReadDoneText);
    return true;
}

// What a successful transfer of the kind does; false when its result cannot be taken after all.
bool ReportSuccess(CommKind kind) {
    switch (kind) {
        case kCommReadCodeplug:
            return AdoptCodeplugRead();
        case kCommWriteCodeplug:
        case kCommWritePicture:
            Show(kWriteDoneText);
            return true;
        case kCommReadRadioInfo:
            GetEMGFromCommData();
            Call(windows.showEmbeddedInformation);
            return true;
        case kCommReadRecordingList:
            Call(windows.recordingListRead);
            Show(kReadDoneText);
            return true;
        case kCommReadRecording:
            Call(windows.recordingRead);
            Show(kReadDoneText);
            return true;
        case kCommReadPicture:
            Call(windows.pictureRead);
            Show(kReadDoneText);
            return true;
        default:
            return true;
    }
}

void ReportFailure(CommKind kind) {
    switch (kind) {
        case kCommReadCodeplug:
        case kCommReadRecordingList:
        case kCommReadRecording:
        case kCommReadPicture:
            Show(kReadFailedText);
            break;
        case kCommWriteCodeplug:
        case kCommWritePicture:
            Show(kWriteFailedText);
            break;
        case kCommReadRadioInfo:
            Show(kRadioInfoFailedText);
            break;
        default:
            // Playback: every way it fails has already shown its own message.
            break;
    }
}

// Opens CommPort by its path and sets the line up. On failure the port is closed and text 2002 is
// shown with the reason the device gave, when it gave one.
bool OpenAndSetUpPort() {
    try {
        if (CommLogOn) AddLogText("打开串口");
        OpenComm(CommPort);
        if (CommLogOn) AddLogText("打开串口完毕");
        if (CommPortHandle != 0) {
            if (CommLogOn) AddLogText("设置串口");
            if (SetCommParam(kCommBaudRate, kCommByteSize, kCommStopBitField, kCommParity, kCommEofChar)) {
                if (CommLogOn) AddLogText("设置串口完毕");
                return true;
            }
            if (CommLogOn) AddLogText("关闭串口");
            CloseComm();
        }
    } catch (...) {
        CloseComm();
    }
    const std::string reason = CommOpenFailureText();
    Ui().ShowMessage(reason.empty() ? GetLanguageText(kPortErrorText)
                                    : GetLanguageText(kPortErrorText) + "\n\n" + reason);
    return false;
}

// The transfer is idle again however its end went.
struct IdleOnExit {
    IdleOnExit() = default;
    IdleOnExit(const IdleOnExit&) = delete;
    IdleOnExit& operator=(const IdleOnExit&) = delete;
    ~IdleOnExit() {
        CommStep = 0;
        CurCommKind = kCommIdle;
    }
};

}  // namespace

void SetTransferWindows(TransferWindows installed) { windows = std::move(installed); }

TransferWindows InstalledTransferWindows() { return windows; }

void SetToolTransferHooks(ToolTransferHooks installed) { tools = std::move(installed); }

ToolTransferHooks InstalledToolTransferHooks() { return tools; }

void InstallCommSessionHooks() {
    LinkSessionHooks hooks;
    hooks.commNextStep = CommNextStep;
    hooks.checkRadioModel = CheckRadioModel;
    hooks.endCommSession = EndCommSession;
    hooks.restartComm = RestartComm;
    hooks.afterCodeplugBlock = OnCodeplugBlockReply;
    hooks.recordingOrPictureReply = [](std::span<const uint8_t> reply) {
        const auto recogniser = tools.recordingOrPictureReply;
        return recogniser && recogniser(reply);
    };
    hooks.onPlayCmdReply = [] { Call(tools.onPlayCmdReply); };
    hooks.notifyPlayModeOver = [](bool error) {
        const auto notify = tools.notifyPlayModeOver;
        if (notify) notify(error);
    };
    SetLinkSessionHooks(std::move(hooks));
}

bool OpenCommPort() {
    if (CurCommKind < kCommReadCodeplug || CurCommKind > kCommWritePicture) return false;
    CommStep = 0;
    if (CommLogOn) ClearLog();
    if (!OpenAndSetUpPort()) return false;
    CommLoopFlag = true;
    return true;
}

void CommNextStep() {
    switch (CommStep) {
        case kStepHandshake:
            CommStep = kStepIdentity;
            if (CurCommKind == kCommReadCodeplug || CurCommKind == kCommWriteCodeplug) SetProgressValue(0);
            // Playback goes on from the recording window.
            if (CurCommKind != kCommPlayback) SendIdentityRequest();
            break;
        case kStepIdentity:
            if (IsCodeplugKind(CurCommKind)) {
                CommStep = kStepInfo3;
                SendInfo3Request();
            } else {
                StartTransferStep();
            }
            break;
        case kStepInfo3:
            if (IsCodeplugKind(CurCommKind)) {
                CommStep = kStepInfo4;
                SendInfo4Request();
            } else {
                StartTransferStep();
            }
            break;
        case kStepInfo4:
            StartTransferStep();
            break;
        case kStepBlocks:
            SendNextTransferRequest();
            break;
        case kStepRecordingList:
            SendToolRequest(tools.sendRecListEntryRequest);
            break;
        case kStepBlockWrites:
            SendWriteBlock();
            break;
        case kStepEndDone:
            EndCommSession(true);
            break;
        case kStepEndFailed:
            EndCommSession(false);
            ShowImageFailed();
            break;
        default:
            break;
    }
}

bool CheckRadioModel() {
    bool passed = true;
    if (ModelName != kModelKey) {
        Show(kWrongModelText);
        passed = false;
    }
    if (CurCommKind == kCommWriteCodeplug && !IsSameBand(RadioBandCode, BandCode)) {
        Show(kWrongBandText);
        return false;
    }
    // A read adopts the radio's band: one this program does not know could not be adopted.
    if (CurCommKind == kCommReadCodeplug && !IsKnownBandCode(RadioBandCode)) {
        Ui().ShowMessage(kBandErrorText);
        return false;
    }
    return passed;
}

void EndComm(bool ok) {
    CommStep = ok ? kStepEndDone : kStepEndFailed;
    SendEndCmd();
}

void EndCommSession(bool ok) {
    const CommKind kind = CurCommKind;
    const IdleOnExit idle;
    lastOk = false;
    UnloadProgressWindow();
    Call(windows.hidePictureProgress);
    CloseComm();
    // Ended already (a port error after the end): nothing more to report.
    if (kind == kCommIdle) return;
    bool succeeded = false;
    if (ok) {
        try {
            succeeded = ReportSuccess(kind);
        } catch (...) {
            succeeded = false;
        }
    }
    if (!succeeded) ReportFailure(kind);
    lastOk = succeeded;
}

void RestartComm() {
    // A port that went away (cable pulled, adapter reset) leaves a dead handle on which every try
    // fails: the port is opened again by its path before the transfer starts over.
    CloseComm();
    if (!OpenAndSetUpPort()) {
        EndCommSession(false);
        return;
    }
    InitPassMap(CurCommKind);
    if (CurCommKind >= kCommReadRecordingList && CurCommKind <= kCommWritePicture) Call(tools.restart);
    SendProgramCmd();
}

bool LastCommSucceeded() { return lastOk; }

void ResetCommSession() {
    CurCommKind = kCommIdle;
    lastOk = false;
    windows = {};
    tools = {};
}
