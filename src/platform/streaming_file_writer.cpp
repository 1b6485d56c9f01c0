#include "platform/streaming_file_writer.h"

#include <dirent.h>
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

std::atomic<bool> flushToDisk{true};

// The batch the saves of this thread belong to, if one is open.
thread_local SaveBatch* openBatch = nullptr;

// Writing through a link replaces the file it points to, not the link. `info` is filled with the
// target's status; false when there is no such file (yet).
bool FindTarget(const fs::path& file, fs::path& target, struct stat& info) {
    target = file;
    if (::lstat(file.c_str(), &info) != 0) return false;
    if (!S_ISLNK(info.st_mode)) return true;
    std::error_code error;
    auto resolved = fs::canonical(file, error);
    if (!error) target = std::move(resolved);
    return ::stat(target.c_str(), &info) == 0;
}

// A save's temporary sibling is ".<name>.<pid>-<n>.tmp".
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

// The rename needs only the folder's permission, so the file's own is asked here. No write bit at
// all means marked read-only, which holds for a superuser too (access() would let one through).
bool MayReplace(const fs::path& target, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(target.c_str(), W_OK) == 0;
}

// The process id of a temporary sibling's name, when the name is one a save of one of `names` gives.
std::optional<pid_t> TemporaryOwner(std::string_view name, const std::vector<std::string>& names) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= 1 + kSuffix.size() || name.front() != '.' || !name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const auto dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
    if (std::find(names.begin(), names.end(), name.substr(1, dot - 1)) == names.end()) return std::nullopt;
    const std::string_view middle = name.substr(dot + 1);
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

// A save killed mid-write leaves its temporary file; a later save of the same file removes those
// whose process is gone. One of a running process may be a save in progress and stays, and so does
// one still locked: its process id may be of another machine sharing the folder, or of another
// process id namespace.
void RemoveStaleTemporaries(DIR* dir, const std::vector<std::string>& names) {
    const int folder = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir)) {
        const auto owner = TemporaryOwner(entry->d_name, names);
        if (!owner || *owner <= 0 || IsRunning(*owner)) continue;
        // Not a link, and a FIFO's open does not wait.
        const int fd = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        const bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && !IsLockedBySave(fd);
        ::close(fd);
        if (stale) ::unlinkat(folder, entry->d_name, 0);
    }
}

// What follows the renames of `names` into a folder: the folder synced, which makes the renames
// durable, and the temporaries of earlier saves of the same files swept. Neither is worth failing a
// save over, and the saves have already succeeded: never throws.
void FinishFolder(const fs::path& folder, const std::vector<std::string>& names) noexcept {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (flushToDisk) ::fsync(fd);
    DIR* const dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    try {
        RemoveStaleTemporaries(dir, names);
    } catch (...) {
    }
    ::closedir(dir);
}

}  // namespace

void SetFlushToDisk(bool on) { flushToDisk = on; }

SaveBatch::SaveBatch() {
    if (openBatch == nullptr) openBatch = this;
}

SaveBatch::~SaveBatch() {
    if (openBatch != this) return;
    openBatch = nullptr;
    for (const auto& folder : folders_) FinishFolder(folder.path, folder.names);
}

void SaveBatch::Add(const fs::path& folder, const std::string& name) {
    auto it = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.path == folder; });
    if (it == folders_.end()) it = folders_.insert(folders_.end(), Folder{folder, {}});
    if (std::find(it->names.begin(), it->names.end(), name) == it->names.end()) it->names.push_back(name);
}

StreamingFileWriter::StreamingFileWriter(const fs::path& file, std::size_t bufferSize) {
    static std::atomic<unsigned> counter{0};
    try {
        struct stat old {};
        if (FindTarget(file, target_, old)) {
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
    const bool done = (!mode_ || ::fchmod(fd_, *mode_) == 0) && (!flushToDisk || ::fsync(fd_) == 0);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || !done || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        failed_ = true;
        return false;
    }
    try {
        const std::string name = target_.filename().string();
        if (openBatch != nullptr) {
            openBatch->Add(folder_, name);
        } else {
            FinishFolder(folder_, {name});
        }
    } catch (...) {  // the file is saved; only the tidying after it is lost
    }
    return true;
}
