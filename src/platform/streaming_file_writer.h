#pragma once

// A file written in order through a buffer into a temporary sibling file that replaces the target only
// when the whole file was written; WriteFileAtomically is this writer without a buffer, so both keep
// the same rules: an existing target the user may not write (or not a regular file) is refused, the
// replacement keeps the old permissions, a link keeps pointing at the replaced file, and a commit
// removes temporary siblings of the same file left by a process that no longer runs (inside a
// SaveBatch, once per folder when the batch ends). A failure at any point, or a writer dropped
// without Commit, leaves the target as it was and no temporary file behind.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every commit flushes the file and its folder to disk; benchmarks turn that off to time the
// program's own work. On for everything else.
void SetFlushToDisk(bool on);

// Many files saved at once (a list set, say) share the work that follows the renames: while a batch
// is open on a thread, each commit there only notes its file, and the batch's end syncs each folder
// once and sweeps it once for stale temporaries of the files saved into it. A batch opened inside
// another one adds to the outer one.
class SaveBatch {
  public:
    SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

  private:
    friend class StreamingFileWriter;
    void Add(const std::filesystem::path& folder, const std::string& name);

    struct Folder {
        std::filesystem::path path;
        std::vector<std::string> names;
    };
    std::vector<Folder> folders_;
};

class StreamingFileWriter {
  public:
    // Opens the temporary sibling of `file`; ok() tells whether that worked.
    explicit StreamingFileWriter(const std::filesystem::path& file, std::size_t bufferSize = 8 << 20);
    StreamingFileWriter(const StreamingFileWriter&) = delete;
    StreamingFileWriter& operator=(const StreamingFileWriter&) = delete;
    ~StreamingFileWriter();

    bool ok() const { return fd_ >= 0 && !failed_; }
    // Appends the bytes; false once anything failed (nothing is taken after that).
    bool Write(std::string_view bytes);
    // Flushes, syncs and renames the temporary file over the target. False on any failure, and then
    // the target is untouched and the temporary file removed.
    bool Commit();

  private:
    bool Flush();
    bool WriteOut(const char* data, std::size_t size);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::filesystem::path folder_;
    std::optional<mode_t> mode_;
    int fd_ = -1;
    bool failed_ = false;
    std::string buffer_;
    std::size_t used_ = 0;
};
