// Feeds arbitrary bytes, in arbitrary pieces, to the reply collector and dispatcher with no port
// open and hooks that do nothing but the recording recognisers, in a list or data read whose indexes
// the input sets: whatever the radio sends, nothing reads or writes out of bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/program_state.h"
#include "core/ui_host.h"
#include "fuzz_config_folder.h"
#include "link/comm_log.h"
#include "link/comm_session.h"
#include "link/protocol.h"
#include "link/session_hooks.h"
#include "platform/paths.h"
#include "tools/recording_transfer.h"

namespace {

// Answers every question from the input and shows nothing.
class FuzzUiHost final : public SilentUiHost {
  public:
    bool retry = false;
    MsgAnswer ShowMessage(std::string_view, MsgButtons buttons, MsgIcon, std::string_view) override {
        return buttons == MsgButtons::RetryCancel && retry ? MsgAnswer::Retry : CautiousAnswer(buttons);
    }
};

FuzzUiHost ui;
bool modelAccepted = false;

// The commands whose replies the input plays: a handshake, the requests, block frames, "END" and
// the tools' commands that the dispatcher tells apart.
const std::vector<std::vector<uint8_t>> kCommands = {
    {'P', 'R', 'O', 'G', 'R', 'A', 'M'},
    {0x02},
    {0x03},
    {0x04},
    {0x52, 0x02, 0xFA, 0x00, 0x20, 0x10},
    {'E', 'N', 'D'},
    {'r', 'e', 'c', 'o', 'r', 'd', 'i', 'n', 'g'},
    {0x5A, 0x00, 0x00, 0x00, 0x00, 0x01, 0x5B, 0x06},
    {0x58, 0x00, 0x00, 0x00, 0x00, 0x06},
    {0x56, 0x00, 0x00, 0x00, 0x01, 0x06},
    {0x4D, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0x10},
};
const int kReplyLengths[] = {1, 3, 6, 16, 18, 24, 28, 34};
const CommKind kKinds[] = {kCommIdle, kCommReadRecordingList, kCommReadRecording, kCommPlayback};
const int16_t kSteps[] = {0, 1, 2, 3, 4, 11, 12, 21, 68, 69};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseTemporaryConfigFolder("link-reply-fuzz");
    SetUiHost(&ui);
    LinkSessionHooks hooks;
    hooks.commNextStep = [] {};
    hooks.checkRadioModel = [] { return modelAccepted; };
    hooks.endCommSession = [](bool) {};
    hooks.restartComm = [] {};
    hooks.afterCodeplugBlock = [](std::span<const uint8_t>) {};
    hooks.recordingOrPictureReply = CheckRecordingReply;
    hooks.onPlayCmdReply = [] {};
    hooks.notifyPlayModeOver = [](bool) {};
    SetLinkSessionHooks(std::move(hooks));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 12) return 0;
    ResetLinkState();
    ClearLog();
    CommLogOn = (data[0] & 0x80) != 0;
    ui.retry = (data[0] & 0x40) != 0;
    modelAccepted = (data[0] & 0x20) != 0;
    const auto& command = kCommands[data[1] % kCommands.size()];
    // Mostly a length some reply has; else any length the collector must cope with.
    const int replyLength = data[2] < 0xC0 ? kReplyLengths[data[2] % std::size(kReplyLengths)] : data[2] - 0xC0;
    SendCommData(command, replyLength);
    CommStep = kSteps[data[3] % std::size(kSteps)];
    BlockAddr = static_cast<int32_t>((uint32_t{data[4]} << 24) | (uint32_t{data[5]} << 16) | (uint32_t{data[6]} << 8) |
                                     uint32_t{data[7]});

    // The transfer the replies belong to: its kind, the entry (around the list's both ends), the
    // data offset and size, and data sized by another figure than the size says.
    CurCommKind = kKinds[data[8] % std::size(kKinds)];
    RecCurIndex = static_cast<int32_t>(data[9] & 0x7F) - 2 + ((data[9] & 0x80) != 0 ? 49940 : 0);
    RecDataOffset = (static_cast<int32_t>(data[10]) - 2) * 16;
    RecDataLen = data[11] * 9 - 16;
    if (RecCurIndex >= 0 && RecCurIndex < static_cast<int32_t>(kRecordingCapacity)) {
        RecReadDataList[static_cast<std::size_t>(RecCurIndex)].Data.assign(data[8] / 4u * 5u, 0);
    }

    // The rest in pieces: a length byte, then that many bytes; a length of 0 is a read that timed out.
    std::span<const uint8_t> rest(data + 12, size - 12);
    while (!rest.empty()) {
        const std::size_t length = std::min<std::size_t>(rest[0], rest.size() - 1);
        OnReplyBytes(rest.subspan(1, length));
        rest = rest.subspan(1 + length);
    }
    CurCommKind = kCommIdle;
    return 0;
}
