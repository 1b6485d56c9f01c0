#include "platform/streaming_file_writer.h"

#include <dirent.h>
#include <stdio.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> flushToDisk{true};
std::atomic<int> injectedWriteError{0};

// The batch the saves of this thread belong to, if one is open.
thread_local SaveBatch* openBatch = nullptr;

// The folder a file lies in, as the path names it.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// A file named the short way, within a folder the batch holds open, or by its whole path.
struct Place {
    int folder = AT_FDCWD;
    std::string name;
};

// Writing through a link replaces the file it points to, not the link. `info` is filled with the
// target's status; false when there is no such file (yet). For a link, `linked` is set and `target`
// names the file to replace; any other file is its own target, and `target` is left as it was.
bool FindTarget(const fs::path& file, const Place& place, fs::path& target, bool& linked, struct stat& info) {
    linked = false;
    if (::fstatat(place.folder, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISLNK(info.st_mode)) return true;
    linked = true;
    std::error_code error;
    auto resolved = fs::canonical(file, error);
    target = error ? file : std::move(resolved);
    return ::stat(target.c_str(), &info) == 0;
}

// A save's temporary sibling is ".<name>.<pid>-<n>.tmp".
std::string TemporaryPrefix(const std::string& targetName) { return "." + targetName + "."; }

// It does not change while the program runs, and each call is a trip into the kernel: asked once.
pid_t ProcessId() {
    static const pid_t pid = ::getpid();
    return pid;
}

// The rename needs only the folder's permission, so the file's own is asked here. No write bit at
// all means marked read-only, which holds for a superuser too (access() would let one through).
// access() is asked even for the owner's own file: a network file system may deny the owner what
// the mode bits allow.
bool MayReplace(const Place& target, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::faccessat(target.folder, target.name.c_str(), W_OK, 0) == 0;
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

bool IsRunning(pid_t pid) { return pid == ProcessId() || ::kill(pid, 0) == 0 || errno != ESRCH; }

// A save holds this lock on its temporary file until the file is renamed or removed.
bool IsLockedBySave(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

// A save killed mid-write leaves its temporary file; a later save of the same file removes those
// whose process is gone. One of a running process may be a save in progress and stays, and so does
// one still locked: its process id may be of another machine sharing the folder, or of another
// process id namespace. The folder is read straight from its descriptor: a directory stream would
// cost three more calls into the kernel to set up.
void RemoveStaleTemporaries(int folder, const std::vector<std::string>& names) {
    // Left unfilled: the kernel writes what is read, and zeroing it first cost as much as the sweep.
    constexpr std::size_t kEntryBytes = 32 * 1024;
    const std::unique_ptr<char[]> entries(new char[kEntryBytes]);
    for (;;) {
        const ssize_t size = ::getdents64(folder, entries.get(), kEntryBytes);
        if (size <= 0) return;
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(entries.get() + at);
            at += entry->d_reclen;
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
}

int OpenFolder(const fs::path& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// What follows the renames of `names` into a folder: the folder synced, which makes the renames
// durable, and the temporaries of earlier saves of the same files swept. Neither is worth failing a
// save over, and the saves have already succeeded: never throws. Takes over `fd`, the folder open
// already (or -1 to open it here).
void FinishFolder(const fs::path& folder, const std::vector<std::string>& names, int fd = -1) noexcept {
    if (fd < 0) fd = OpenFolder(folder);
    if (fd < 0) return;
    if (flushToDisk) ::fsync(fd);
    try {
        RemoveStaleTemporaries(fd, names);
    } catch (...) {
    }
    ::close(fd);
}

}  // namespace

void SetFlushToDisk(bool on) { flushToDisk = on; }

void SetFileWriteErrorForTests(int error) { injectedWriteError = error; }

SaveBatch::SaveBatch() {
    if (openBatch == nullptr) openBatch = this;
}

SaveBatch::~SaveBatch() {
    if (openBatch != this) return;
    openBatch = nullptr;
    for (const auto& folder : folders_) {
        if (!folder.names.empty()) {
            FinishFolder(folder.path, folder.names, folder.fd);
        } else if (folder.fd >= 0) {
            ::close(folder.fd);
        }
    }
}

SaveBatch::Folder& SaveBatch::Find(const fs::path& folder) {
    auto it = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.path == folder; });
    if (it == folders_.end()) {
        it = folders_.insert(folders_.end(), Folder{folder, {}, std::nullopt, -1});
        it->fd = OpenFolder(folder);
    }
    return *it;
}

int SaveBatch::FolderDescriptor(const fs::path& folder) { return openBatch != nullptr ? openBatch->Find(folder).fd : -1; }

void SaveBatch::Add(const fs::path& folder, const std::string& name) {
    Folder& entry = Find(folder);
    if (std::find(entry.names.begin(), entry.names.end(), name) == entry.names.end()) entry.names.push_back(name);
}

// Within a batch the folder stays open, and each file is named in it by its name alone (`name`, the
// file's filename(), made once per file): the path is not walked again for every call.
Place PlaceIn(const fs::path& folder, const std::string& name, const std::string& path) {
    if (!name.empty()) {
        const int fd = SaveBatch::FolderDescriptor(folder);
        if (fd >= 0) return {fd, name};
    }
    return {AT_FDCWD, path};
}

// folder / name as a path would give it (one separator between them), without taking either apart.
std::string PathIn(const fs::path& folder, const std::string& name) {
    std::string path = folder.native();
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name;
}

StreamingFileWriter::StreamingFileWriter(const fs::path& file, std::size_t bufferSize) {
    static std::atomic<unsigned> counter{0};
    try {
        struct stat old {};
        // The folder is found once: a link's target may lie elsewhere, any other file lies where it is named.
        fs::path folder = FolderOf(file);
        std::string name = file.filename().string();
        bool linked = false;
        const bool exists = FindTarget(file, PlaceIn(folder, name, file.native()), target_, linked, old);
        if (linked) {
            folder_ = FolderOf(target_);
            targetName_ = target_.filename().string();
        } else {
            target_ = file;
            folder_ = std::move(folder);
            targetName_ = std::move(name);
        }
        if (exists) {
            if (!MayReplace(PlaceIn(folder_, targetName_, target_.native()), old)) {
                NoteError(EACCES);
                return;
            }
            mode_ = old.st_mode & 07777;  // the replacement keeps the old permissions; a new file gets the usual ones
        }
        const std::string prefix = TemporaryPrefix(targetName_);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            temporaryName_ = prefix + std::to_string(ProcessId()) + "-" + std::to_string(counter++) + ".tmp";
            temporary_ = PathIn(folder_, temporaryName_);
            const Place place = PlaceIn(folder_, temporaryName_, temporary_);
            fd_ = ::openat(place.folder, place.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) NoteError(errno);
        // Tells a save elsewhere that this file is in use; best effort.
        if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
        bufferSize_ = bufferSize;
    } catch (...) {
        NoteError(ENOMEM);
        Discard();
    }
}

void StreamingFileWriter::NoteError(int error) {
    if (error_ == 0) error_ = error != 0 ? error : EIO;
}

std::string StreamingFileWriter::problem() const { return error_ != 0 ? std::strerror(error_) : std::string(); }

StreamingFileWriter::~StreamingFileWriter() { Discard(); }

void StreamingFileWriter::Discard() {
    if (prepared_) {  // made ready, never put in place
        prepared_ = false;
        RemoveTemporary();
        return;
    }
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    RemoveTemporary();
}

void StreamingFileWriter::RemoveTemporary() noexcept {
    try {
        const Place place = PlaceIn(folder_, temporaryName_, temporary_);
        ::unlinkat(place.folder, place.name.c_str(), 0);
    } catch (...) {
        ::unlink(temporary_.c_str());
    }
}

bool StreamingFileWriter::WriteOut(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const int injected = injectedWriteError.load();
        if (injected != 0) errno = injected;
        const auto written = injected != 0 ? ssize_t{-1} : ::write(fd_, data + done, size - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            NoteError(errno);
            failed_ = true;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool StreamingFileWriter::MakeBuffer() {
    try {
        buffer_.resize(bufferSize_);
        return true;
    } catch (const std::bad_alloc&) {
        NoteError(ENOMEM);
        failed_ = true;
        return false;
    }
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
        if (used_ == 0 && bytes.size() >= bufferSize_) return WriteOut(bytes.data(), bytes.size());
        // Made on the first smaller piece: a file written in one piece never needs it.
        if (buffer_.empty() && !MakeBuffer()) return false;
        if (used_ == buffer_.size() && !Flush()) return false;
        const std::size_t room = std::min(buffer_.size() - used_, bytes.size());
        bytes.copy(buffer_.data() + used_, room);
        used_ += room;
        bytes.remove_prefix(room);
    }
    return ok();
}

// The replacement gets the old file's permissions. Within a batch, the first file of a folder that
// needs them tells what a new file there gets at all; a later one already holding the permissions it
// needs is left as it is (a list set replaces sixteen files of the same permissions in one folder).
bool StreamingFileWriter::SetMode() {
    if (!mode_) return true;
    try {
        if (openBatch != nullptr) {
            std::optional<mode_t>& created = openBatch->Find(folder_).createdMode;
            struct stat info {};
            if (!created && ::fstat(fd_, &info) == 0) created = info.st_mode & 07777;
            if (created == mode_) return true;
        }
    } catch (...) {  // no room to note the folder: the plain way
    }
    return ::fchmod(fd_, *mode_) == 0;
}

bool StreamingFileWriter::Rename() {
    try {
        const Place from = PlaceIn(folder_, temporaryName_, temporary_);
        const Place to = PlaceIn(folder_, targetName_, target_.native());
        if (::renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) == 0) return true;
        NoteError(errno);
        return false;
    } catch (...) {
        NoteError(ENOMEM);
        return false;
    }
}

bool StreamingFileWriter::Prepare() {
    if (prepared_) return true;
    if (!ok() || !Flush()) {
        Discard();
        return false;
    }
    const bool done = SetMode() && (!flushToDisk || ::fsync(fd_) == 0);
    if (!done) NoteError(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) NoteError(errno);
    if (error_ != 0 || !done) {
        RemoveTemporary();
        failed_ = true;
        return false;
    }
    prepared_ = true;
    return true;
}

bool StreamingFileWriter::Commit() {
    if (!Prepare()) return false;
    prepared_ = false;
    if (!Rename()) {
        RemoveTemporary();
        failed_ = true;
        return false;
    }
    try {
        if (openBatch != nullptr) {
            openBatch->Add(folder_, targetName_);
        } else {
            FinishFolder(folder_, {targetName_});
        }
    } catch (...) {  // the file is saved; only the tidying after it is lost
    }
    return true;
}
