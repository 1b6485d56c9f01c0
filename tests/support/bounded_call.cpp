#include "support/bounded_call.h"

#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <thread>

bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& call,
                   const std::function<void()>& release) {
    std::promise<void> done;
    std::future<void> returned = done.get_future();
    std::thread runner([&] {
        try {
            call();
        } catch (...) {
            // A call that throws has returned as well; what it threw is the test's own business.
        }
        done.set_value();
    });
    const bool inTime = returned.wait_for(limit) == std::future_status::ready;
    while (returned.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) release();
    runner.join();
    return inTime;
}

void ReleaseFifo(const std::filesystem::path& fifo) {
    // Opened for both, the FIFO never waits for its other end here.
    const int both = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (both >= 0) ::close(both);
}
