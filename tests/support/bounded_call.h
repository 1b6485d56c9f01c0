#pragma once

// A call that must never wait without end, run under a watchdog: a regression fails its test instead
// of hanging the suite.

#include <chrono>
#include <filesystem>
#include <functional>

// True when `call` returned within `limit`. Otherwise false, once `release` (called again and again
// until the call returns) has made the waiting call go on: it opens the FIFO the call waits on, reads
// the terminal it writes to.
bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& call,
                   const std::function<void()>& release);

// A release for a call that waits on a FIFO: an opener at both ends comes and goes, which ends an open
// that waits for the other end; reads then meet an end of file, writes a broken pipe.
void ReleaseFifo(const std::filesystem::path& fifo);
