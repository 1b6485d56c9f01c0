#include "platform/external_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

bool IsExecutableFile(const std::filesystem::path& program) {
    struct stat info {};
    if (::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return ::access(program.c_str(), X_OK) == 0;
}

void CloseQuietly(int fd) {
    if (fd >= 0) ::close(fd);
}

}  // namespace

bool StartExternalProgram(const std::filesystem::path& program) {
    if (!IsExecutableFile(program)) return false;

    // Everything the children use is made before the fork: after it only async-signal-safe calls.
    const std::string path = program.string();
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};

    // The grandchild reports a failed exec through the pipe; a successful exec closes it unwritten.
    int report[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t child = ::fork();
    if (child < 0) {
        CloseQuietly(report[0]);
        CloseQuietly(report[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child exits at once, so the program is adopted by init and never
        // becomes a zombie of ours.
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            // The program gets none of our files or ports, only the report pipe until its exec.
            const auto keep = static_cast<unsigned>(report[1]);
            if (keep > 3) ::close_range(3, keep - 1, 0);
            ::close_range(keep + 1, ~0U, 0);
            ::execv(argv[0], argv);
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0;
}
