#include "platform/streaming_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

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
            const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat info {};
            const bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && !IsLockedBySave(fd);
            ::close(fd);
            if (stale) ::unlink(path.c_str());
        }
    } catch (...) {
    }
}

}  // namespace

StreamingFileWriter::StreamingFileWriter(const fs::path& file, std::size_t bufferSize) {
    static std::atomic<unsigned> counter{0};
    try {
        target_ = WriteTarget(file);
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0) {
            if (!MayReplace(target_, old)) return;
            mode_ = old.st_mode & 07777;  // the replacement keeps the old permissions; a new file gets the usual ones
        }
        folder_ = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        const std::string prefix = TemporaryPrefix(target_);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            temporary_ = folder_ / (prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
            fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        // Tells a save elsewhere that this file is in use; best effort.
        if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
        buffer_.resize(bufferSize);
    } catch (...) {
        Discard();
    }
}

StreamingFileWriter::~StreamingFileWriter() { Discard(); }

void StreamingFileWriter::Discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
}

bool StreamingFileWriter::WriteOut(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const auto written = ::write(fd_, data + done, size - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool StreamingFileWriter::Flush() {
    if (!WriteOut(buffer_.data(), used_)) return false;
    used_ = 0;
    return true;
}

bool StreamingFileWriter::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!ok()) return false;
        // Whole buffers' worth go straight to the file.
        if (used_ == 0 && bytes.size() >= buffer_.size()) return WriteOut(bytes.data(), bytes.size());
        if (used_ == buffer_.size() && !Flush()) return false;
        const std::size_t room = std::min(buffer_.size() - used_, bytes.size());
        bytes.copy(buffer_.data() + used_, room);
        used_ += room;
        bytes.remove_prefix(room);
    }
    return ok();
}

bool StreamingFileWriter::Commit() {
    if (!ok() || !Flush()) {
        Discard();
        return false;
    }
    const bool done = (!mode_ || ::fchmod(fd_, *mode_) == 0) && ::fsync(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || !done || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        failed_ = true;
        return false;
    }
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);  // makes the rename itself durable; not worth failing over
        ::close(dir);
    }
    RemoveStaleTemporaries(folder_, TemporaryPrefix(target_));
    return true;
}
