#include "platform/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// Byte order with ASCII letters folded to lower case.
struct NoCaseLess {
    bool operator()(std::string_view a, std::string_view b) const {
        const auto common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
            const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};

// FNV-1a over the section and the key with ASCII letters folded, a separator between them.
std::size_t HashNoCase(std::string_view section, std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (const char c : section) add(static_cast<unsigned char>(AsciiLower(c)));
    add(0);
    for (const char c : key) add(static_cast<unsigned char>(AsciiLower(c)));
    return static_cast<std::size_t>(hash);
}

// A quoted value keeps its inner blanks; the quotes themselves are not part of it.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

struct Line {
    std::string_view text;  // without its line end
    std::string_view end;   // "\n", "\r\n", or empty for a last line without one
};

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    while (!content.empty()) {
        const auto newline = content.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({content, {}});
            break;
        }
        const bool crlf = newline > 0 && content[newline - 1] == '\r';
        const auto textLength = crlf ? newline - 1 : newline;
        lines.push_back({content.substr(0, textLength), content.substr(textLength, newline + 1 - textLength)});
        content.remove_prefix(newline + 1);
    }
    return lines;
}

enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // trimmed, quotes still on
};

ParsedLine ParseLine(std::string_view text) {
    const auto line = Trim(text);
    if (line.empty()) return {LineKind::Blank, {}, {}};
    if (line.front() == ';') return {LineKind::Comment, {}, {}};
    if (line.front() == '[') {
        const auto close = line.find(']');
        const auto name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
        return {LineKind::Section, Trim(name), {}};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {LineKind::Other, {}, {}};
    return {LineKind::Key, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

struct Location {
    std::optional<std::size_t> header;  // the first section of the name
    std::size_t lastContent = 0;        // its last line that is neither blank nor a comment
    std::optional<std::size_t> key;     // the first line of the key in that section
};

Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Location found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto parsed = ParseLine(lines[i].text);
        if (parsed.kind == LineKind::Section) {
            if (found.header) break;
            if (EqualsNoCase(parsed.name, section)) found.header = found.lastContent = i;
            continue;
        }
        if (!found.header) continue;
        if (parsed.kind == LineKind::Key && EqualsNoCase(parsed.name, key)) {
            found.key = i;
            break;
        }
        if (parsed.kind == LineKind::Key || parsed.kind == LineKind::Other) found.lastContent = i;
    }
    return found;
}

bool Storable(std::string_view section, std::string_view key, std::string_view value) {
    constexpr std::string_view kLineBreaks = "\r\n";
    if (key.empty() || key.front() == ';' || key.front() == '[' || key.find('=') != std::string_view::npos) {
        return false;
    }
    return section.find(']') == std::string_view::npos &&
           section.find_first_of(kLineBreaks) == std::string_view::npos &&
           key.find_first_of(kLineBreaks) == std::string_view::npos &&
           value.find_first_of(kLineBreaks) == std::string_view::npos;
}

std::string WithKey(std::string_view original, std::string_view section, std::string_view key, std::string_view value) {
    std::string_view bom;
    if (original.starts_with(kBom)) bom = kBom;
    const auto lines = SplitLines(original.substr(bom.size()));

    std::string_view lineEnd = "\n";
    for (const auto& line : lines) {
        if (!line.end.empty()) {
            lineEnd = line.end;
            break;
        }
    }

    std::string result(bom);
    auto append = [&](std::string_view text, std::string_view end) {
        result += text;
        result += end;
    };
    auto appendKey = [&](std::string_view name) {
        result += name;
        result += '=';
        result += value;
        result += lineEnd;
    };
    // A line that is followed by a new one needs a line end even when it was the last.
    auto appendEnded = [&](const Line& line) { append(line.text, line.end.empty() ? lineEnd : line.end); };

    const auto found = Find(lines, section, key);
    if (found.key) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == *found.key) {
                result += ParseLine(lines[i].text).name;  // keeps the spelling the file already uses
                result += '=';
                result += value;
                result += lines[i].end;
            } else {
                append(lines[i].text, lines[i].end);
            }
        }
    } else if (found.header) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == found.lastContent) {
                appendEnded(lines[i]);
                appendKey(key);
            } else {
                append(lines[i].text, lines[i].end);
            }
        }
    } else {
        for (const auto& line : lines) appendEnded(line);
        if (!lines.empty() && ParseLine(lines.back().text).kind != LineKind::Blank) result += lineEnd;
        result += '[';
        result += section;
        result += ']';
        result += lineEnd;
        appendKey(key);
    }
    return result;
}

}  // namespace

