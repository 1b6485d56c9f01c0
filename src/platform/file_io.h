#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unfilled_allocator.h"

// Whole-file reads and atomic whole-file replacement, the only ways the program's own files are
// read and written.

enum class FileReadStatus { Ok, Missing, Failed };

template <class Bytes>
struct BasicFileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    Bytes bytes;             // empty unless status is Ok
    bool truncated = false;  // the file holds more than the limit
    struct stat info {};     // of the file read, before its bytes were read; set when status is Ok
};
using FileReadResult = BasicFileReadResult<std::string>;
// Bytes whose room is not zeroed before the file's bytes are read into it.
using UnfilledFileBytes = std::vector<char, UnfilledAllocator<char>>;
using UnfilledFileReadResult = BasicFileReadResult<UnfilledFileBytes>;

// At most `limit` bytes from the start of the file. Missing only when the file does not exist;
// anything but a regular file (a folder, a FIFO, a device) and a failed read are Failed, at once:
// nothing waits for a writer or reads an endless device. Never throws.
FileReadResult ReadFileBytes(const std::filesystem::path& file, std::size_t limit = SIZE_MAX);

// The whole file, as ReadFileBytes. A file larger than `maxSize` is refused by its size before a
// byte of it is read: status Failed with `truncated` set.
FileReadResult ReadWholeFileBytes(const std::filesystem::path& file, std::size_t maxSize);

// The same, read into room that is not zeroed first: for a file of megabytes read whole at once (a
// codeplug file), where zeroing the room was a pass of its own over every byte.
UnfilledFileReadResult ReadWholeFileUnfilled(const std::filesystem::path& file, std::size_t maxSize);

// The bytes the readers above have taken from files since the program started: what a refusal cost.
uint64_t FileBytesRead();

// For tests: called by the readers above between the look at a file by its name and its open, so a
// test can put something else in the file's place. nullptr (the start) calls nothing.
void SetBeforeFileOpenHook(void (*hook)(const std::filesystem::path& file));

// Replaces the file by the bytes through a temporary sibling file and a rename, so that a reader or a
// crash sees either the old file or the new one. The new file keeps the old one's permissions; a
// symbolic link stays and its target is replaced. An existing file the user may not write, or one
// that is not a regular file, is refused: the rename needs only the folder's permission, so the
// file's own is asked first. A file without any write bit was marked read-only and is kept even from
// a superuser, whom access() would let through. False on any failure, and then the old
// file is untouched and no temporary file is left. After a success, temporary siblings of the same
// file left by a process that no longer runs (a save killed mid-write) are removed. Never throws.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The same; when it fails, `why` tells the user the reason (FileWriteFailureText of the failing call).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& why);

// Why a file could not be written, for the user: the system's description of `error` (an errno
// value), or, when the failure set none (0), that the file may not be replaced.
std::string FileWriteFailureText(int error);

// True when the file can be opened for writing, creating it empty when missing; what an existing file
// holds is left as it is. Never throws.
bool CreateFileIfMissing(const std::filesystem::path& file);
