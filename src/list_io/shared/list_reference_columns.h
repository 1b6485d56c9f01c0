#pragma once

// The columns of the list files that name records of a list rather than hold a value: the one table
// the import, the merge and the tests read. A numbered line whose cell in such a column reads as the
// export wrote it keeps the record's reference by number while its target is still the same record;
// any other cell is looked up by name, and every kind goes through the same picker
// (list_merge_pick.h).

#include <cstdint>
#include <span>

#include "core/list_kinds.h"

// The column codes of the references, which the table below and the merge's notes share.
inline constexpr int16_t kChContactColumn = 9;
inline constexpr int16_t kChRadioIdColumn = 10;
inline constexpr int16_t kChDtmfColumn = 14;  // then the 2-Tone and 5-Tone code numbers
inline constexpr int16_t kChTwoToneColumn = 15;
inline constexpr int16_t kChFiveToneColumn = 16;
inline constexpr int16_t kChScanListColumn = 20;
inline constexpr int16_t kChGroupColumn = 21;
inline constexpr int16_t kChContactNumberColumn = 32;
inline constexpr int16_t kMembersColumn = 2;        // zone, scan-list, group-list and roaming-zone members
inline constexpr int16_t kMemberNumbersColumn = 3;  // the group-list members' call IDs
inline constexpr int16_t kZoneWorkColumn = 3;       // and 4 for the second work channel
inline constexpr int16_t kScanPriorityColumn = 5;   // and 6
inline constexpr int16_t kQuickCallCodeColumn = 2;
inline constexpr int16_t kOneTouchTargetColumn = 4;
inline constexpr int16_t kOneTouchTargetNumberColumn = 7;
// The frequencies beside the names of channels: receive, then transmit.
inline constexpr int16_t kZoneMemberFreqColumn = 5;
inline constexpr int16_t kZoneWorkFreqColumn = 7;  // and 9 for the second work channel
inline constexpr int16_t kScanMemberFreqColumn = 12;
inline constexpr int16_t kScanPriorityFreqColumn = 14;  // and 16
// The contact file's name column, which the references to contacts name.
inline constexpr int16_t kContactNameColumn = 3;

enum class RefTarget : uint8_t {
    Channel,
    MemberChannel,  // a channel among the record's own members
    Contact,
    GroupCallContact,
    RadioId,
    Zone,
    ScanList,
    GroupList,
    RoamingChannel,
    Code,  // a DTMF, 2-Tone or 5-Tone code, by number
};

// The cells beside a name column that tell records of one name apart (a contact's call ID, a channel's
// frequencies), codes first to last: an edit of one of them is an edit of the reference the name
// gives. An empty range (first > last) for a column without them.
struct KeyColumns {
    int16_t first = 0;
    int16_t last = -1;
};

struct ReferenceColumn {
    PortListKind kind;
    int16_t first;  // column codes first to last
    int16_t last;
    RefTarget target;
    // The cell names the record (its setter writes the staged reference tables, which the merge reads
    // even when the cell is unchanged); otherwise it holds the number itself.
    bool byName;
    bool members;          // a list of names separated by "|" (or, with their numbers or frequencies, beside it)
    KeyColumns keys = {};  // beside the names, where names may repeat
};

// Every reference column, by list kind.
std::span<const ReferenceColumn> ReferenceColumns();

// The reference column of the kind with the code, nullptr when the column holds a value.
const ReferenceColumn* FindReferenceColumn(PortListKind kind, int16_t code);
