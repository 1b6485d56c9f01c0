#include "support/lock_holder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const std::filesystem::path& file, State state) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(release) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    child_ = ::fork();
    if (child_ == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        const char taken = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
        if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
        if (state == State::Stopped) ::raise(SIGSTOP);
        char any = 0;
        while (::read(release[0], &any, 1) > 0) {  // ends when the parent closes its end
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char taken = '0';
    holding_ = child_ > 0 && ::read(ready[0], &taken, 1) == 1 && taken == '1';
    ::close(ready[0]);
    if (child_ > 0 && state == State::Stopped) {
        int status = 0;
        holding_ = holding_ && ::waitpid(child_, &status, WUNTRACED) == child_ && WIFSTOPPED(status);
    }
}

void LockHolder::Release() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);  // a stopped child would never read the end of its pipe
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
}
