#pragma once

// What the merge tells the user besides "Import Complete!": every reference that named nothing in the
// final lists and fell back to another record, or to none. A spreadsheet may have changed a name
// ("0101" saved as "101"); the user learns where, and what the reference now points at.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_kinds.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io/shared/list_report_texts.h"

struct MergeReport {
    // One line per fallback: where the reference was given, the name that matched nothing and what
    // was used instead.
    std::vector<std::string> notes;

    // A reference of record `index` of the kind: given in column code `code` of the kind's file when
    // the kind was imported, else held by the record as it was (named by its list and number, and
    // `recordName` when given). `problem` says what was not found (NoneNamed), `outcome` what
    // happened instead.
    void Fallback(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                  std::string_view problem, std::string_view outcome, std::string_view recordName = {});
    // Where the first Fallback says that reference was given, for several notes of one place.
    static std::string Place(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                             std::string_view recordName = {});
    // A reference held outside the lists (the alarm channels, the working zone).
    void Fallback(std::string_view where, std::string_view problem, std::string_view outcome);
    // Fallback(staged, kind, index, code, NoneNamed(what, name), LeftOut()): a member name of the file
    // that matched nothing. A file may leave out hundreds: the note's fixed parts are made once for
    // the column, in the language texts as the first such note finds them.
    void LeftOutNoneNamed(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code, int32_t what,
                          std::string_view name);

  private:
    // A note of LeftOutNoneNamed of one column, hole 0 the record's line, hole 1 the name; `placeless`
    // when the file's place reads empty whatever the line, as a language file without its phrase gives.
    struct LeftOutNote {
        PortListKind kind;
        int16_t code;
        int32_t what;
        ReportPattern note;
        bool placeless = false;
    };
    const LeftOutNote& LeftOutPattern(const StagedFileOrigin& origin, PortListKind kind, int16_t code, int32_t what);

    std::vector<LeftOutNote> leftOutNotes_;
};

// What a note names is given by the key of its word (kChannelWord, ...).
// "no <what> "<name>"".
std::string NoneNamed(int32_t what, std::string_view name);
// "<what> "<name>" is used instead", or "none is used" when `used` is false.
std::string UsedInstead(int32_t what, std::string_view name, bool used);
// "none is used".
std::string NoneUsed();
// "it is left out".
std::string LeftOut();
