#include "list_io/export/list_export.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_lines.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_texts.h"
#include "platform/streaming_file_writer.h"

namespace {

// A full list file takes a few tens of kilobytes; one reservation covers most.
constexpr std::size_t kFileBytesGuess = 64 * 1024;

// A file's header line depends on nothing but its kind, the language texts and the options that show
// or hide columns; a set export writes sixteen, each from a few dozen texts. Its bytes are kept and
// written again while the language file and the options stay as they were.
struct KeptHeaderLine {
    bool made = false;
    bool sameName = false;
    OptionBlockData options;
    std::string bytes;
    bool substituted = false;
};

void WriteHeaderLine(PortListKind kind, ListFieldWriter& out) {
    using Lines = std::array<KeptHeaderLine, kPortListKindCount>;
    // Never destroyed: a file may be written during exit.
    static thread_local auto* kept = new KeptForLanguageFile<Lines>;
    Lines& lines = kept->Current([] { return Lines{}; });
    const auto value = static_cast<std::size_t>(kind);
    if (value >= lines.size()) {
        WriteListHeaderLine(kind, out);
        return;
    }
    KeptHeaderLine& line = lines[value];
    const bool sameName = AllowSameName > 0;
    if (!line.made || line.sameName != sameName || !(line.options == OptionBlock)) {
        ListFileBuffer bytes;
        ListFieldWriter header(bytes);
        WriteListHeaderLine(kind, header);
        line = {true, sameName, OptionBlock, std::string(bytes.bytes()), header.substituted()};
    }
    out.AppendLines(line.bytes, line.substituted);
}

// Writes the file into the sink with one write and makes it ready; false when that failed.
bool WriteListFile(const Codeplug& cp, PortListKind kind, ByteSink& sink, ListFileResult& result) {
    const ListTextScope texts(ListTextCheck::Once);
    // Kept from file to file: a set export writes sixteen, and fresh memory for each costs more than
    // filling it.
    thread_local ListFileBuffer bytes;
    bytes.Clear();
    bytes.Reserve(kFileBytesGuess);
    ListFieldWriter out(bytes);
    WriteHeaderLine(kind, out);
    const int32_t capacity = GetListCapacity(kind);
    for (int32_t number = 1; number <= capacity; ++number) {
        ListRowNotes notes;
        if (WriteListRowLine(cp, kind, number, notes, out) && notes.memberNameHadBar) {
            result.recordsWithBar.push_back(number);
        }
    }
    result.substituted = out.substituted();
    return sink.Write(bytes.bytes()) && sink.Prepare();
}

}  // namespace

std::string SinkProblem(const ByteSink* sink) {
    std::string problem = sink != nullptr ? sink->Problem() : std::string();
    return problem.empty() ? ReasonText(reason_key::kNotWrittenKey) : problem;
}

PreparedListFile PrepareListFile(const Codeplug& cp, PortListKind kind, const std::filesystem::path& file,
                                 const SinkOpener& open) {
    PreparedListFile prepared;
    if (!HasListFile(kind)) {
        const int value = static_cast<int>(kind);
        if (value >= 0 && value < kPortListKindCount) prepared.result.status = ListFileStatus::Skipped;
        return prepared;
    }
    std::string problem;
    try {
        auto sink = open(file);
        if (sink != nullptr && WriteListFile(cp, kind, *sink, prepared.result)) {
            prepared.sink = std::move(sink);
        } else {
            problem = SinkProblem(sink.get());
        }
    } catch (const std::exception& error) {
        prepared.sink.reset();
        problem = error.what();
    }
    if (prepared.sink == nullptr) {
        prepared.result = ListFileResult{};
        prepared.result.problem = problem;
    }
    return prepared;
}

ListFileResult FinishListFile(PreparedListFile& prepared) {
    if (prepared.sink == nullptr) return prepared.result;
    bool finished = false;
    std::string problem;
    try {
        finished = prepared.sink->Finish();
        if (!finished) problem = SinkProblem(prepared.sink.get());
    } catch (const std::exception& error) {
        problem = error.what();
    }
    prepared.sink.reset();
    if (!finished) {
        ListFileResult failed;
        failed.problem = problem;
        return failed;
    }
    prepared.result.status = ListFileStatus::Written;
    return prepared.result;
}

ListFileResult ExportListFile(const Codeplug& cp, PortListKind kind, const std::filesystem::path& file,
                              const SinkOpener& open) {
    PreparedListFile prepared = PrepareListFile(cp, kind, file, open);
    return FinishListFile(prepared);
}

bool ListExportReport::ok() const {
    return !indexFailed && std::none_of(files.begin(), files.end(), [](const ListFileOutcome& outcome) {
        return outcome.result.status == ListFileStatus::Failed;
    });
}

ListExportReport ExportListFiles(const Codeplug& cp, std::span<const std::string> paths, const SinkOpener& open) {
    const SaveBatch batch;  // one sweep per folder for all the files
    ListExportReport report;
    for (int value = 0; value < kPortListKindCount && value < static_cast<int>(paths.size()); ++value) {
        const auto kind = static_cast<PortListKind>(value);
        const std::string path = CutNullStr(paths[static_cast<std::size_t>(value)]);
        if (!HasListFile(kind) || path.empty()) continue;
        report.files.push_back({kind, path, ExportListFile(cp, kind, path, open)});
    }
    return report;
}

std::string ListExportMessage(const ListExportReport& report) {
    std::vector<std::string> failedKinds;
    std::vector<std::string> failedFiles;
    std::vector<std::string> substitutedKinds;
    std::vector<std::string> barRecords;
    for (const auto& outcome : report.files) {
        const std::string name = GetListKindName(outcome.kind);
        const ListFileResult& result = outcome.result;
        // A file of a set kept whole that was written but not put in place failed for another's sake.
        const bool withheld = report.setKept && result.problem.empty();
        if (result.status == ListFileStatus::Failed && !withheld) {
            failedKinds.push_back(name);
            failedFiles.push_back("ExportToFileError---" + std::to_string(static_cast<int>(outcome.kind)) + "--" +
                                  outcome.file.string() + (result.problem.empty() ? "" : ": " + result.problem));
        }
        if (result.status != ListFileStatus::Written) continue;
        if (result.substituted) substitutedKinds.push_back(name);
        if (!result.recordsWithBar.empty()) {
            std::vector<std::string> numbers;
            for (const int32_t number : result.recordsWithBar) numbers.push_back(std::to_string(number));
            barRecords.push_back(name + " " + JoinTexts(numbers, ", "));
        }
    }

    std::string message;
    if (report.ok()) {
        message = "Export Complete!";
    } else {
        if (report.setKept) {
            message = ReasonText(reason_key::kSetNotExportedKey) + "\n";
        } else if (!failedKinds.empty()) {
            message = ReasonText(reason_key::kNotExportedKey, {JoinTexts(failedKinds, ", ")}) + "\n";
        }
        message += JoinTexts(failedFiles, "\n");
        if (report.indexFailed) {
            message += (failedFiles.empty() ? "" : "\n") + std::string("ExportToFileListError") +
                       (report.indexProblem.empty() ? "" : ": " + report.indexProblem);
        }
    }
    if (!substitutedKinds.empty()) {
        message += "\n\n" + ReasonText(reason_key::kQuestionMarksKey, {JoinTexts(substitutedKinds, ", ")});
    }
    if (!barRecords.empty()) {
        message += "\n\n" + ReasonText(reason_key::kBarsKey, {JoinTexts(barRecords, "; ")});
    }
    return message;
}

void ShowListExportReport(const ListExportReport& report) { Ui().ShowMessage(ListExportMessage(report)); }
