#pragma once

// Writing list files: one kind to one file, the export dialog's files, and the closing message that
// tells what was written.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/shared/byte_sink.h"

enum class ListFileStatus {
    Written,  // the whole file was written
    Skipped,  // the kind has no list file; nothing was asked
    Failed,   // nothing was written: the file is as it was before
};

struct ListFileResult {
    ListFileStatus status = ListFileStatus::Failed;
    // A text held a character outside code page 936, which was written as "?".
    bool substituted = false;
    // Numbers of the records whose member names held "|" (a blank was written in its place).
    std::vector<int32_t> recordsWithBar;
    // Why a failed file could not be written ("No space left on device"); empty for a file of a set
    // that was written but not put in place because another file of the set failed.
    std::string problem;
};

// Writes the list file of the kind: the header line, then the line of every present record in
// ascending record number. The file is replaced only when it was written whole. Kinds without a list
// file are skipped; a value outside the kinds fails.
ListFileResult ExportListFile(const Codeplug& cp, PortListKind kind, const std::filesystem::path& file,
                              const SinkOpener& open = OpenAtomicFileSink);

// A list file written into its sink and made ready, not yet in its file's place: a set's files all
// take their places at the end. `sink` is null when the file failed (or has no list file); dropped
// without FinishListFile, the file is left as it was.
struct PreparedListFile {
    ListFileResult result;  // Written only once finished
    std::unique_ptr<ByteSink> sink;
};
PreparedListFile PrepareListFile(const Codeplug& cp, PortListKind kind, const std::filesystem::path& file,
                                 const SinkOpener& open = OpenAtomicFileSink);
// Why the sink failed (ByteSink::Problem), or a general reason when it cannot tell or is null (it could
// not be opened).
std::string SinkProblem(const ByteSink* sink);
// Puts a prepared file in its place: the result, Written when that worked, Failed (as a fresh result)
// when it did not; a file that was not prepared gives the result it had.
ListFileResult FinishListFile(PreparedListFile& prepared);

struct ListFileOutcome {
    PortListKind kind = PortListKind::Channel;
    std::filesystem::path file;
    ListFileResult result;
};

struct ListExportReport {
    std::vector<ListFileOutcome> files;
    bool indexFailed = false;  // the ".LST" index of a set could not be written
    std::string indexProblem;  // why
    // A set of which a file or the index could not be written: no file was replaced, the set in the
    // folder is as it was.
    bool setKept = false;

    // Every file asked for, and the index, was written.
    bool ok() const;
};

// The export dialog's files: `paths` holds the file box of each kind (index = kind, 19 boxes); a
// kind that has a list file and a box that is not empty (cut at its first NUL, trailing blanks
// removed) is written, in ascending kind order.
ListExportReport ExportListFiles(const Codeplug& cp, std::span<const std::string> paths,
                                 const SinkOpener& open = OpenAtomicFileSink);

// The closing message: "Export Complete!" when everything was written, else the failed kinds with
// their files; then what had to be changed on the way (characters outside code page 936, member names
// holding "|").
std::string ListExportMessage(const ListExportReport& report);
// Shows ListExportMessage.
void ShowListExportReport(const ListExportReport& report);
