#pragma once

// The plain side of a file benchmark: the least a program can do to replace a file with new bytes.

#include <filesystem>
#include <string_view>

// Writes the bytes into a temporary sibling and renames it over the file: open, write, close, rename,
// and nothing else (no flush to disk, no checks). False when a call failed.
bool WriteFileRaw(const std::filesystem::path& file, std::string_view bytes);
