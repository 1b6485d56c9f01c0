#pragma once

// The program's heap setting, made once at start-up before anything large is allocated.
//
// The program keeps codeplugs of several megabytes in memory (the current one, the file snapshot, a
// staging copy) and replaces them whole on every load, read and import. By default the C library
// hands the top of its heap back to the system as soon as a freed run there passes 128 KiB, and
// serves each block of 128 KiB or more with a mapping of its own that it unmaps on free: a reload
// then faults in again, page by page, the very room the codeplug it replaces has just freed. This
// keeps freed room for reuse up to kHeapKeptForReuse, and takes blocks up to kHeapLargeBlockFromSystem
// (a codeplug file's bytes) from the heap. The peak a process reaches does not rise: room is only
// kept, never taken, and is reused by the next codeplug of the same size.

#include <cstddef>

inline constexpr std::size_t kHeapKeptForReuse = std::size_t{64} << 20;
inline constexpr std::size_t kHeapLargeBlockFromSystem = std::size_t{32} << 20;

// Sets the heap as above. False where the C library has no such setting (the program then runs
// with its defaults, only slower to reload).
bool KeepFreedHeapForReuse();
