#pragma once

// The recording file the viewer exports: bytes 0-45 the entry's fields in order, numbers least
// significant byte first, then the data flag and the data array in the form the codeplug file
// stores them.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/recording_transfer.h"

inline constexpr std::size_t kRecordingFileEntrySize = 46;

std::vector<uint8_t> RecordingFileBytes(const RecordingEntry& entry);
// Replaces the file, atomically, with exactly the bytes of EditRecording; when it cannot, the
// message names the file and why. No message on success.
bool SaveRecordingFile(const std::filesystem::path& file);
