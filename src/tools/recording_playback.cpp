#include "tools/recording_playback.h"

#include <string_view>
#include <utility>

#include "core/program_records.h"
#include "link/comm_session.h"
#include "link/protocol.h"
#include "link/transfer.h"

int32_t PlayIndex = -1;
int32_t PlayDuration = 0;
int32_t PendingPlayNumber = -1;
std::chrono::steady_clock::time_point PlayStart{};
std::chrono::steady_clock::time_point PlayEnd{};

namespace {

constexpr std::string_view kModeInCmd = "recording";
constexpr uint8_t kPlayCmdFirst = 'Z';
constexpr int kPlayModeReplyLen = 3;  // "NK", 06

std::function<std::chrono::steady_clock::time_point()> playbackClock;
PlaybackCommand nextCommand = PlaybackCommand::ModeIn;
int32_t nextNumber = 0;

std::chrono::steady_clock::time_point Now() {
    return playbackClock ? playbackClock() : std::chrono::steady_clock::now();
}

void SendText(std::string_view text) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    SendCommData(bytes, kPlayModeReplyLen);
}

}  // namespace

void SetPlaybackClock(std::function<std::chrono::steady_clock::time_point()> source) {
    playbackClock = std::move(source);
}

void SendPlayModeIn() { SendText(kModeInCmd); }

void SendPlayModeOut() { SendText(std::string_view(reinterpret_cast<const char*>(kEndCmd.data()), kEndCmd.size())); }

std::array<uint8_t, 8> BuildPlayCmd(int32_t index, uint8_t flag) {
    const auto v = static_cast<uint32_t>(index);
    std::array<uint8_t, 8> frame{kPlayCmdFirst,
                                 static_cast<uint8_t>(v >> 24),
                                 static_cast<uint8_t>(v >> 16),
                                 static_cast<uint8_t>(v >> 8),
                                 static_cast<uint8_t>(v),
                                 flag,
                                 0,
                                 kAck};
    frame[6] = GetCheckSum(frame, 0, 5);
    return frame;
}

void SendPlayCmd(uint8_t flag) { SendCommData(BuildPlayCmd(PlayIndex, flag), kAckReplyLen); }

bool PlayRecording(int32_t number) {
    if (!RadioRecordingList.Contains(static_cast<long long>(number) - 1)) return false;
    if (PlayIndex >= 0 && PlayEnd > Now()) {
        // The last recording may still be playing: stopped first, the play follows its acknowledgement.
        PendingPlayNumber = number;
        SendPlayCmd(0);
        return true;
    }
    PlayIndex = number - 1;
    PlayDuration = std::as_const(RadioRecordingList)[static_cast<std::size_t>(PlayIndex)].Duration;
    SendPlayCmd(1);
    return true;
}

void OnPlayCmdReply() {
    if (TxBuf.size() < 6) return;
    if (TxBuf[5] == 0) {
        PlayIndex = -1;
        // Nothing to play after the stop: the exchange cannot go on.
        if (!PlayRecording(PendingPlayNumber)) EndCommSession(false);
        return;
    }
    EndCommSession(true);
    PlayStart = Now();
    PlayEnd = PlayStart + std::chrono::seconds(PlayDuration);
}

bool RunPlaybackExchange(PlaybackCommand command, int32_t number) {
    nextCommand = command;
    nextNumber = number;
    return StartToolTransfer(kCommPlayback);
}

void SendPlaybackCommand() {
    switch (nextCommand) {
        case PlaybackCommand::ModeIn:
            SendPlayModeIn();
            break;
        case PlaybackCommand::ModeOut:
            SendPlayModeOut();
            break;
        case PlaybackCommand::Play:
            PlayRecording(nextNumber);
            break;
    }
}

void ResetPlayIndexes() {
    PlayIndex = -1;
    PendingPlayNumber = -1;
}

void ResetPlayback() {
    ResetPlayIndexes();
    PlayDuration = 0;
    PlayStart = {};
    PlayEnd = {};
    playbackClock = {};
    nextCommand = PlaybackCommand::ModeIn;
    nextNumber = 0;
}
