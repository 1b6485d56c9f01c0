#pragma once

// The power-on picture's transfers: kind 7 reads the radio's picture area block by block into the
// memory image and takes it over at the end, kind 8 writes BootImage there. The link's step
// machine calls the senders, its reply dispatcher the recogniser, its end the window's hooks; the
// picture window installs all of them while it is open.

#include <cstdint>
#include <functional>
#include <span>

#include "link/comm_session.h"

// Offset in BootImage of the 16-byte block being transferred; -16 before the first.
extern int32_t PicOffset;
// The last percentage shown; never reset, as the bar shows it.
extern int32_t PicLastPercent;

void ResetPicOffset();
// Next block request of a read, or "END" after the last block.
void SendPicReadRequest();
// Next block of a write from BootImage, or "END" after the last block.
void SendPicWriteBlock();
// The block of the picture area at PicOffset, 16 bytes long.
bool IsPicBlockAddress(int64_t address, int length);
// The awaited block reply of a picture read: stored into the memory image at its address, true.
// Anything else (another block, length byte not 16, bad checksum or trailer, not reading a picture)
// is left to the dispatcher's other checks.
bool CheckPicReply(std::span<const uint8_t> reply);
// Shows the percentage of PicOffset when its whole number changed.
void UpdatePicProgress();
// BootImage from the radio's picture area of the memory image.
void CopyBootImageFromMemory();
// Retry after three failures: the block that went unanswered is sent again.
void RestartPicTransfer();

// What the transfer shows in the picture window.
struct PictureWindowHooks {
    std::function<void(int32_t percent)> setProgressValue;
    // A read succeeded and BootImage took it over: the preview is to be rebuilt and drawn.
    std::function<void()> reShowBinPic;
    // Every transfer's end.
    std::function<void()> hideProgress;
};

// Installs the picture transfer's senders, recogniser and restart, and the window's hooks (keeping
// the other windows the link calls), while it lives; the previous ones are back afterwards.
class PictureTransferInstallation {
  public:
    explicit PictureTransferInstallation(PictureWindowHooks window);
    PictureTransferInstallation(const PictureTransferInstallation&) = delete;
    PictureTransferInstallation& operator=(const PictureTransferInstallation&) = delete;
    ~PictureTransferInstallation();

  private:
    TransferWindows previousWindows_;
    ToolTransferHooks previousTools_;
};

// PicOffset, the percentage, the window's hooks back to their start (test fixtures).
void ResetPictureTransfer();
