#include "platform/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Close(); }
    int get() const { return fd_; }
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writing through a link replaces the file it points to, not the link.
fs::path WriteTarget(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return file;
    auto target = fs::canonical(file, error);
    return error ? file : target;
}

// A save's temporary sibling is ".<name>.<pid>-<n>.tmp"; this is the part before the pid.
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

// The rename needs only the folder's permission, so the file's own is asked here. No write bit at
// all means marked read-only, which holds for a superuser too (access() would let one through).
bool MayReplace(const fs::path& target, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(target.c_str(), W_OK) == 0;
}

// The process id of a temporary sibling's name, when the name is one a save of this file gives.
std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= prefix.size() + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    const auto dash = middle.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 9 &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))));
}

bool IsRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

// A save holds this lock on its temporary file until the file is renamed or removed.
bool IsLockedBySave(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

// A save killed mid-write leaves its temporary file; the next save of the same file removes those
// whose process is gone. One of a running process may be a save in progress and stays, and so does
// one still locked: its process id may be of another machine sharing the folder, or of another
// process id namespace. Never throws: the save it follows has already succeeded.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) noexcept {
    try {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const fs::path& path = it->path();
            const auto owner = TemporaryOwner(path.filename().string(), prefix);
            if (!owner || *owner <= 0 || IsRunning(*owner)) continue;
            // Not a link, and a FIFO's open does not wait.
            UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            struct stat info {};
            if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || IsLockedBySave(fd.get())) {
                continue;
            }
            ::unlink(path.c_str());
        }
    } catch (...) {
    }
}

std::atomic<uint64_t> bytesRead{0};

FileReadStatus OpenFailure() { return errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed; }

// `wholeOrNothing`: a file longer than the limit gives no bytes at all, and its size tells before
// anything is read.
FileReadResult ReadBytes(const fs::path& file, std::size_t limit, bool wholeOrNothing) {
    FileReadResult result;
    try {
        // Only a regular file is opened at all: opening a device may act on it. The open itself
        // does not block, so a FIFO put in the file's place meanwhile does not wait for a writer.
        struct stat named {};
        if (::stat(file.c_str(), &named) != 0) {
            result.status = OpenFailure();
            return result;
        }
        if (!S_ISREG(named.st_mode)) return result;
        UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0) {
            result.status = OpenFailure();
            return result;
        }
        if (::fstat(fd.get(), &result.info) != 0 || !S_ISREG(result.info.st_mode)) return result;
        // Not blocking was for the open only; a read of a regular file may wait (a lock, a network
        // file system) and must not fail with EAGAIN instead.
        const int flags = ::fcntl(fd.get(), F_GETFL);
        if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return result;
        if (wholeOrNothing && static_cast<uintmax_t>(result.info.st_size) > limit) {
            result.truncated = true;
            return result;
        }
        // One byte past the limit tells a file that is longer.
        const std::size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
        char buffer[16384];
        while (result.bytes.size() < wanted) {
            const auto count = ::read(fd.get(), buffer, std::min(sizeof buffer, wanted - result.bytes.size()));
            if (count == 0) break;
            if (count < 0) {
                if (errno == EINTR) continue;
                result.bytes.clear();
                return result;
            }
            bytesRead += static_cast<uint64_t>(count);
            result.bytes.append(buffer, static_cast<std::size_t>(count));
        }
        result.truncated = result.bytes.size() > limit;
        if (result.truncated && wholeOrNothing) {  // it grew after its size was taken
            result.bytes.clear();
            return result;
        }
        if (result.truncated) result.bytes.resize(limit);
        result.status = FileReadStatus::Ok;
    } catch (...) {
        result = FileReadResult{};
    }
    return result;
}

}  // namespace

FileReadResult ReadFileBytes(const fs::path& file, std::size_t limit) { return ReadBytes(file, limit, false); }

FileReadResult ReadWholeFileBytes(const fs::path& file, std::size_t maxSize) { return ReadBytes(file, maxSize, true); }

uint64_t FileBytesRead() { return bytesRead.load(); }

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    try {
        const fs::path target = WriteTarget(file);
        std::optional<mode_t> mode;  // the replacement keeps the old permissions
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) {
            if (!MayReplace(target, old)) return false;
            mode = old.st_mode & 07777;  // a new file gets the usual ones
        }

        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        const std::string prefix = TemporaryPrefix(target);
        fs::path temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = folder / (prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) return false;
        }
        if (fd < 0) return false;
        // Nothing below throws, so the temporary file is always either renamed or removed.
        UniqueFd written(fd);
        ::flock(fd, LOCK_EX | LOCK_NB);  // tells a save elsewhere that this file is in use; best effort
        const bool ok = WriteAll(fd, bytes) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0 &&
                        written.Close() && ::rename(temporary.c_str(), target.c_str()) == 0;
        if (!ok) {
            written.Close();
            ::unlink(temporary.c_str());
            return false;
        }
        UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0) ::fsync(dir.get());  // makes the rename itself durable; not worth failing over
        RemoveStaleTemporaries(folder, prefix);
        return true;
    } catch (...) {
        return false;
    }
}

bool CreateFileIfMissing(const fs::path& file) {
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    return fd.get() >= 0;
}
