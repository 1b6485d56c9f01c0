#include "list_io/reading/list_set_import.h"

#include <map>
#include <optional>
#include <system_error>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/reading/list_file_encoding.h"
#include "list_io/shared/list_reason_texts.h"
#include "platform/file_io.h"

namespace {

constexpr std::size_t kMaxIndexBytes = 1u << 20;  // an index names a few dozen files
constexpr std::string_view kIndexError = "ImportFromFileListError";
// One entry per list kind: a set names each list once.
constexpr int32_t kMostEntries = kPortListKindCount;

// The values of the text: split at commas and line ends; a double quote starts or ends a quoted
// stretch (whose commas and line ends belong to the value) and is itself dropped; blanks around an
// unquoted value are removed; empty lines give no value.
std::vector<std::string> ReadValues(std::string_view text) {
    std::vector<std::string> values;
    std::string current;
    bool quoted = false;
    bool wasQuoted = false;
    bool pending = false;  // something stands since the last separator
    const auto finish = [&](bool lineEnd) {
        if (pending || !lineEnd) values.push_back(wasQuoted ? current : TrimNullStr(current));
        current.clear();
        quoted = false;
        wasQuoted = false;
        pending = false;
    };
    for (const char c : text) {
        if (c == '"') {
            // Blanks before the opening quote are not part of the value.
            if (!wasQuoted && current.find_first_not_of(" \t") == std::string::npos) current.clear();
            quoted = !quoted;
            wasQuoted = true;
            pending = true;
        } else if (!quoted && c == ',') {
            finish(false);
        } else if (!quoted && (c == '\r' || c == '\n')) {
            finish(true);
        } else {
            current += c;
            if (c != ' ' && c != '\t') pending = true;
        }
    }
    finish(true);
    return values;
}

std::optional<int32_t> WholeNumber(const std::string& text) {
    const auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    const auto whole = RoundToInt32(*value);
    if (!whole || static_cast<double>(*whole) != *value) return std::nullopt;
    return whole;
}

ListSetIndex Problem(std::string_view text) { return {{}, std::string(text)}; }

// A set's files lie beside its index: a name holding a folder ("/" or "\\"), or one that is a folder
// itself, would read a file from elsewhere.
bool NamesAFileBeside(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

std::string KindName(PortListKind kind) {
    const int value = static_cast<int>(kind);
    return value >= 0 && value < kPortListKindCount ? GetListKindName(kind) : std::to_string(value);
}

// The first entry that makes the index no set: one naming a file elsewhere, a list named again, one
// beyond the most a set names. Empty when there is none.
std::string EntryProblem(const std::vector<ListSetEntry>& entries) {
    std::map<int, std::size_t> firstOfKind;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ListSetEntry& entry = entries[i];
        const std::string number = std::to_string(i + 1);
        if (i >= static_cast<std::size_t>(kMostEntries)) {
            return ReasonText(reason_key::kSetTooManyKey,
                              {std::to_string(entries.size()), number, entry.fileName, std::to_string(kMostEntries)});
        }
        if (!NamesAFileBeside(entry.fileName)) {
            return ReasonText(reason_key::kSetEntryNotBesideKey, {number, entry.fileName});
        }
        const auto [earlier, first] = firstOfKind.try_emplace(static_cast<int>(entry.kind), i);
        if (!first) {
            return ReasonText(reason_key::kSetKindTwiceKey,
                              {number, KindName(entry.kind), entry.fileName, std::to_string(earlier->second + 1)});
        }
    }
    return {};
}

// The names in a folder, read once for all the entries that lie there; none when it cannot be read.
class FolderNames {
  public:
    const std::vector<std::string>& In(const std::filesystem::path& folder) {
        const auto [place, added] = names_.try_emplace(folder.native());
        if (!added) return place->second;
        std::error_code error;
        std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
        for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
            place->second.push_back(it->path().filename().string());
        }
        return place->second;
    }

  private:
    std::map<std::string, std::vector<std::string>> names_;
};

}  // namespace

ListSetIndex ParseListSetIndex(std::string_view text) {
    const std::vector<std::string> values = ReadValues(text);
    if (values.empty()) return Problem(kIndexError);
    const auto count = WholeNumber(values[0]);
    if (!count) return Problem(kIndexError);
    if (*count <= 0) return Problem(ReasonText(reason_key::kSetNoListsKey));
    if (static_cast<std::size_t>(*count) > (values.size() - 1) / 2) return Problem(kIndexError);
    ListSetIndex index;
    for (int32_t i = 0; i < *count; ++i) {
        const auto kind = WholeNumber(values[1 + 2 * static_cast<std::size_t>(i)]);
        if (!kind) return Problem(kIndexError);
        index.entries.push_back({static_cast<PortListKind>(*kind), values[2 + 2 * static_cast<std::size_t>(i)]});
    }
    if (std::string problem = EntryProblem(index.entries); !problem.empty()) return Problem(problem);
    return index;
}

ListSetIndex ReadListSetIndex(const std::filesystem::path& indexFile) {
    const FileReadResult file = ReadWholeFileBytes(indexFile, kMaxIndexBytes);
    if (file.status != FileReadStatus::Ok || file.truncated) return Problem(kIndexError);
    const ListFileText decoded = DecodeListFileBytes(file.bytes);
    if (!decoded.ok()) return Problem(std::string(kIndexError) + "\n" + decoded.problem);
    return ParseListSetIndex(decoded.text);
}

std::filesystem::path ListSetFilePath(const std::filesystem::path& indexFolder, const std::string& fileName) {
    // Each path built splits its whole text into parts again, so the result is made a path only once:
    // a name starting at the root (the one absolute form of a path here) stands alone, and one beside a
    // folder with a name of its own is joined to it as text, as `/` joins them.
    if (fileName.starts_with('/')) return fileName;
    if (!indexFolder.has_filename()) return indexFolder / fileName;
    std::string joined;
    joined.reserve(indexFolder.native().size() + 1 + fileName.size());
    joined.append(indexFolder.native()).append(1, std::filesystem::path::preferred_separator).append(fileName);
    return joined;
}

ListSetFiles FindListSetFiles(const std::filesystem::path& indexFolder, const std::vector<ListSetEntry>& entries) {
    ListSetFiles files;
    FolderNames folders;
    files.paths.reserve(entries.size());
    for (const auto& entry : entries) {
        std::filesystem::path path = ListSetFilePath(indexFolder, entry.fileName);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)) && path.has_filename()) {
            const std::filesystem::path folder = path.parent_path();
            const std::string wanted = path.filename().string();
            std::vector<std::filesystem::path> found;
            for (const auto& name : folders.In(folder)) {
                if (FileNamesEqualIgnoringCase(name, wanted)) found.push_back(folder / name);
            }
            if (found.size() == 1) path = found.front();
            if (found.size() > 1) {
                if (!files.problem.empty()) files.problem += "\n";
                std::string names;
                for (const auto& candidate : found) names += " \"" + candidate.string() + "\"";
                files.problem +=
                    ReasonText(reason_key::kSetCaseTwinsKey, {entry.fileName, std::to_string(found.size()), names});
            }
        }
        files.paths.push_back(std::move(path));
    }
    return files;
}
