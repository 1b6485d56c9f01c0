#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Settings files in the classic private-profile layout ("[section]" lines, "key=value" lines,
// ';' comment lines), UTF-8 text with LF or CR LF line ends, read and written one key at a time.
// Section and key names compare case-insensitively (ASCII) with surrounding blanks ignored.
// Only the first section of a given name is used; keys of a repeated section are not seen.

// A settings file larger than this is neither read nor written: it gives the defaults and is left as it is.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 1024 * 1024;

// The value of the key, blanks around it removed, or without its quotes when the whole value is
// quoted ("..." or '...'). A missing or unreadable file, section or key gives defaultValue, and so
// does a file larger than kMaxSettingsFileSize.
std::string ProfileReadString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

// What a write did: true when the file holds the value, else why it was not written.
struct ProfileWriteResult {
    bool written = false;
    std::string why;        // when not written: the system's description of the failure, or what was refused
    bool tooLarge = false;  // not written as the file is larger than kMaxSettingsFileSize

    explicit operator bool() const { return written; }
};

// Sets the key to the value, leaving every other line as it was. A missing key is added at the end
// of its section, a missing section at the end of the file, a missing file is created (its folder
// is not). The file is replaced atomically. Processes writing the same file at once take turns: an
// exclusive lock on the file's lock file (".<name>.lock" beside it, left there) is held from the read
// to the replacement, so no write loses what another one wrote. A write waits at most
// ProfileLockWait() for its turn and then fails; after such a wait ran out, later writes of the same
// file fail at once while the lock is still held elsewhere, until one gets its turn. Fails as well
// when the file or its lock file cannot be read or written, when the file is larger than
// kMaxSettingsFileSize, or when a name or the value would not fit on one line (line breaks, '=' in
// the key, ']' in the section); the file is then unchanged. A missing file starts from what
// `startFrom` holds, when that file can be read and is not too large (a shipped default the user's
// copy replaces).
ProfileWriteResult ProfileWriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                                      std::string_view value, const std::filesystem::path& startFrom = {});

// How long a write waits for another process to end its turn: about 2 s. Tests shorten it.
std::chrono::milliseconds ProfileLockWait();
void SetProfileLockWait(std::chrono::milliseconds wait);

// The lock file that writes of `file` take turns on; a file reached through a link has the lock file
// of the file it points to.
std::filesystem::path ProfileLockFile(const std::filesystem::path& file);

// A whole settings file parsed once, for callers that look up many keys of one file. Lookups follow
// exactly the rules of ProfileReadString, which is built on it.
class ProfileFile {
  public:
    // The profile of a file's bytes, which it keeps; a leading UTF-8 byte order mark is skipped.
    static ProfileFile Parse(std::string content);

    // The value as ProfileReadString gives it, or nothing when the section or the key is missing.
    // The view lives as long as the profile (or a copy of it).
    std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;
    // True when no section holds a key.
    bool Empty() const { return entries_.empty(); }

  private:
    // Views into text_: the file is parsed without a copy of each name and value.
    struct Entry {
        std::string_view section;
        std::string_view key;
        std::string_view value;  // without its quotes
    };
    const Entry* Find(std::string_view section, std::string_view key, std::size_t hash) const;

    std::shared_ptr<const std::string> text_;
    std::vector<Entry> entries_;        // in the file's order
    std::vector<std::uint32_t> slots_;  // a hash table of the first entry of each key: index + 1, 0 when free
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
