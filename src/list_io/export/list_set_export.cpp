#include "list_io/export/list_set_export.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/language.h"
#include "core/unicode.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/shared/list_texts.h"
#include "platform/codepage.h"
#include "platform/streaming_file_writer.h"

std::vector<ListSetEntry> ListSetTable;

namespace {

constexpr std::string_view kExtension = ".CSV";
constexpr std::string_view kUnsafe = "/\\:*?\"<>|";
constexpr std::size_t kMaxStemBytes = 200;  // file names hold at most 255 bytes

bool IsSafeChar(std::string_view ch) {
    if (ch.size() == 1) {
        const auto c = static_cast<unsigned char>(ch.front());
        return c >= 0x20 && c != 0x7F && kUnsafe.find(ch.front()) == std::string_view::npos;
    }
    // The index names its files in code page 936, so each name must survive the trip.
    return Cp936ToUtf8(Utf8ToCp936(ch)) == ch;
}

bool IsTaken(const std::vector<std::string>& taken, std::string_view name) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const std::string& other) { return FileNamesEqualIgnoringCase(other, name); });
}

// The name, or the name with the kind number (and then a counter) added before its extension,
// whichever is free.
std::string MakeUnique(const std::string& name, PortListKind kind, const std::vector<std::string>& taken) {
    if (!IsTaken(taken, name)) return name;
    const std::size_t dot = name.rfind('.');
    const std::size_t split = dot == std::string::npos || dot == 0 ? name.size() : dot;
    const std::string stem = name.substr(0, split) + "_" + std::to_string(static_cast<int>(kind));
    const std::string extension = name.substr(split);
    std::string candidate = stem + extension;
    for (int n = 2; IsTaken(taken, candidate); ++n) candidate = stem + "_" + std::to_string(n) + extension;
    return candidate;
}

std::string_view WithoutExtension(std::string_view name) {
    if (name.size() >= kExtension.size() &&
        FileNamesEqualIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension)) {
        name.remove_suffix(kExtension.size());
    }
    return name;
}

// A name that can stand in the index folder as it is: safe characters only, not empty, not dots only.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxStemBytes + kExtension.size()) return false;
    if (name.find_first_not_of('.') == std::string_view::npos) return false;
    const std::vector<std::string_view> chars = SplitUtf8Characters(name);
    return std::all_of(chars.begin(), chars.end(), IsSafeChar);
}

// The whole index goes to the sink in one write, not yet finished.
bool WriteIndex(const std::vector<ListSetEntry>& entries, ByteSink& sink) {
    std::string bytes;
    const auto addLine = [&bytes](const std::string& utf8Line) {
        AppendCp936(utf8Line, bytes);  // the names were made to survive code page 936
        bytes += "\r\n";
    };
    addLine(std::to_string(entries.size()));
    for (const auto& entry : entries) {
        addLine(std::to_string(static_cast<int>(entry.kind)) + ",\"" + entry.fileName + "\"");
    }
    return sink.Write(bytes);
}

}  // namespace

bool FileNamesEqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string MakeListFileName(std::string_view caption, PortListKind kind) {
    std::string stem;
    for (const std::string_view ch : SplitUtf8Characters(caption)) {
        if (ch == "&" || ch == " " || ch == "\t") continue;
        const std::string_view part = IsSafeChar(ch) ? ch : std::string_view("_");
        if (stem.size() + part.size() > kMaxStemBytes) break;
        stem += part;
    }
    if (stem.find_first_not_of('.') == std::string::npos) stem = "List" + std::to_string(static_cast<int>(kind));
    return stem + std::string(kExtension);
}

void BuildListSetTable() {
    const LanguageTextScope texts;  // one look at the language file for every caption
    // The names come from the captions alone, so they are kept while the language file stays as it was.
    static auto* kept = new KeptForLanguageFile<std::vector<ListSetEntry>>;  // the table may be built during exit
    ListSetTable = kept->Current([] {
        std::vector<ListSetEntry> table;
        std::vector<std::string> taken;
        for (int value = 0; value < kPortListKindCount; ++value) {
            const auto kind = static_cast<PortListKind>(value);
            std::string name = MakeUnique(MakeListFileName(GetListKindCaption(kind), kind), kind, taken);
            taken.push_back(name);
            table.push_back({kind, std::move(name)});
        }
        return table;
    });
}

ListExportReport ExportListSet(const Codeplug& cp, const std::filesystem::path& indexFile, const SinkOpener& open) {
    const ListTextScope texts(ListTextCheck::Once);  // one state of the language file for every file
    const SaveBatch batch;                           // one sweep of the folder for all the files
    ListExportReport report;
    const std::filesystem::path folder = indexFile.parent_path();

    // The list files must not take the index's place.
    std::vector<std::string> taken{indexFile.filename().string()};
    std::vector<ListSetEntry> entries;
    for (auto& entry : ListSetTable) {
        if (!HasListFile(entry.kind)) continue;
        if (!IsPlainFileName(entry.fileName)) {
            entry.fileName = MakeListFileName(WithoutExtension(entry.fileName), entry.kind);
        }
        entry.fileName = MakeUnique(entry.fileName, entry.kind, taken);
        taken.push_back(entry.fileName);
        entries.push_back(entry);
    }

    // Every file, the index included, is written to its temporary first; only when all were written do
    // they take their places, the index last. A file that could not be written (a full disk, a file
    // that may not be replaced) leaves every old file as it was and no temporary behind: the folder
    // stays one consistent set.
    std::vector<PreparedListFile> prepared;
    prepared.reserve(entries.size());
    for (const auto& entry : entries) prepared.push_back(PrepareListFile(cp, entry.kind, folder / entry.fileName, open));
    std::unique_ptr<ByteSink> index;
    try {
        index = open(indexFile);
        if (index == nullptr || !(WriteIndex(entries, *index) && index->Prepare())) {
            report.indexProblem = SinkProblem(index.get());
            index.reset();
        }
    } catch (const std::exception& error) {
        report.indexProblem = error.what();
        index.reset();
    }

    const bool allPrepared = index != nullptr && std::all_of(prepared.begin(), prepared.end(),
                                                             [](const auto& file) { return file.sink != nullptr; });
    if (!allPrepared) {
        report.setKept = true;
        report.indexFailed = index == nullptr;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // A file written to its temporary is reported failed without a reason of its own.
            ListFileResult result = prepared[i].sink != nullptr ? ListFileResult{} : prepared[i].result;
            report.files.push_back({entries[i].kind, folder / entries[i].fileName, std::move(result)});
        }
        return report;  // dropping the prepared sinks removes their temporaries
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        report.files.push_back({entries[i].kind, folder / entries[i].fileName, FinishListFile(prepared[i])});
    }
    try {
        report.indexFailed = !index->Finish();
        if (report.indexFailed) report.indexProblem = SinkProblem(index.get());
    } catch (const std::exception& error) {
        report.indexFailed = true;
        report.indexProblem = error.what();
    }
    return report;
}
