#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Settings files in the classic private-profile layout ("[section]" lines, "key=value" lines,
// ';' comment lines), UTF-8 text with LF or CR LF line ends, read and written one key at a time.
// Section and key names compare case-insensitively (ASCII) with surrounding blanks ignored.
// Only the first section of a given name is used; keys of a repeated section are not seen.

// The value of the key, blanks around it removed, or without its quotes when the whole value is
// quoted ("..." or '...'). A missing or unreadable file, section or key gives defaultValue.
std::string ProfileReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

// Sets the key to the value, leaving every other line as it was. A missing key is added at the end
// of its section, a missing section at the end of the file, a missing file is created (its folder
// is not). The file is replaced atomically. Returns false when the file cannot be read or written,
// or when a name or the value would not fit on one line (line breaks, '=' in the key, ']' in the
// section); the file is then unchanged.
bool ProfileWriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

// A whole settings file parsed once, for callers that look up many keys of one file. Lookups follow
// exactly the rules of ProfileReadString, which is built on it.
class ProfileFile {
  public:
    // The profile of a file's bytes; a leading UTF-8 byte order mark is skipped.
    static ProfileFile Parse(std::string_view content);

    // The value as ProfileReadString gives it, or nothing when the section or the key is missing.
    // The view lives as long as the profile.
    std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;

  private:
    struct NoCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Section = std::map<std::string, std::string, NoCaseLess>;
    std::map<std::string, Section, NoCaseLess> sections_;
};

// Holds the parsed form of one file and parses the file again whenever it may differ from what was
// parsed: another path, another file at the path, another size, modification or change time. File
// times are too coarse to tell apart two changes made within the same instant, so a file changed
// shortly before it was read is read again at the next lookup as well. Get thus always answers what
// a fresh read would. Not thread-safe.
class ProfileFileCache {
  public:
    // A file counts as settled, and its parsed form is reused, once its last change lies settleTime
    // before the read. Tests pass zero to reach the reuse at once.
    explicit ProfileFileCache(std::chrono::nanoseconds settleTime = std::chrono::seconds(2));

    // The file's profile; an empty one when the file is missing or unreadable. The reference is
    // valid until the next call.
    const ProfileFile& Get(const std::filesystem::path& file);

    // Changes each time Get parses anew (or finds the file unreadable), and only then: what was
    // built from one profile still holds while the generation stays.
    std::uint64_t Generation() const { return generation_; }

  private:
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modified = 0;  // ns since the epoch
        std::int64_t changed = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::chrono::nanoseconds settleTime_;
    std::filesystem::path path_;
    std::optional<Stamp> stamp_;  // set only while the parsed form may be reused
    ProfileFile profile_;
    std::uint64_t generation_ = 0;
};
