#include "platform/file_io.h"

#include "platform/streaming_file_writer.h"

#include <fcntl.h>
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

std::atomic<uint64_t> bytesRead{0};

// The least a read asks for once the file proves longer than its size said.
constexpr std::size_t kMinRead = 16384;

FileReadStatus OpenFailure() { return errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed; }

void (*beforeOpen)(const fs::path&) = nullptr;

// The opened file's own stat, when the one taken by its name may no longer describe it. False when
// it cannot be taken or the file is not a regular one (put in the named file's place meanwhile).
bool LookAtOpenedFile(int fd, struct stat& info) {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
    info = opened;
    return true;
}

// `wholeOrNothing`: a file longer than the limit gives no bytes at all, and its size tells before
// anything is read.
template <class Result>
Result ReadBytes(const fs::path& file, std::size_t limit, bool wholeOrNothing) {
    Result result;
    try {
        // Only a regular file is opened at all: opening a device may act on it. The open itself
        // does not block, so a FIFO put in the file's place meanwhile does not wait for a writer.
        if (::stat(file.c_str(), &result.info) != 0) {
            result.status = OpenFailure();
            return result;
        }
        if (!S_ISREG(result.info.st_mode)) return result;
        const auto tooLarge = [&] { return wholeOrNothing && static_cast<uintmax_t>(result.info.st_size) > limit; };
        if (tooLarge()) {
            result.truncated = true;
            return result;
        }
        if (beforeOpen) beforeOpen(file);
        UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0) {
            result.status = OpenFailure();
            return result;
        }
        // The stat by name stands for the opened file while the file reads as it said: exactly its
        // size, not none, ended short of the limit. Otherwise (more bytes, fewer, none, the limit
        // reached, a read that asks to wait) the opened file is looked at before reading on or
        // answering, so something put in the file's place since (a FIFO, a device) is refused before
        // a reader waits or takes more than that size from it. Reads name their position, which a
        // FIFO, a socket or a terminal refuses before giving a byte: none of them reads as the file.
        // An unchanged file, nearly every one, is spared that call.
        bool lookedAtOpened = false;
        const auto lookAtOpened = [&] {
            if (!lookedAtOpened && !LookAtOpenedFile(fd.get(), result.info)) return false;
            lookedAtOpened = true;
            return true;
        };
        // One byte past the limit tells a file that is longer.
        const std::size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
        // The bytes go straight to their place, the whole file in one call: room for its size and
        // one byte more, which would tell a file that grew since.
        const auto size = static_cast<std::size_t>(std::max<off_t>(result.info.st_size, 0));
        auto& bytes = result.bytes;
        bytes.resize(std::min(wanted, size < SIZE_MAX ? size + 1 : size));
        std::size_t used = 0;
        bool blocking = false;
        bool positioned = true;  // false once a regular file that keeps no position proved so
        while (used < wanted) {
            if (used == bytes.size()) bytes.resize(std::min(wanted - used, std::max(used, kMinRead)) + used);
            const auto count =
                positioned ? ::pread(fd.get(), bytes.data() + used, bytes.size() - used, static_cast<off_t>(used))
                           : ::read(fd.get(), bytes.data() + used, bytes.size() - used);
            if (count == 0) break;
            if (count < 0) {
                if (errno == EINTR) continue;
                // Refused before anything was taken; a regular file of that kind reads on in order.
                if (errno == ESPIPE && positioned && used == 0 && lookAtOpened()) {
                    positioned = false;
                    continue;
                }
                // Not blocking was for the open only; a read of a regular file may wait (a lock, a
                // network file system) and must not fail instead. Regular files hardly ever ask to
                // wait, so the flag is cleared only when one does, saving two calls per file.
                if (errno == EAGAIN && !blocking && lookAtOpened()) {
                    const int flags = ::fcntl(fd.get(), F_GETFL);
                    if (flags >= 0 && ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) == 0) {
                        blocking = true;
                        continue;
                    }
                }
                result.bytes.clear();
                return result;
            }
            bytesRead += static_cast<uint64_t>(count);
            used += static_cast<std::size_t>(count);
            // Less than asked for, and as much as the file held: its end, without a call to say so.
            if (used == size && used < bytes.size()) break;
            if (used > size && !lookedAtOpened) {  // longer than its stat said
                if (!lookAtOpened()) {
                    result.bytes.clear();
                    return result;
                }
                if (tooLarge()) {
                    result.bytes.clear();
                    result.truncated = true;
                    return result;
                }
            }
        }
        if (!(used == size && size != 0 && used < wanted) && !lookAtOpened()) {
            result.bytes.clear();
            return result;
        }
        bytes.resize(used);
        result.truncated = result.bytes.size() > limit;
        if (result.truncated && wholeOrNothing) {  // it grew after its size was taken
            result.bytes.clear();
            return result;
        }
        if (result.truncated) result.bytes.resize(limit);
        result.status = FileReadStatus::Ok;
    } catch (...) {
        result = Result{};
    }
    return result;
}

}  // namespace

FileReadResult ReadFileBytes(const fs::path& file, std::size_t limit) {
    return ReadBytes<FileReadResult>(file, limit, false);
}

FileReadResult ReadWholeFileBytes(const fs::path& file, std::size_t maxSize) {
    return ReadBytes<FileReadResult>(file, maxSize, true);
}

UnfilledFileReadResult ReadWholeFileUnfilled(const fs::path& file, std::size_t maxSize) {
    return ReadBytes<UnfilledFileReadResult>(file, maxSize, true);
}

uint64_t FileBytesRead() { return bytesRead.load(); }

void SetBeforeFileOpenHook(void (*hook)(const fs::path& file)) { beforeOpen = hook; }

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    // No buffer: the bytes go straight to the temporary file.
    StreamingFileWriter writer(file, 0);
    return writer.Write(bytes) && writer.Commit();
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& why) {
    StreamingFileWriter writer(file, 0);
    if (writer.Write(bytes) && writer.Commit()) return true;
    why = writer.problem();
    if (why.empty()) why = FileWriteFailureText(0);
    return false;
}

std::string FileWriteFailureText(int error) {
    if (error == 0) return "the file is marked read-only or is not a regular file";
    return std::error_code(error, std::generic_category()).message();
}

bool CreateFileIfMissing(const fs::path& file) {
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    return fd.get() >= 0;
}
