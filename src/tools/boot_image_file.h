#pragma once

// The ".bin" file of the power-on picture: exactly the 40,960 bytes of BootImage in their order.

#include <filesystem>
#include <string>

enum class BootFileStatus { Ok, Missing, Failed };

// Reads the first 40,960 bytes of the file into BootImage and expands them into the preview. A file
// that is shorter or cannot be read is Failed and leaves BootImage and the preview as they were; a
// file that does not exist is Missing. Longer files are taken; their further bytes are ignored.
BootFileStatus ReadBootImageFile(const std::filesystem::path& file);

// Replaces the file atomically by the 40,960 bytes of BootImage (zeros when no picture was made):
// afterwards it holds exactly those bytes, whatever it held before. False, with the old file
// untouched and `why` telling the reason, when it cannot be written.
bool WriteBootImageFile(const std::filesystem::path& file, std::string& why);
