#include "platform/profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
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
        const auto content = ReadFileBytes(file);
        if (content.status != FileReadStatus::Ok) return std::string(defaultValue);
        return std::string(ProfileFile::Parse(content.bytes).Get(section, key).value_or(defaultValue));
    } catch (...) {
        return std::string(defaultValue);
    }
}

bool ProfileWriteString(const fs::path& file, std::string_view section, std::string_view key, std::string_view value) {
    try {
        const auto sectionName = Trim(section);
        const auto keyName = Trim(key);
        if (!Storable(sectionName, keyName, value)) return false;
        const auto content = ReadFileBytes(file);  // through a link, the file it points to
        if (content.status == FileReadStatus::Failed) return false;
        const auto updated = WithKey(content.bytes, sectionName, keyName, value);
        if (content.status == FileReadStatus::Ok && updated == content.bytes) return true;
        return WriteFileAtomically(file, updated);
    } catch (...) {
        return false;
    }
}

bool ProfileFile::NoCaseLess::operator()(std::string_view a, std::string_view b) const {
    const auto common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

ProfileFile ProfileFile::Parse(std::string_view content) {
    if (content.starts_with(kBom)) content.remove_prefix(kBom.size());
    ProfileFile profile;
    Section* current = nullptr;  // none before the first section and inside a repeated one
    for (const auto& line : SplitLines(content)) {
        const auto parsed = ParseLine(line.text);
        if (parsed.kind == LineKind::Section) {
            auto [entry, added] = profile.sections_.try_emplace(std::string(parsed.name));
            current = added ? &entry->second : nullptr;
        } else if (parsed.kind == LineKind::Key && current) {
            current->try_emplace(std::string(parsed.name), Unquote(parsed.value));
        }
    }
    return profile;
}

std::optional<std::string_view> ProfileFile::Get(std::string_view section, std::string_view key) const {
    const auto foundSection = sections_.find(Trim(section));
    if (foundSection == sections_.end()) return std::nullopt;
    const auto foundKey = foundSection->second.find(Trim(key));
    if (foundKey == foundSection->second.end()) return std::nullopt;
    return foundKey->second;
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
        const auto content = ReadFileBytes(file);
        if (content.status != FileReadStatus::Ok) return profile_;
        profile_ = ProfileFile::Parse(content.bytes);
        path_ = file;
        const auto stamp = stampOf(content.info);
        if (stamp.changed + settleTime_.count() <= readStart) stamp_ = stamp;
    } catch (...) {
        profile_ = {};
    }
    return profile_;
}
