#pragma once

// The import staging copy: every importable list in a codeplug of its own, plus the references that a
// list file can only give by name (and, with AllowSameName > 0, by number or frequency). A file is read
// into it; the merge later turns the names back into indexes and replaces the live lists. Nothing here
// touches the live codeplug.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_report_texts.h"

// The channels a zone or scan list names: two single channels (a zone's work channels, a scan list's
// priority channels) and the members, by name and by frequencies in MHz (-1 when not given).
template <std::size_t Members>
struct ChannelRefs {
    static constexpr std::size_t kMembers = Members;

    std::array<std::string, 2> singleNames;
    std::array<std::string, Members> memberNames;
    std::array<double, 2> singleRx{};
    std::array<double, Members> memberRx{};
    std::array<double, 2> singleTx{};
    std::array<double, Members> memberTx{};

    // Every name empty, every frequency -1.
    void Clear();
};

using ZoneChannelRefs = ChannelRefs<16>;  // singles: CurWorkCH, CurWorkCH_Sub
using ScanChannelRefs = ChannelRefs<32>;  // singles: Scn_PriorityCH1, Scn_PriorityCH2

inline constexpr std::size_t kGroupMemberCapacity = 64;

struct GroupMemberRefs {
    std::array<std::string, kGroupMemberCapacity> names;
    std::array<int32_t, kGroupMemberCapacity> numbers = NoNumbers();  // call IDs, -1 not given

  private:
    static std::array<int32_t, kGroupMemberCapacity> NoNumbers() {
        std::array<int32_t, kGroupMemberCapacity> numbers{};
        numbers.fill(-1);
        return numbers;
    }
};

// N rows of references, stored only up to the highest row written since the last Clear: the rows
// past it read as fresh ones. The tables are large (a group list's 64 member names for each of 250
// lists) and an import mostly fills few rows, so resetting and reading the unused rest costs nothing.
template <class Row, std::size_t N>
class StagedRows {
  public:
    static constexpr std::size_t size() { return N; }

    // The row, stored from now on (fresh when it was not).
    Row& operator[](std::size_t i) {
        if (i >= rows_.size()) rows_.resize(i + 1);
        return rows_[i];
    }
    const Row& operator[](std::size_t i) const { return i < rows_.size() ? rows_[i] : Fresh(); }

    // Rows from this one on are all fresh.
    std::size_t stored() const { return rows_.size(); }
    // Every row fresh again; the storage is kept for the next import.
    void Clear() { rows_.clear(); }

    bool operator==(const StagedRows& other) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (!((*this)[i] == other[i])) return false;
        }
        return true;
    }

  private:
    static const Row& Fresh() {
        static const Row fresh{};
        return fresh;
    }

    std::vector<Row> rows_;
};

inline constexpr std::size_t kOneTouchCount = 18;
inline constexpr std::size_t kRoamZoneMemberCapacity = 64;
inline constexpr std::size_t kChannelScanSlots = 8;

// Where the staged records of one kind were read from, so the merge can name the file, line and
// column of a reference that matched nothing.
struct StagedFileOrigin {
    std::string path;
    RecordUnit unit = RecordUnit::Line;      // Record in a downloaded list
    std::vector<std::size_t> placeOfRecord;  // by 0-based record index: its line (record), 0 not given
    // By 0-based record index: its line gave its record number. Only such a record keeps, in the columns
    // the file left out, what the record of that number held before; one numbered by line keeps nothing.
    std::vector<bool> numberGiven;
    // By 0-based record index: the 0-based index of the record before the import that the line is (the
    // same record, edited in place or moved), -1 a new record. Empty: the record of the same number
    // where the line gave its number.
    std::vector<int> previousOf;
    // By 0-based record index: the column codes of the cells that read as the export wrote them for the
    // record before the import (numbered lines of records present before only).
    std::vector<std::vector<int16_t>> unchangedCodes;
    ColumnMap columns;                       // the header's column codes by cell position
    std::vector<std::string> headings;       // the header's cells
    bool groupListWideLayout = false;
    int16_t language = 0;  // the shipped language (LangIndex numbering) its headings and values were read in

