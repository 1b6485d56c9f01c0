#pragma once

// Every wait of the radio link in one table. Tests scale them all down (x 0.1 makes a retry case
// take milliseconds); the program runs them at scale 1.

#include <chrono>

enum class LinkWait {
    HandshakeRead,    // reply to "PROGRAM"
    BlockReadReply,   // reply to a block read ("R")
    BlockWriteReply,  // acknowledgement of a block write ("W")
    OtherRead,        // reply to every other command
    Write,            // writing any command
    PauseBeforeEnd,   // the pause before "END"
};

// The unscaled value.
std::chrono::milliseconds LinkWaitBase(LinkWait wait);
// The value in use: the base value times the scale.
std::chrono::microseconds LinkWaitTime(LinkWait wait);

// 1 unless a test changed it; values of 0 or below are taken as 1.
void SetLinkTimeScale(double scale);
double LinkTimeScale();
