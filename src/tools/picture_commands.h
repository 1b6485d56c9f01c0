#pragma once

// What the power-on picture window's five buttons do, without the window: the file dialogs, the
// ".bin" files, the questions before a transfer and the transfer itself. The window decodes
// pictures and draws; everything else is here.

#include <string>

#include "core/ui_host.h"
#include "link/comm_session.h"
#include "tools/boot_image.h"

// Fixed texts of the picture window (not language texts).
inline constexpr const char* kOpenPictureDoneText = "Open Pictrue OK";
inline constexpr const char* kOpenBinDoneText = "Open Bin OK";
inline constexpr const char* kSaveBinDoneText = "Save Bin OK";

FileDialogRequest PictureOpenRequest();
FileDialogRequest BinOpenRequest();
FileDialogRequest BinSaveRequest();

// A picture the window decoded: converted into BootImage, then "Open Pictrue OK". False, silently,
// when it cannot be converted (BootImage unchanged).
bool TakeOpenedPicture(const PixelRows& picture);

// Asks for a ".bin" file and opens it: true (after "Open Bin OK") when BootImage took it. A file
// that is too short or unreadable shows text 99113; a cancelled dialog or a missing file nothing.
bool OpenBinCommand();
// Asks for a file name and saves BootImage there ("Save Bin OK", or a message naming the file and why).
void SaveBinCommand();

// The confirmation before a read (text 30513) or a write (text 30514; with no picture text 30515
// instead); true when the transfer may start, with PicOffset reset. False while a transfer runs.
bool ConfirmPictureRead();
bool ConfirmPictureWrite();
// Runs the confirmed transfer to its end (kind 7 or 8); true when it succeeded.
bool RunPictureTransfer(CommKind kind);
