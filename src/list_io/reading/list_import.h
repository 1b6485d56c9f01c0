#pragma once

// Reading one list file into the staging copy: the header line through the header tables into the
// column map, then every record line through the field setters. Every bad place of a file is noted in
// the session's problems (file, line, column, why) and the reading goes on; the live codeplug is never
// touched (the merge does that after every file).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_kinds.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/reading/list_import_problems.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io/shared/list_record_cells.h"
#include "list_io/shared/list_texts.h"

struct ListImportHooks {
    // After each record line (the file-progress window's item step).
    std::function<void()> stepProgress;
    // Sees every record before any of its fields is stored (the conflict test): it may replace fields;
    // false stops the whole import.
    std::function<bool(PortListKind kind, int32_t number, const ColumnMap& columns, ListRecordCells& fields)> checkRecord;
};

// One import: the language texts and headings read once, the options as they were when it started,
// and the staging copy the files go into.
class ListImportSession {
  public:
    ListImportSession(StagedLists& staged, const Codeplug& live, ListImportHooks hooks = {});
    ListImportSession(const ListImportSession&) = delete;
    ListImportSession& operator=(const ListImportSession&) = delete;

    StagedLists& staged() const { return staged_; }
    const Codeplug& live() const { return live_; }
    int16_t allowSameName() const { return allowSameName_; }
    // The headings of the user's language, and of shipped language `language` (LangIndex numbering).
    const ListHeaderTables& headers() const;
    const ListHeaderTables& headers(int16_t language);
    // The names of the 18 programmable keys (1-based key k at k - 1) in the user's language, and in
    // shipped language `language`.
    const std::array<std::string, 18>& keyNames() const;
    const std::array<std::string, 18>& keyNames(int16_t language);
    const ListImportHooks& hooks() const { return hooks_; }
    // The column code of each of a header line's cells (ListHeaderTables::GetColumnCode) among the
    // headings of shipped language `language`, by position. Valid until the next call for that language.
    const std::vector<int16_t>& HeaderCodes(PortListKind kind, const ListRecordCells& cells,
                                            bool groupListWideLayout, int16_t language);
    const std::vector<int16_t>& HeaderCodes(PortListKind kind, const ListRecordCells& cells,
                                            bool groupListWideLayout) {
        return HeaderCodes(kind, cells, groupListWideLayout, LangIndex);
    }

    // The program's own header line of the kind (MakeProgramLine) in shipped language `language`, made
    // once for each state of the language file and of AllowSameName.
    const ProgramLine& ProgramLineOf(PortListKind kind, int16_t language);
    const ProgramLine& ProgramLineOf(PortListKind kind) { return ProgramLineOf(kind, LangIndex); }

    // Before a file is read into the kind's staging copy: resets it against live().
    void PrepareStagedList(PortListKind kind);

    // Every bad place of every file read in this session.
    ImportProblems& problems() { return problems_; }
    const ImportProblems& problems() const { return problems_; }
    // What the reading took that the user should hear of (a file numbered by line, a value taken
    // because the record already held it), for the report: the notes about headers first.
    const std::vector<std::string>& notes() const { return notes_; }
    void AddNote(std::string note);
    void AddHeaderNote(std::string note);
    // A file read in another shipped language than the user's: the report says so once for each such
    // language, naming its files.
    void NoteFileLanguage(int16_t language, std::string_view path);

  private:
    ListTextScope texts_;
    // The enumerated cells' texts, read once for the whole import: every file of it is read against the
    // texts as they stood when the first of them was needed.
    ListTextMemo cellTexts_;
    StagedLists& staged_;
    const Codeplug& live_;
    int16_t allowSameName_;
    // The headings and key names, shared by the imports of one state of the language file.
    struct Headings;
    std::shared_ptr<Headings> headings_;
    // Those of the other shipped languages, taken when a file first needs them (by LangIndex - 1).
    std::array<std::shared_ptr<Headings>, kShippedLanguageCount> otherLanguages_;
    Headings& In(int16_t language);
    ListImportHooks hooks_;
    ImportProblems problems_;
    std::vector<std::string> notes_;
    std::size_t headerNotes_ = 0;  // the notes about headers stand first
    // Per shipped language (LangIndex - 1): the place of its note among the notes and the files it names.
    struct LanguageNote {
        std::size_t place = 0;
        std::string files;
    };
    std::array<std::optional<LanguageNote>, kShippedLanguageCount> languageNotes_;
};

enum class ListImportStatus {
    Read,     // the file is staged and its kind marked imported
    Skipped,  // the kind is not imported from files; nothing was opened
    Refused,  // the file was bad: the message says where; the kind is not marked imported
    Stopped,  // the record check stopped the whole import: nothing is to be merged
};

struct ListImportResult {
    ListImportStatus status = ListImportStatus::Refused;
    // A refused file's heading and bad places (also in the session's problems); empty otherwise.
    std::string message;
    int32_t records = 0;  // record lines stored

    // False only when the whole import is to be abandoned.
    bool continueImport() const { return status != ListImportStatus::Stopped; }
};

// Reads the list file of the kind (its bytes as ImportListBytes takes them). A path ending exactly in
// ".cgi" is read as a downloaded list, every other as a comma-separated list file.
ListImportResult ImportListFromFile(ListImportSession& session, PortListKind kind, const std::filesystem::path& path);

// The same for a file's bytes: code page 936 or UTF-8 (with or without its byte-order mark, see
// DecodeListFileBytes); UTF-16 is refused. `path` only names the file in messages.
ListImportResult ImportListBytes(ListImportSession& session, PortListKind kind, std::string_view bytes, bool downloaded,
                                 std::string_view path);

// The same for text already in UTF-8; `path` only names the file in messages.
ListImportResult ImportListText(ListImportSession& session, PortListKind kind, std::string_view text, bool downloaded,
                                std::string_view path);

// The 1-based record number the record-number field names: for one-touch entries a key name (or its
// number), for every other kind a number no greater than the kind's capacity, rounded half to even.
// -1 when the field names none.
int32_t ParseRecordNumber(PortListKind kind, std::string_view field, const std::array<std::string, 18>& keyNames);
