#include "link/protocol.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include "core/band.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/comm_log.h"
#include "link/comm_port.h"
#include "link/comm_session.h"
#include "link/link_timing.h"
#include "link/memory_image.h"
#include "link/session_hooks.h"
#include "platform/codepage_any.h"

std::vector<uint8_t> TxBuf;
int16_t TxLen = 0;
int16_t ReplyLen = 0;
int16_t RxLength = 0;
std::array<uint8_t, kRxBufSize> RxBuf{};
int16_t RxCount = 0;
int16_t RetryCount = 0;
bool ReplyAwaited = false;
int16_t CommStep = 0;
int32_t BlockAddr = 0;

int16_t RadioBandCode = 0;
std::string RadioBandText;
std::string InfoText3;
std::string InfoText4;

namespace {

constexpr int32_t kPortErrorText = 2002;
constexpr int32_t kRetryQuestionText = 2003;
constexpr int32_t kNoReplyText = 99017;
constexpr int kMaxResends = 2;  // a command goes out at most three times

constexpr std::string_view kRecordingCmd = "recording";
constexpr std::size_t kPlayCmdLen = 8;
constexpr uint8_t kPlayCmdFirst = 'Z';

// The last command's reply was complete and recognised: the line is settled, and the next command
// purges only what the port holds. False after a time-out or an unusable reply, and before the
// first command.
bool lastReplyTaken = false;

bool LastCmdIs(std::string_view text) {
    return TxLen == static_cast<int16_t>(text.size()) && TxBuf.size() == text.size() &&
           std::equal(text.begin(), text.end(), TxBuf.begin(),
                      [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}


// The last command was the 8-byte play command ("Z" ... 06).
bool IsLastCmdPlay() {
    return TxLen == static_cast<int16_t>(kPlayCmdLen) && TxBuf.size() == kPlayCmdLen &&
           TxBuf.front() == kPlayCmdFirst && TxBuf.back() == kAck;
}

// The hooks are called through copies, so a hook that installs new hooks does not destroy itself.
void NextStep() {
    const auto hook = LinkHooks().commNextStep;
    if (hook) hook();
}

void EndSession(bool ok) {
    const auto hook = LinkHooks().endCommSession;
    if (hook) hook(ok);
}

bool RadioModelAccepted() {
    const auto hook = LinkHooks().checkRadioModel;
    return hook && hook();
}

void NotifyPlayModeOver(bool error) {
    const auto hook = LinkHooks().notifyPlayModeOver;
    if (hook) hook(error);
}

std::string HardwareVersionText(uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "V";
    if (byte == 0x00 || byte == 0xFF) return text;
    if (byte >= 0x10) text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
    return text + "0";
}

void PutFrameAddress(std::span<uint8_t> frame, uint32_t address) {
    frame[1] = static_cast<uint8_t>(address >> 24);
    frame[2] = static_cast<uint8_t>(address >> 16);
    frame[3] = static_cast<uint8_t>(address >> 8);
    frame[4] = static_cast<uint8_t>(address);
}

bool ParseInfoReply(std::span<const uint8_t> reply, uint8_t requestByte, std::string& text) {
    if (reply.size() != kInfoReplyLen || reply[0] != requestByte || reply[kInfoReplyLen - 1] != kAck) return false;
    text = GetStrRaw(reply.subspan(1, 16));
    return true;
}

std::chrono::microseconds ReadTimeOut(bool longTimeOut) {
    if (longTimeOut) return LinkWaitTime(LinkWait::HandshakeRead);
    if (!TxBuf.empty() && TxBuf.front() == kReadCmd) return LinkWaitTime(LinkWait::BlockReadReply);
    if (!TxBuf.empty() && TxBuf.front() == kWriteCmd) return LinkWaitTime(LinkWait::BlockWriteReply);
    return LinkWaitTime(LinkWait::OtherRead);
}

// The port failed us or something in the transfer broke: nothing of it can go on.
void FailAfterPortError() noexcept {
    try {
        CloseComm();
        Ui().ShowMessage(GetLanguageText(kPortErrorText));
        EndSession(false);
    } catch (...) {
        // Winding up failed as well; the port is closed, which ends the receive loop.
    }
}

// No usable reply: resend, and after the third attempt what the step allows.
void OnNoReply() {
    lastReplyTaken = false;
    if (RetryCount < kMaxResends) {
        ResendLastCmd();
        return;
    }
    switch (CommStep) {
        case kStepHandshake:
        case kStepInfo4:
        case kStepBlocks:
        case kStepBlockWrites:
            if (Ui().ShowMessage(GetLanguageText(kRetryQuestionText), MsgButtons::RetryCancel) == MsgAnswer::Retry) {
                const auto restart = LinkHooks().restartComm;
                if (restart) restart();
            } else {
                EndSession(false);
            }
            break;
        case kStepEndDone:
            // Everything was transferred; only the acknowledgement of "END" is missing.
            EndSession(true);
            break;
        default:
            CloseComm();
            if (IsPlayModeReply()) NotifyPlayModeOver(true);
            Ui().ShowMessage(GetLanguageText(kNoReplyText));
            EndSession(false);
            break;
    }
}

void DispatchReply() {
    // A copy, so that a hook that sends the next command cannot disturb the reply it is handed.
    std::array<uint8_t, kRxBufSize> bytes = RxBuf;
    const auto count = static_cast<std::size_t>(std::clamp<int>(RxCount, 0, kRxBufSize));
    const std::span<const uint8_t> reply(bytes.data(), count);
    // Every branch but the last takes the reply; the last sets it back.
    lastReplyTaken = true;

    if (IsProgramReply(reply)) {
        if (IsPlayModeReply()) {
            // The exchange is over once the radio entered or left playback mode; the window hears of
            // it with the link idle again.
            EndSession(true);
            NotifyPlayModeOver(false);
        } else {
            NextStep();
        }
        return;
    }
    RxCount = 0;
    if (IsAckReply(reply)) {
        const auto onPlay = LinkHooks().onPlayCmdReply;
        if (IsLastCmdPlay()) {
            if (onPlay) onPlay();
        } else {
            NextStep();
        }
        return;
    }
    if (ParseIdentityReply(reply)) {
        if (RadioModelAccepted()) {
            NextStep();
        } else {
            EndSession(false);
        }
        return;
    }
    if (ParseInfo3Reply(reply) || ParseInfo4Reply(reply)) {
        NextStep();
        return;
    }
    const auto toolReply = LinkHooks().recordingOrPictureReply;
    if (toolReply && toolReply(reply)) {
        NextStep();
        return;
    }
    if (IsReadBlockReply(reply)) {
        StoreBlock(reply);
        const auto afterBlock = LinkHooks().afterCodeplugBlock;
        if (afterBlock) afterBlock(reply);
        return;
    }
    OnNoReply();
}

}  // namespace

uint32_t FrameAddress(std::span<const uint8_t> frame) {
    return (uint32_t{frame[1]} << 24) | (uint32_t{frame[2]} << 16) | (uint32_t{frame[3]} << 8) | uint32_t{frame[4]};
}

void ResetLinkState() {
    TxBuf.clear();
    TxLen = 0;
    ReplyLen = 0;
    RxLength = 0;
    RxBuf.fill(0);
    RxCount = 0;
    RetryCount = 0;
    ReplyAwaited = false;
    lastReplyTaken = false;
    CommLoopFlag = false;
    CommStep = 0;
    BlockAddr = 0;
    RadioBandCode = 0;
    RadioBandText.clear();
    InfoText3.clear();
    InfoText4.clear();
}

std::array<uint8_t, 6> BuildReadFrame(uint32_t address) {
    std::array<uint8_t, 6> frame{kReadCmd, 0, 0, 0, 0, kBlockLength};
    PutFrameAddress(frame, address);
    return frame;
}

std::array<uint8_t, kBlockFrameLen> BuildWriteFrame(uint32_t address, std::span<const uint8_t, 16> data) {
    std::array<uint8_t, kBlockFrameLen> frame{};
    frame[0] = kWriteCmd;
    PutFrameAddress(frame, address);
    frame[5] = kBlockLength;
    std::copy(data.begin(), data.end(), frame.begin() + kBlockDataOffset);
    frame[kBlockFrameLen - 2] = GetCheckSum(frame, 1, 0);
    frame[kBlockFrameLen - 1] = kAck;
    return frame;
}

void SendCommData(std::span<const uint8_t> command, int replyLength, bool resend, bool longTimeOut) {
    try {
        if (!resend) {
            // Through a copy: the command may be TxBuf itself.
            std::vector<uint8_t> next(command.begin(), command.end());
            TxBuf = std::move(next);
            TxLen = static_cast<int16_t>(std::min<std::size_t>(TxBuf.size(), INT16_MAX));
            // The collector holds at most kRxBufSize bytes; a longer reply could never be taken.
            ReplyLen = static_cast<int16_t>(std::clamp<int>(replyLength, 1, kRxBufSize));
            RetryCount = 0;
        }
        RxCount = 0;
        RxLength = ReplyLen;
        // Nothing pending at the send may be taken for the reply: surplus and late bytes of an
        // earlier exchange are dropped in both directions. After a recognised reply the line is
        // almost always empty, so it is purged only where it holds something (a look costs a
        // fraction of a purge, which runs for every one of a transfer's 15,000 exchanges). Our
        // output is then empty too: the radio answers only a whole frame, so it had all of the last
        // one; output stays queued only after a write that did not finish, and the look sees it. A
        // resend, or any command after a time-out or an unusable reply, purges both directions
        // whatever they seem to hold: bytes of the failed attempt may still be on their way.
        if (resend || !lastReplyTaken) {
            ClearCommBuffers(true, true);
        } else {
            ClearPendingCommBuffers(true, true);
        }
        lastReplyTaken = false;
        if (CommLogOn) AddLogData(TxBuf, 0);
        SetCommTimeOut(ReadTimeOut(longTimeOut), LinkWaitTime(LinkWait::Write));
        // A write the line refuses is not an error here: the reply then stays away and the
        // time-out rule decides.
        WriteComm(TxBuf);
        ReplyAwaited = true;
        ReceiveLoop();
    } catch (...) {
        FailAfterPortError();
    }
}

void SendProgramCmd() {
    CommStep = kStepHandshake;
    if (CommLogOn) AddLogText("发送联机指令");
    SendCommData(kProgramCmd, kProgramReplyLen, false, true);
}

void SendIdentityRequest() {
    const uint8_t command[] = {kIdentityCmd};
    SendCommData(command, kIdentityReplyLen);
}

void SendInfo3Request() {
    const uint8_t command[] = {kInfo3Cmd};
    SendCommData(command, kInfoReplyLen);
}

void SendInfo4Request() {
    const uint8_t command[] = {kInfo4Cmd};
    SendCommData(command, kInfoReplyLen);
}

void SendEndCmd() {
    std::this_thread::sleep_for(LinkWaitTime(LinkWait::PauseBeforeEnd));
    SendCommData(kEndCmd, kAckReplyLen);
}

void ResendLastCmd() {
    ++RetryCount;
    SendCommData(TxBuf, ReplyLen, true, IsLastCmdProgram());
}

bool IsPlayModeReply() {
    if (LastCmdIs(kRecordingCmd)) return true;
    const std::string_view end(reinterpret_cast<const char*>(kEndCmd.data()), kEndCmd.size());
    return CurCommKind == kCommPlayback && LastCmdIs(end);
}

bool IsLastCmdProgram() {
    return LastCmdIs(std::string_view(reinterpret_cast<const char*>(kProgramCmd.data()), kProgramCmd.size()));
}

uint8_t GetCheckSum(std::span<const uint8_t> bytes, int first, int last) {
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    if (last == 0) last = size - 3;
    unsigned sum = 0;
    for (int i = std::max(first, 0); i <= last && i < size; ++i) sum += bytes[static_cast<std::size_t>(i)];
    return static_cast<uint8_t>(sum);
}

bool IsCheckSumOK(std::span<const uint8_t> bytes, int first, int last, int checksumIndex) {
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    if (checksumIndex == 0) checksumIndex = size - 2;
    if (checksumIndex < 0 || checksumIndex >= size) return false;
    return GetCheckSum(bytes, first, last) == bytes[static_cast<std::size_t>(checksumIndex)];
}

bool IsProgramReply(std::span<const uint8_t> reply) {
    return reply.size() == kProgramReplyLen && reply[0] == 'N' && reply[1] == 'K' && reply[2] == kAck;
}

bool IsAckReply(std::span<const uint8_t> reply) { return reply.size() == kAckReplyLen && reply[0] == kAck; }

bool ParseIdentityReply(std::span<const uint8_t> reply) {
    if (reply.size() != kIdentityReplyLen || reply[0] != kIdentityReplyFirst || reply[15] != kAck) return false;
    ModelName = GetStrRaw(reply.subspan(1, 7));
    RadioBandCode = reply[8];
    RadioBandText = GetBandText(reply[8]);
    RadioInfo.RadioFre = reply[8];

    std::string version;
    for (const uint8_t byte : reply.subspan(9, 4)) {
        if (byte != 0x00 && byte != 0xFF) version.push_back(static_cast<char>(byte));
    }
    std::string shown = version.substr(0, 1) + "." + version.substr(std::min<std::size_t>(1, version.size()), 2);
    RadioVersion = CodePageToUtf8(shown, SystemAnsiCodePage());
    RadioHwVersion = HardwareVersionText(reply[14]);
    return true;
}

bool ParseInfo3Reply(std::span<const uint8_t> reply) { return ParseInfoReply(reply, kInfo3Cmd, InfoText3); }

bool ParseInfo4Reply(std::span<const uint8_t> reply) { return ParseInfoReply(reply, kInfo4Cmd, InfoText4); }

bool IsReadBlockReply(std::span<const uint8_t> reply) {
    return reply.size() == kBlockFrameLen && reply[0] == kBlockReplyFirst &&
           int64_t{FrameAddress(reply)} == int64_t{BlockAddr} && reply[5] == kBlockLength &&
           IsCheckSumOK(reply, 1, 0, 0) && reply[kBlockFrameLen - 1] == kAck;
}

void StoreBlock(std::span<const uint8_t> reply) {
    if (reply.size() <= kBlockDataOffset) return;
    const int64_t address = FrameAddress(reply);
    // The count byte is the radio's word: never more than the data bytes the frame carries.
    const std::size_t carried = std::min<std::size_t>(reply.size() - kBlockDataOffset, kBlockLength);
    const std::size_t count = std::min<std::size_t>(reply[5], carried);
    for (std::size_t i = 0; i < count; ++i) {
        const int64_t at = address + static_cast<int64_t>(i);
        if (IsInImage(at, 1)) CommData()[static_cast<std::size_t>(at)] = reply[kBlockDataOffset + i];
    }
}

void ReceiveLoop() {
    if (!CommLoopFlag) return;
    CommLoopFlag = false;
    while (IsCommOpen()) {
        Ui().ProcessEvents();
        if (ReplyAwaited) OnCommReceive();
    }
}

void OnCommReceive() {
    ReplyAwaited = false;
    Ui().ProcessEvents();
    const auto bytes = ReadComm(static_cast<std::size_t>(std::max<int>(RxLength, 0)));
    OnReplyBytes(bytes);
}

void OnReplyBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        OnNoReply();
        return;
    }
    // A port read never returns more than the awaited length; more cannot be a reply either way.
    const std::size_t count = std::min(bytes.size(), kRxBufSize);
    if (RxCount < 0 || static_cast<std::size_t>(RxCount) + count >= kRxBufSize) RxCount = 0;
    std::copy_n(bytes.begin(), count, RxBuf.begin() + RxCount);
    RxCount = static_cast<int16_t>(RxCount + static_cast<int16_t>(count));
    if (CommLogOn) AddLogData(std::span<const uint8_t>(RxBuf.data(), static_cast<std::size_t>(RxCount)), 1);
    if (RxCount < RxLength) {
        ReplyAwaited = true;
        return;
    }
    DispatchReply();
}