std::string ProfileReadString(const fs::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue) {
    try {
        auto content = ReadWholeFileBytes(file, kMaxSettingsFileSize);
        if (content.status != FileReadStatus::Ok) return std::string(defaultValue);
        return std::string(ProfileFile::Parse(std::move(content.bytes)).Get(section, key).value_or(defaultValue));
    } catch (...) {
        return std::string(defaultValue);
    }
}

namespace {

std::atomic<std::int64_t> lockWaitMs{2000};

// The lock files whose wait ran out in this run and whose lock no write has had since: their writes
// do not wait again. Never destroyed: the last writes come at exit.
std::mutex lockWaitsMutex;
std::set<fs::path>& ExpiredLockWaits() {
    static auto* expired = new std::set<fs::path>;
    return *expired;
}

// An exclusive lock on a settings file's lock file while it lives: one writer at a time reads,
// changes and replaces the file. The lock is on a file of its own, as the replacement is a new file
// that a lock on the old one would not cover. A process that holds the lock and never lets go (one
// stopped mid-write, a hung network folder) must not stop this one: the lock is asked for without
// blocking, again and again for a bounded time, and then given up.
class WriteTurn {
  public:
    explicit WriteTurn(const fs::path& lockFile) : lockFile_(lockFile) {
        constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
        if (fd_ < 0) {
            error_ = errno;
            // Another user's lock file, which this one may not write, still takes a lock.
            if (error_ == EACCES) fd_ = ::open(lockFile.c_str(), O_RDONLY | kFlags);
            if (fd_ < 0) return;
        }
        if (!Lock()) {
            ::close(fd_);
            fd_ = -1;
            timedOut_ = true;
        }
    }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;
    ~WriteTurn() {
        if (fd_ >= 0) ::close(fd_);  // ends the lock
    }

    bool Held() const { return fd_ >= 0; }
    // Why the turn was not had.
    std::string Why() const {
        if (!timedOut_) return FileWriteFailureText(error_);
        return "another process has held its lock file \"" + lockFile_.string() +
               "\" for longer than a write waits (that process may be stopped or hung)";
    }

  private:
    // True once the lock is held, or when the file system has no locks (then writes go without
    // turns, as they always did).
    bool Lock() {
        using Clock = std::chrono::steady_clock;
        constexpr auto kPause = std::chrono::milliseconds(5);
        bool expired = false;
        {
            const std::lock_guard guard(lockWaitsMutex);
            expired = ExpiredLockWaits().contains(lockFile_);
        }
        const auto deadline = Clock::now() + ProfileLockWait();
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) {
                if (expired) {
                    const std::lock_guard guard(lockWaitsMutex);
                    ExpiredLockWaits().erase(lockFile_);
                }
                return true;
            }
            if (errno == EINTR) continue;
            const auto now = Clock::now();
            if (expired || now >= deadline) break;
            std::this_thread::sleep_for(std::min<Clock::duration>(kPause, deadline - now));
        }
        const std::lock_guard guard(lockWaitsMutex);
        ExpiredLockWaits().insert(lockFile_);
        return false;
    }

    fs::path lockFile_;
    int fd_ = -1;
    int error_ = 0;
    bool timedOut_ = false;
};

ProfileWriteResult NotWritten(std::string why) { return {false, std::move(why), false}; }

std::string TooLargeText() {
    return "the file is larger than " + std::to_string(kMaxSettingsFileSize / (1024 * 1024)) +
           " MB, more than a settings file ever holds, and is left as it is";
}

}  // namespace

fs::path ProfileLockFile(const fs::path& file) {
    fs::path target = file;
    std::error_code error;
    if (fs::is_symlink(file, error)) {
        auto resolved = fs::canonical(file, error);
        if (!error) target = std::move(resolved);
    }
    return target.parent_path() / ("." + target.filename().string() + ".lock");
}

std::chrono::milliseconds ProfileLockWait() { return std::chrono::milliseconds(lockWaitMs.load()); }

void SetProfileLockWait(std::chrono::milliseconds wait) { lockWaitMs = wait.count(); }

