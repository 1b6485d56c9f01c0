#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and atomic whole-file replacement, the only ways the program's own files are
// read and written.

enum class FileReadStatus { Ok, Missing, Failed };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    std::string bytes;       // empty unless status is Ok
    bool truncated = false;  // the file holds more than the limit
    struct stat info {};     // of the file as opened, before its bytes were read; set when status is Ok
};

// At most `limit` bytes from the start of the file. Missing only when the file does not exist; a
// folder or a failed read is Failed. Never throws.
FileReadResult ReadFileBytes(const std::filesystem::path& file, std::size_t limit = SIZE_MAX);

// Replaces the file by the bytes through a temporary sibling file and a rename, so that a reader or a
// crash sees either the old file or the new one. The new file keeps the old one's permissions; a
// symbolic link stays and its target is replaced. False on any failure, and then the old file is
// untouched and no temporary file is left. Never throws.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// True when the file can be opened for writing, creating it empty when missing; what an existing file
// holds is left as it is. Never throws.
bool CreateFileIfMissing(const std::filesystem::path& file);
