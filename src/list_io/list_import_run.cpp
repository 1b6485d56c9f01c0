#include "list_io/list_import_run.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

#include "codeplug_file/file_progress.h"
#include "core/fixed_text.h"
#include "core/list_cursors.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/merge/list_merge.h"
#include "list_io/reading/list_import.h"
#include "list_io/reading/list_import_carried_names.h"
#include "list_io/reading/list_import_conflicts.h"
#include "list_io/reading/list_import_scratch.h"
#include "list_io/reading/list_set_import.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_texts.h"

namespace {

constexpr int32_t kProgressCaptionKey = 30603;
constexpr int32_t kOfferLogKey = 99011;
constexpr std::string_view kComplete = "Import Complete!";

constexpr int32_t kRoamingExportedOnlyKey = 99220;
// The word after the number of notes: one note, several notes.
constexpr int32_t kOneNoteKey = 99200;
constexpr int32_t kNotesKey = 99201;

void OfferConflictLog(const ImportConflictState& state, const ConflictLogViewer& showLog) {
    if (!state.HasConflicts()) return;
    if (Ui().ShowMessage(ListText(kOfferLogKey), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes && showLog) {
        showLog(state.ConflictLog);
    }
}

// "Import Complete!" with the number of notes, and the notes: first what the reading noted (files
// numbered by line first), then the merge's.
void ShowCompletion(std::vector<std::string> notes, MergeReport report) {
    notes.insert(notes.end(), std::make_move_iterator(report.notes.begin()),
                 std::make_move_iterator(report.notes.end()));
    if (notes.empty()) {
        Ui().ShowMessage(kComplete, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const std::string summary = std::string(kComplete) + " " + std::to_string(notes.size()) + " " +
                                ListText(notes.size() == 1 ? kOneNoteKey : kNotesKey);
    Ui().ShowReport(summary, notes, MsgIcon::Information);
}

// The working copy and the staging copy an import needs. Built afresh they cost more than reading a
// small list set, so the last import's pair is kept for the next: the working copy is assigned the
// parts of the current codeplug an import reads or writes, and each staged kind is reset before a
// file of it is read.
struct ImportScratch {
    std::unique_ptr<Codeplug> work;
    std::unique_ptr<StagedLists> staged;
};

ImportScratch& SpareScratch() {
    static ImportScratch spare;
    return spare;
}

// The spare pair, or a new one while an import holds it; given back by the destructor, so a pair an
// exception interrupted is dropped instead.
class ScratchLease {
  public:
    explicit ScratchLease(const Codeplug& current) : scratch_(std::exchange(SpareScratch(), {})) {
        if (!scratch_.work) scratch_.work = std::make_unique<Codeplug>();
        CopyImportParts(current, *scratch_.work);
        if (!scratch_.staged) scratch_.staged = std::make_unique<StagedLists>();
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    ~ScratchLease() {
        if (std::uncaught_exceptions() == 0 && !SpareScratch().work) SpareScratch() = std::move(scratch_);
    }

    Codeplug& work() { return *scratch_.work; }
    StagedLists& staged() { return *scratch_.staged; }

  private:
    ImportScratch scratch_;
};

// Reads every file into the session; false when one of them stopped the import.
bool ReadFiles(std::span<const ListImportFile> files, ListImportSession& session, bool stepStages) {
    for (const auto& file : files) {
        const int32_t stage = ProgressStage;
        const ListImportResult result = ImportListFromFile(session, file.kind, file.path);
        if (result.status == ListImportStatus::Stopped) return false;
        if (stepStages && ProgressStage == stage && GetListCapacity(file.kind) > 0) NextProgressStage();
    }
    return true;
}

bool Import(std::span<const ListImportFile> files, const ConflictLogViewer& showLog, Codeplug& current,
            ImportConflictState& state) {
    // The work happens on copies; the current codeplug changes only by the last exchange.
    ScratchLease scratch(current);
    Codeplug* const work = &scratch.work();
    StagedLists* const staged = &scratch.staged();
    const int16_t allowSameName = AllowSameName;

    // Every file is read and checked before anything is asked: a repeated ID found on the way, or a
    // repeated name that the same records did not carry before, only marks that the files are to be
    // read again with the questions.
    bool conflictFound = false;
    ImportCarriedNames carried(current);
    RepeatedImportNames repeatedNames;
    ListImportHooks hooks;
    hooks.stepProgress = StepProgressItem;
    hooks.checkRecord = [&](PortListKind kind, int32_t number, const ColumnMap& columns, ListRecordCells& fields) {
        if (FindsImportConflict(*staged, allowSameName, kind, number, columns, fields, state, &repeatedNames)) {
            conflictFound = true;
        }
        // The line's header as the check found it: compared with the one before only once.
        carried.Count(kind, columns, fields, state.HeaderClashCells.header);
        return true;
    };
    auto session = std::make_unique<ListImportSession>(*staged, *work, std::move(hooks));
    // Only the kinds the files carry are reset, each as its first file is read.
    ClearStagedImportMarks(*staged);

    ResetFileProgress();
    bool anyStage = false;
    for (const auto& file : files) {
        const int32_t capacity = GetListCapacity(file.kind);
        if (capacity > 0) {
            AddProgressStage(capacity);
            anyStage = true;
        }
    }
    if (anyStage) ShowFileProgress(ListText(kProgressCaptionKey));
    ReadFiles(files, *session, true);
    CloseFileProgress();
    if (!session->problems().empty()) {
        Ui().ShowReport(session->problems().Summary(), session->problems().Lines(), MsgIcon::Exclamation);
        return false;
    }

    const auto nameCarried = [&carried](PortListKind kind, std::string_view name) {
        return carried.Carried(kind, name);
    };
    conflictFound = conflictFound || std::any_of(repeatedNames.begin(), repeatedNames.end(), [&](const auto& name) {
                        return !nameCarried(name.first, name.second);
                    });
    if (conflictFound) {
        state = ImportConflictState{};
        state.NameCarried = nameCarried;
        ListImportHooks asking;
        asking.checkRecord = [&](PortListKind kind, int32_t number, const ColumnMap& columns,
                                 ListRecordCells& fields) {
            return ReactToImportConflicts(*staged, allowSameName, kind, number, columns, fields, state);
        };
        session = std::make_unique<ListImportSession>(*staged, *work, std::move(asking));
        ClearStagedImportMarks(*staged);
        const bool read = ReadFiles(files, *session, false);
        // A file changed between the two readings is refused as it now stands.
        if (read && !session->problems().empty()) {
            Ui().ShowReport(session->problems().Summary(), session->problems().Lines(), MsgIcon::Exclamation);
        }
        if (!read || !session->problems().empty()) {
            OfferConflictLog(state, showLog);
            return false;
        }
    }

    std::vector<std::string> notes = session->notes();
    // Roaming channels are exported only: a file of them, chosen or in a set, is not read, and says so.
    const bool roamingChosen = std::any_of(files.begin(), files.end(), [](const ListImportFile& file) {
        return file.kind == PortListKind::RoamingChannel;
    });
    bool anyImported = false;
    for (const bool imported : staged->ListImported) anyImported = anyImported || imported;
    if (!anyImported) {
        Ui().ShowMessage(
            roamingChosen ? ListText(kRoamingExportedOnlyKey) : ReasonText(reason_key::kNothingImportedKey),
            MsgButtons::Ok, MsgIcon::Information);
        OfferConflictLog(state, showLog);
        return false;
    }
    if (roamingChosen) notes.insert(notes.begin(), ListText(kRoamingExportedOnlyKey));

    MergeReport report =
        MergeStagedLists(*staged, *work, session->allowSameName(), LearnedContactNames(*staged, state));
    SwapImportParts(current, *work);
    ShowCompletion(std::move(notes), std::move(report));
    OfferConflictLog(state, showLog);
    Ui().RefreshGrid(CurListKind);
    return true;
}

bool RunImport(std::span<const ListImportFile> files, const ConflictLogViewer& showLog, Codeplug& current) {
    const ListTextScope texts(ListTextCheck::Once);
    ImportConflictState state;
    try {
        return Import(files, showLog, current, state);
    } catch (const std::exception& error) {
        CloseFileProgress();
        Ui().ShowMessage(ReasonText(reason_key::kFailedKey) + "\n" + error.what(), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
}

}  // namespace

bool RunListImport(std::span<const ListImportFile> files, const ConflictLogViewer& showLog, Codeplug& current) {
    return RunImport(files, showLog, current);
}

bool RunListSetImport(const std::filesystem::path& indexFile, const ConflictLogViewer& showLog, Codeplug& current) {
    const ListSetIndex index = ReadListSetIndex(indexFile);
    if (!index.ok()) {
        Ui().ShowMessage(index.problem, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    ListSetTable = index.entries;
    const ListSetFiles found = FindListSetFiles(indexFile.parent_path(), index.entries);
    if (!found.ok()) {
        Ui().ShowMessage(ReasonText(reason_key::kRefusedKey) + "\n" + found.problem, MsgButtons::Ok,
                         MsgIcon::Exclamation);
        return false;
    }
    std::vector<ListImportFile> files;
    files.reserve(index.entries.size());
    for (std::size_t i = 0; i < index.entries.size(); ++i) files.push_back({index.entries[i].kind, found.paths[i]});
    return RunImport(files, showLog, current);
}

std::vector<ListImportFile> ListImportFilesFromBoxes(std::span<const std::string> boxes) {
    std::vector<ListImportFile> files;
    for (std::size_t kind = 0; kind < boxes.size() && kind < static_cast<std::size_t>(kPortListKindCount); ++kind) {
        const std::string path = CutNullStr(boxes[kind]);
        if (!path.empty()) files.push_back({static_cast<PortListKind>(kind), path});
    }
    return files;
}
