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

// A release for a call that waits on a FIFO: a writer comes and goes, which ends an open for reading
// that waits for one and gives the reads an end of file.
void ReleaseFifoReader(const std::filesystem::path& fifo);