ProfileWriteResult ProfileWriteString(const fs::path& file, std::string_view section, std::string_view key,
                                      std::string_view value, const fs::path& startFrom) {
    try {
        const auto sectionName = Trim(section);
        const auto keyName = Trim(key);
        if (!Storable(sectionName, keyName, value)) {
            return NotWritten("the name or the value does not fit on one line of a settings file");
        }
        // Nothing to lock beside what is no file (a folder given by mistake).
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return NotWritten(FileWriteFailureText(0));

        const WriteTurn turn(ProfileLockFile(file));
        if (!turn.Held()) return NotWritten(turn.Why());
        errno = 0;
        // Through a link, the file it points to. A file too large to read is never rewritten from a part.
        auto content = ReadWholeFileBytes(file, kMaxSettingsFileSize);
        if (content.truncated) return {false, TooLargeText(), true};
        if (content.status == FileReadStatus::Failed) return NotWritten(FileWriteFailureText(errno));
        if (content.status == FileReadStatus::Missing && !startFrom.empty()) {
            auto start = ReadWholeFileBytes(startFrom, kMaxSettingsFileSize);
            if (start.status == FileReadStatus::Ok) content.bytes = std::move(start.bytes);
        }
        const auto updated = WithKey(content.bytes, sectionName, keyName, value);
        if (content.status == FileReadStatus::Ok && updated == content.bytes) return {true, {}, false};
        // The writer leaves the failing call's errno; a refusal by the file's mode sets none.
        errno = 0;
        if (WriteFileAtomically(file, updated)) return {true, {}, false};
        return NotWritten(FileWriteFailureText(errno));
    } catch (const std::bad_alloc&) {
        return NotWritten(FileWriteFailureText(ENOMEM));
    } catch (const std::system_error& error) {
        return NotWritten(error.code().message());
    } catch (...) {
        return NotWritten("an unexpected error");
    }
}

ProfileFile ProfileFile::Parse(std::string content) {
    ProfileFile profile;
    profile.text_ = std::make_shared<const std::string>(std::move(content));
    std::string_view rest = *profile.text_;
    if (rest.starts_with(kBom)) rest.remove_prefix(kBom.size());
    // Every key line holds a line end (but the last) and a '=': room for them all without regrowth.
    const auto lines = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
    profile.entries_.reserve(std::min(lines, static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '='))));

    std::set<std::string_view, NoCaseLess> sections;  // seen so far: a repeated one is not used
    std::optional<std::string_view> current;          // none before the first section and in a repeated one
    while (!rest.empty()) {
        const auto newline = rest.find('\n');
        auto text = rest.substr(0, newline);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        if (newline != std::string_view::npos && text.ends_with('\r')) text.remove_suffix(1);
        const auto parsed = ParseLine(text);
        if (parsed.kind == LineKind::Section) {
            current = sections.insert(parsed.name).second ? std::optional(parsed.name) : std::nullopt;
        } else if (parsed.kind == LineKind::Key && current) {
            profile.entries_.push_back({*current, parsed.name, Unquote(parsed.value)});
        }
    }

    // At most half full; the first entry of a key takes the slot, a later one of the same key none.
    auto& slots = profile.slots_;
    slots.assign(std::bit_ceil(2 * profile.entries_.size() + 1), 0);
    for (std::size_t index = 0; index < profile.entries_.size(); ++index) {
        const Entry& entry = profile.entries_[index];
        const std::size_t hash = HashNoCase(entry.section, entry.key);
        if (profile.Find(entry.section, entry.key, hash)) continue;
        std::size_t slot = hash & (slots.size() - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = static_cast<std::uint32_t>(index + 1);
    }
    return profile;
}

const ProfileFile::Entry* ProfileFile::Find(std::string_view section, std::string_view key, std::size_t hash) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t slot = hash & (slots_.size() - 1); slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
        const Entry& entry = entries_[slots_[slot] - 1];
        if (EqualsNoCase(entry.key, key) && EqualsNoCase(entry.section, section)) return &entry;
    }
    return nullptr;
}

std::optional<std::string_view> ProfileFile::Get(std::string_view section, std::string_view key) const {
    section = Trim(section);
    key = Trim(key);
    const Entry* found = Find(section, key, HashNoCase(section, key));
    if (found == nullptr) return std::nullopt;
    return found->value;
}

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

ProfileFileCache::ProfileFileCache(std::chrono::nanoseconds settleTime) : settleTime_(settleTime) {}

const ProfileFile& ProfileFileCache::Get(const fs::path& file) {
    auto stampOf = [](const struct stat& info) {
        return Stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    };
    struct stat info {};
    if (stamp_ && file == path_ && ::stat(file.c_str(), &info) == 0 && stampOf(info) == *stamp_) return profile_;

    stamp_.reset();
    path_.clear();
    profile_ = {};
    ++generation_;
    try {
        // Taken before the read: a change made after it cannot carry an earlier change time.
        const auto readStart =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        auto content = ReadFileBytes(file);
        if (content.status != FileReadStatus::Ok) return profile_;
        profile_ = ProfileFile::Parse(std::move(content.bytes));
        path_ = file;
        const auto stamp = stampOf(content.info);
        if (stamp.changed + settleTime_.count() <= readStart) stamp_ = stamp;
    } catch (...) {
        profile_ = {};
    }
    return profile_;
}
