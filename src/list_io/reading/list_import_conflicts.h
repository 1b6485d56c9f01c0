#pragma once

// Names and radio IDs that a list file repeats. Each field of an incoming record is compared with the
// records the same import has already staged for that list (not with the live list, which the import
// replaces whole). A clash is logged; the first clash of each sort asks the user, and the answer holds
// for the rest of the import.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/list_kinds.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_import_key_table.h"
#include "list_io/shared/list_import_staged_names.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io/shared/list_record_cells.h"

enum class ImportConflict : int16_t { None = 0, SameId = 1, SameName = 2, RenameQuestion = 3 };

enum class NameConflictAnswer : int16_t { NotAsked = 0, Rename = 1, Keep = 2 };

inline constexpr std::size_t kConflictLogCapacity = 10000;

// The names and IDs of one kind's valid staged records, each with the first record index that holds it,
// so that a file's records are each checked in constant time. Learned from the staged list when first
// needed, and one record at a time after that: a record's fields are stored after its check, so it is
// learned at the check of the next one.
struct StagedKeyIndex {
    const StagedLists* staged = nullptr;  // the staging copy it describes; nullptr not built yet
    uint32_t resets = 0;                  // that copy's Resets count when built
    int32_t pending = -1;                 // 0-based index of the record checked last, not yet learned
    // Looked up by the cell's text as it stands in the line, without a copy of it.
    ImportKeyTable<std::string, std::string_view> names;
    ImportKeyTable<int32_t> ids;
    // The contacts' names by slot as learned, handed to the merge (LearnedContactNames).
    bool keepsNames = false;
    StagedRecordNames recordNames;
    // The name the check of the record at 0-based index lookedUpSlot looked up, and its hash: once
    // stored, the record mostly holds just that name, which is then learned without converting the
    // record's name back and hashing it again. A longer name than the room here is not kept.
    static constexpr std::size_t kLookedUpRoom = 64;
    int32_t lookedUpSlot = -1;
    std::array<char, kLookedUpRoom> lookedUpBytes{};
    std::size_t lookedUpSize = 0;
    std::size_t lookedUpHash = 0;
    std::string_view lookedUp() const { return {lookedUpBytes.data(), lookedUpSize}; }
};

// A cell of a header that a clash is looked for in, and the sort of clash (ClashSort).
struct ClashCell {
    std::size_t cell = 0;
    ImportConflict sort = ImportConflict::None;
};

// The cells of a header that a clash is looked for in, in cell order.
struct ClashCells {
    bool known = false;
    // How many headers were found so far: the same number tells a caller the same header, with its
    // kind, as the line before.
    uint64_t header = 0;
    PortListKind kind = PortListKind::Channel;
    int16_t allowSameName = 0;
    ColumnMap columns;
    std::vector<ClashCell> cells;
};

// The answers and the log of one import.
struct ImportConflictState {
    bool IdConflictShown = false;
    bool NameConflictAsked = false;
    NameConflictAnswer NameConflictMode = NameConflictAnswer::NotAsked;
    std::vector<std::string> ConflictLog;  // at most kConflictLogCapacity lines
    std::array<StagedKeyIndex, kPortListKindCount> StagedKeys;  // by PortListKind
    // Those of the header checked last: a file's lines share one, and most of its columns have no clash.
    ClashCells HeaderClashCells;
    // A repeated name that is no clash (the same records carried it before the import): neither
    // logged nor asked about nor renamed. Empty: every repeated name clashes.
    std::function<bool(PortListKind kind, std::string_view name)> NameCarried;

    // A message or question was shown, so the log is worth offering.
    bool HasConflicts() const { return IdConflictShown || NameConflictAsked; }
};

// The clash of field `field` under `code` of record `number` (1-based) with the valid staged records;
// logs it. Channel and contact names are tested only while allowSameName <= 0.
ImportConflict CheckImportConflict(const StagedLists& staged, int16_t allowSameName, PortListKind kind, int32_t number,
                                   int16_t code, std::string_view field, ImportConflictState& state);

// The staged contacts' names as the checks learned them, the record checked last included; nullptr
// when the checks have not learned the staged contact list as it now stands (a later reset, or no
// contact checked). Valid until the next check.
const StagedRecordNames* LearnedContactNames(const StagedLists& staged, ImportConflictState& state);

// The text of the same-ID message, the same-name question and the rename question.
std::string GetConflictPrompt(ImportConflict conflict);

// One log line: the sort of clash, the list, the value, the incoming record's number and the
// 1-based number of the staged record it clashes with.
std::string FormatConflictLogLine(ImportConflict conflict, PortListKind kind, int32_t number, int32_t clashIndex,
                                  std::string_view value);
// Appends the line unless the log is full.
void AddConflictLog(ImportConflictState& state, std::string line);

// False when a valid staged record of the kind (channels, radio IDs, zones, scan lists, contacts) has
// the name.
bool IsStagedNameFree(const StagedLists& staged, PortListKind kind, std::string_view name);
// The bytes (code page 936) a renamed name may take: 16 for the lists with names, 0 for the others.
int GetImportNameLength(PortListKind kind);
// The name with a number at its end that no valid staged record of the kind has ("Alpha" gives
// "Alpha1", "Zone 5" gives "Zone 1" when that is free). Characters are dropped from the front, whole,
// until the name fits the list's name field in code page 936.
std::string MakeUniqueImportName(const StagedLists& staged, PortListKind kind, std::string_view name);

// The conflict test of one record before any of its fields is stored, with the questions through the
// UI host: false when the answer stops the import. A rename replaces the field.
bool ReactToImportConflicts(const StagedLists& staged, int16_t allowSameName, PortListKind kind, int32_t number,
                            const ColumnMap& columns, ListRecordCells& fields, ImportConflictState& state);

// Names a file repeats, with their kind, as the conflict test compared them.
using RepeatedImportNames = std::vector<std::pair<PortListKind, std::string>>;

// The conflict test of one record without a question: true when a field clashes with the records staged
// before it (the clash is logged as CheckImportConflict logs it). An import reads every file with it
// first, and asks its questions only once every file has been found good. With `repeatedNames` given, a
// repeated name is added to it instead of counting as a clash: whether it is one is known only once
// every line was read.
bool FindsImportConflict(const StagedLists& staged, int16_t allowSameName, PortListKind kind, int32_t number,
                         const ColumnMap& columns, const ListRecordCells& fields, ImportConflictState& state,
                         RepeatedImportNames* repeatedNames = nullptr);
