#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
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

}  // namespace

FileReadResult ReadFileBytes(const fs::path& file, std::size_t limit) {
    FileReadResult result;
    try {
        UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0) {
            result.status = errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed;
            return result;
        }
        if (::fstat(fd.get(), &result.info) != 0) return result;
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
            result.bytes.append(buffer, static_cast<std::size_t>(count));
        }
        result.truncated = result.bytes.size() > limit;
        if (result.truncated) result.bytes.resize(limit);
        result.status = FileReadStatus::Ok;
    } catch (...) {
        result = FileReadResult{};
    }
    return result;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    try {
        const fs::path target = WriteTarget(file);
        std::optional<mode_t> mode;  // the replacement keeps the old permissions
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;  // a new file gets the usual ones

        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        fs::path temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                  std::to_string(counter++) + ".tmp");
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) return false;
        }
        if (fd < 0) return false;
        // Nothing below throws, so the temporary file is always either renamed or removed.
        UniqueFd written(fd);
        const bool ok = WriteAll(fd, bytes) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0 &&
                        written.Close() && ::rename(temporary.c_str(), target.c_str()) == 0;
        if (!ok) {
            written.Close();
            ::unlink(temporary.c_str());
            return false;
        }
        UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0) ::fsync(dir.get());  // makes the rename itself durable; not worth failing over
        return true;
    } catch (...) {
        return false;
    }
}

bool CreateFileIfMissing(const fs::path& file) {
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    return fd.get() >= 0;
}
