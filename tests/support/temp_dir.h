#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system temporary folder, removed with everything in it at the end.
// write and read throw std::runtime_error when the file cannot be written or read.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const;
    // Creates the folders the name goes through.
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

// The names of the folder's entries, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Points the program folder and the user configuration folder at two fresh temporary folders
// while it lives.
class ScopedConfigDirs {
  public:
    ScopedConfigDirs();
    ScopedConfigDirs(const ScopedConfigDirs&) = delete;
    ScopedConfigDirs& operator=(const ScopedConfigDirs&) = delete;
    ~ScopedConfigDirs();

    const TempDir& programDir() const { return programDir_; }
    const TempDir& userDir() const { return userDir_; }

  private:
    TempDir programDir_;
    TempDir userDir_;
};
