#pragma once

// Starting a transfer: what the main window's read, write and radio-information commands and the
// tool windows call once their own questions are answered. Each starter refuses, doing nothing and
// returning false, while another transfer runs (CurCommKind not 0), and returns when its transfer
// has ended: true when it succeeded. However it ends, CurCommKind and CommStep are 0 afterwards.

#include "link/comm_session.h"

class ProgressView;
class TimeCheckView;

// A transfer is running; the starters refuse.
bool IsCommBusy();

// Reads the codeplug from the radio on port CommPort, showing the progress window; the codeplug
// read replaces the current one only when the whole read succeeded.
bool StartProgramRead(ProgressView& progress);
// Shows the time check, then writes the current codeplug to the radio, showing the progress window.
bool StartProgramWrite(ProgressView& progress, TimeCheckView& timeCheck);
// Reads the radio's embedded information without a progress window and shows it.
bool StartRadioInfoRead();
// Kinds 4 to 8: opens the port and sends the handshake (kind 6: the tool's playback command, without
// one); the tool's hooks do the rest. False for any other kind.
bool StartToolTransfer(CommKind kind);
