#include "tools/picture_transfer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/protocol.h"
#include "tools/boot_image.h"

int32_t PicOffset = -16;
int32_t PicLastPercent = 0;

namespace {

constexpr int32_t kBlock = 16;
constexpr int32_t kLastOffset = static_cast<int32_t>(kPictureSize) - 1;

static_assert(kPictureSize == kBootImageSize);

PictureWindowHooks window;
// A block was sent and not yet answered: a restart sends it again.
bool blockInFlight = false;

uint32_t BlockAddress() { return kPictureArea + static_cast<uint32_t>(PicOffset); }

// Moves on to the next block; false (and "END" sent) after the last one.
bool NextBlock() {
    PicOffset += kBlock;
    if (PicOffset > kLastOffset) {
        blockInFlight = false;
        EndComm(true);
        return false;
    }
    UpdatePicProgress();
    BlockAddr = static_cast<int32_t>(BlockAddress());
    blockInFlight = true;
    return true;
}

}  // namespace

void ResetPicOffset() {
    PicOffset = -kBlock;
    blockInFlight = false;
}

void SendPicReadRequest() {
    if (!NextBlock()) return;
    SendCommData(BuildReadFrame(BlockAddress()), kBlockReplyLen);
}

void SendPicWriteBlock() {
    if (!NextBlock()) return;
    const std::span<const uint8_t, 16> data(BootImage.data() + PicOffset, 16);
    SendCommData(BuildWriteFrame(BlockAddress(), data), kAckReplyLen);
}

bool IsPicBlockAddress(int64_t address, int length) {
    return PicOffset >= 0 && address == int64_t{kPictureArea} + PicOffset && length == kBlock;
}

bool CheckPicReply(std::span<const uint8_t> reply) {
    if (CurCommKind != kCommReadPicture) return false;
    if (reply.size() != kBlockFrameLen || reply[0] != kBlockReplyFirst) return false;
    // The address is read unsigned: a first byte of 80 or more is simply another address.
    if (!IsPicBlockAddress(FrameAddress(reply), reply[5])) return false;
    if (!IsCheckSumOK(reply, 1, 0, 0) || reply[kBlockFrameLen - 1] != kAck) return false;
    StoreBlock(reply);
    return true;
}

void UpdatePicProgress() {
    const double exact = PicOffset / static_cast<double>(kBootImageSize) * 100;
    const auto percent = static_cast<int32_t>(std::min(std::nearbyint(exact), 100.0));
    if (percent == PicLastPercent) return;
    PicLastPercent = percent;
    const auto show = window.setProgressValue;
    if (show) show(percent);
}

void CopyBootImageFromMemory() {
    const auto area = ImageBytes(kPictureArea, kPictureSize);
    std::copy(area.begin(), area.end(), BootImage.begin());
}

void RestartPicTransfer() {
    if (blockInFlight && PicOffset >= 0) PicOffset -= kBlock;
    blockInFlight = false;
}

PictureTransferInstallation::PictureTransferInstallation(PictureWindowHooks hooks)
    : previousWindows_(InstalledTransferWindows()), previousTools_(InstalledToolTransferHooks()) {
    window = std::move(hooks);
    TransferWindows windows = previousWindows_;
    windows.pictureRead = [] {
        CopyBootImageFromMemory();
        BinToPicture();
        const auto reShow = window.reShowBinPic;
        if (reShow) reShow();
    };
    windows.hidePictureProgress = [] {
        const auto hide = window.hideProgress;
        if (hide) hide();
    };
    SetTransferWindows(std::move(windows));

    ToolTransferHooks tools;
    tools.sendPicReadRequest = SendPicReadRequest;
    tools.sendPicWriteBlock = SendPicWriteBlock;
    tools.recordingOrPictureReply = CheckPicReply;
    tools.restart = RestartPicTransfer;
    SetToolTransferHooks(std::move(tools));
}

PictureTransferInstallation::~PictureTransferInstallation() {
    SetToolTransferHooks(std::move(previousTools_));
    SetTransferWindows(std::move(previousWindows_));
    window = {};
}

void ResetPictureTransfer() {
    ResetPicOffset();
    PicLastPercent = 0;
    window = {};
}