    bool NumberGiven(std::size_t index) const { return index < numberGiven.size() && numberGiven[index]; }
    // The record before the import that record `index` is, -1 none.
    int Previous(std::size_t index) const;
    // The file's lines were matched to the records of before by name and key (previousOf is filled).
    bool IdentitiesKnown() const { return !previousOf.empty(); }
    bool Unchanged(std::size_t index, int16_t code) const;
    // No code unchanged for any record, with room for `records` at least.
    void ClearUnchangedCodes(std::size_t records);
    // The record keeps what it held before in the column: it is a record of before (Previous), and the
    // header had no such column or the cell read as the export wrote it for that record.
    bool KeepsPrevious(std::size_t index, int16_t code) const;
    // As a fresh origin, keeping the storage.
    void Clear();
    // "path, line 3, column 9 (\"heading\")" for the cell of column code `code` of record `index`;
    // "" when the record did not come from the file. A code without a column names no column.
    std::string Describe(std::size_t index, int16_t code) const;
    // The same appended to `text`; nothing appended where Describe gives "".
    void AppendDescription(std::size_t index, int16_t code, std::string& text) const;
    // Describe's text for any record the file gave, hole 0 standing for its line (record) number,
    // placeOfRecord[index]: made once for the notes of many records.
    ReportPattern DescriptionPattern(int16_t code) const;
};

struct StagedLists {
    // The staged records stand where the live ones stand in a codeplug: ChannelList, RadioIdList, ...,
    // RadioSet.Tone5.Codes, RadioSet.OneKey, AprsInfo, GpsZoneList.
    Codeplug cp;

    std::array<std::string, kChannelCapacity> StagedChContactName;
    std::array<int32_t, kChannelCapacity> StagedChContactNo{};  // -1 not given
    std::array<std::string, kChannelCapacity> StagedChRadioIdName;
    std::array<std::string, kChannelCapacity> StagedChGroupName;
    // The scan lists a channel is in, by name: from the channel file's scan-list column, or written by the
    // merge for channels that were not imported.
    std::array<std::array<std::string, kChannelScanSlots>, kChannelCapacity> StagedChScanNames;
    // The channel's line carried the scan-list column (an empty cell says: in no scan list).
    std::array<bool, kChannelCapacity> StagedChScanNamesGiven{};
    std::array<ZoneChannelRefs, kZoneCapacity> StagedZoneRefs;
    std::array<ScanChannelRefs, kScanListCapacity> StagedScanRefs;
    StagedRows<GroupMemberRefs, kGroupCallCapacity> StagedGroupMembers;
    std::array<std::string, kOneTouchCount> StagedOneKeyTargetName;
    std::array<int32_t, kOneTouchCount> StagedOneKeyTargetNo{};  // -1 not given
    StagedRows<std::array<std::string, kRoamZoneMemberCapacity>, kRoamingZoneCapacity> StagedRoamZoneMembers;

    // Per PortListKind: the list was read from a file in this import and is to replace the live list.
    std::array<bool, kPortListKindCount> ListImported{};
    // Per PortListKind: the file it was read from.
    std::array<StagedFileOrigin, kPortListKindCount> Origins;
    // Per PortListKind: how often the staging copy was reset, so what was learned about it can tell it is stale.
    std::array<uint32_t, kPortListKindCount> Resets{};
};

// Puts the staging copy of one kind back to its start values. `live` is the current codeplug: new
// channel names are made unique against it, and the APRS settings and position-based zones start from
// it, so the fields their files do not carry keep the user's values. Kinds without a staging copy,
// and values outside the kinds, do nothing.
void ResetStagedList(StagedLists& staged, PortListKind kind, const Codeplug& live);

// Before the first file of an import: no kind marked imported and no file named. Each kind's staging
// copy is left as it is, to be reset when a file of that kind is read (ListImportSession::
// PrepareStagedList): a kind the import does not carry is neither reset nor merged.
void ClearStagedImportMarks(StagedLists& staged);

// ClearStagedImportMarks, and every kind reset.
void ResetAllStagedLists(StagedLists& staged, const Codeplug& live);
