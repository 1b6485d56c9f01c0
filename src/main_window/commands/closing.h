#pragma once

// Closing the main window, whatever closes it: first whether it may close, then what is released.

enum class CloseDecision { Close, Stay };

// The save question when the data changed: Cancel stays; Yes closes only once the save succeeded
// (a failed save or a cancelled save dialog stays, so the changes are not lost); No closes. While a
// transfer or a file job runs the window stays: the running job belongs to it.
CloseDecision QueryCloseMainWindow();

// What closing releases beside the windows: the serial port.
void ReleaseOnClose();
