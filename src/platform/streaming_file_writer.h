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

// For tests: while not 0, every write of a file's bytes fails with this errno (ENOSPC: a full disk).
void SetFileWriteErrorForTests(int error);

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

    // The folder open for this thread's batch, opened on first use, so that the saves into it name
    // their files within it and the path is not walked again for every call. -1 outside a batch or
    // when the folder cannot be opened. The batch closes it when it ends.
    static int FolderDescriptor(const std::filesystem::path& folder);

  private:
    friend class StreamingFileWriter;
    struct Folder {
        std::filesystem::path path;
        std::vector<std::string> names;
        // The permissions a temporary file got when it was made in this folder, before any change:
        // every one made there during the batch gets the same (the same call, umask and folder).
        std::optional<mode_t> createdMode;
        int fd = -1;  // the folder, open while the batch lasts (-1: it could not be opened)
    };
    Folder& Find(const std::filesystem::path& folder);
    void Add(const std::filesystem::path& folder, const std::string& name);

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
    // Why the writer failed, for the user ("No space left on device"); empty while nothing failed.
    std::string problem() const;
    // Appends the bytes; false once anything failed (nothing is taken after that).
    bool Write(std::string_view bytes);
    // Flushes, syncs and closes the temporary file, which then waits for Commit to take the target's
    // place (files saved together are all made ready before the first of them replaces its target).
    // False on any failure, and then the temporary file is removed. Dropped without Commit, the writer
    // removes it as well.
    bool Prepare();
    // Prepares when that was not done and renames the temporary file over the target. False on any
    // failure, and then the target is untouched and the temporary file removed.
    bool Commit();

  private:
    bool MakeBuffer();
    bool SetMode();
    bool Rename();
    void RemoveTemporary() noexcept;
    bool Flush();
    bool WriteOut(const char* data, std::size_t size);
    void Discard();
    // Notes the errno of a failure, the first one only.
    void NoteError(int error);

    std::filesystem::path target_;
    std::string temporary_;  // its whole path, as folder_ / temporaryName_ gives it
    // The two files' names within folder_, as the path's filename() gives them: made once, used by
    // every call that names the file within the folder.
    std::string targetName_;
    std::string temporaryName_;
    std::filesystem::path folder_;
    std::optional<mode_t> mode_;
    int fd_ = -1;
    bool failed_ = false;
    int error_ = 0;          // the errno of the first failure
    bool prepared_ = false;  // the temporary file is complete and closed, waiting for Commit
    std::size_t bufferSize_ = 0;
    std::string buffer_;  // empty until a piece smaller than bufferSize_ comes
    std::size_t used_ = 0;
};
