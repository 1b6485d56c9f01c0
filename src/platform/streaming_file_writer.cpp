#include "platform/streaming_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

StreamingFileWriter::StreamingFileWriter(const fs::path& file, std::size_t bufferSize) {
    static std::atomic<unsigned> counter{0};
    try {
        std::error_code error;
        target_ = file;
        // Writing through a link replaces the file it points to, not the link.
        if (fs::is_symlink(file, error)) {
            auto resolved = fs::canonical(file, error);
            if (!error) target_ = resolved;
        }
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0) mode_ = old.st_mode & 07777;
        folder_ = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            temporary_ = folder_ / ("." + target_.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                    std::to_string(counter++) + ".tmp");
            fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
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
    return true;
}
