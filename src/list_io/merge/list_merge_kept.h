#pragma once

// References held by records as they were before the import: those of lists the import did not
// replace, and the values an imported record keeps from its predecessor. An index is followed into a
// replaced list by what its target carried (list_merge_pick.h); an index into a list that was not
// replaced stays as it is. Nothing is looked up for a list whose targets were not imported, so such
// a list keeps its bytes.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "list_io/merge/list_merge_index.h"
#include "list_io/merge/list_merge_pick.h"
#include "list_io/merge/list_merge_report.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io/shared/list_reference_columns.h"

inline constexpr int16_t kGroupCallType = 1;
inline constexpr uint8_t kNoScanList = 255;

// What a followed channel must be in the final lists.
enum class ChannelNeed { Any, Analogue, Digital, InSomeZone };

struct MergeContext {
    const StagedLists& staged;
    const Codeplug& before;  // the codeplug as the import found it
    Codeplug& cp;            // the final lists
    MergeLookups& was;       // over `before`
    MergeLookups& now;       // over `cp`
    bool sameName;
    MergeReport& report;
    // Scratch for the look-ups.
    std::vector<int> carriedBefore;
    std::vector<int> carriedNow;
    // Per kind: a name that matched several records was noted (once per list).
    std::array<bool, kPortListKindCount> severalNoted{};
    // Per imported kind: by index before the import, the index of the same record in the final list
    // (-1 gone). Filled by MapRecordIdentities.
    std::array<std::vector<int>, kPortListKindCount> nowOf{};

    bool Imported(PortListKind kind) const { return staged.ListImported[static_cast<std::size_t>(kind)]; }
    // The index before the import of the record at final index i, -1 a new record.
    int BeforeOf(PortListKind kind, std::size_t i) const;
    // The final index of the record at index o before the import, -1 when it is gone.
    int NowOf(PortListKind kind, int o) const;
};

// Fills m.nowOf from the staged lists' origins.
void MapRecordIdentities(MergeContext& m);

// Where a note of a followed reference goes: a record of a list (the file's cell when the list was
// imported) or a place outside the lists.
struct NotePlace {
    PortListKind kind = PortListKind::Channel;
    std::size_t index = 0;
    int16_t code = 0;
    std::string_view where;  // set for places outside the lists
};

// Index `o` of `before`'s list into the final list; a note goes to `place` when it fell back.
// `fallback` -1 means the reference is left out.
MergePick FollowContact(MergeContext& m, int o, bool groupCallOnly, int fallback, const NotePlace& place);
MergePick FollowChannel(MergeContext& m, int o, ChannelNeed need, int fallback, const NotePlace& place);
MergePick FollowRadioId(MergeContext& m, int o, int fallback, const NotePlace& place);
MergePick FollowZone(MergeContext& m, int o, int fallback, const NotePlace& place);
MergePick FollowScanList(MergeContext& m, int o, int fallback, const NotePlace& place);
MergePick FollowGroupList(MergeContext& m, int o, int fallback, const NotePlace& place);

// Where index o of `before`'s list stands in the final list, without a note; -1 when it is gone.
int PreviousChannel(MergeContext& m, int o);
int PreviousContact(MergeContext& m, int o, bool groupCallOnly);
int PreviousRadioId(MergeContext& m, int o);
int PreviousGroupList(MergeContext& m, int o);
int PreviousScanList(MergeContext& m, int o);
int PreviousZone(MergeContext& m, int o);

// The first present record, -1 when none.
int FirstPresentContact(const Codeplug& cp);
int FirstPresentRadioId(const Codeplug& cp);
int FirstPresentChannel(const Codeplug& cp, ChannelNeed need);

// The references of every list that was not imported, followed into the lists that were, each only
// where its target list was imported. Runs after the group lists are rebuilt and, for the scan lists,
// after the zones are final.
void FollowKeptChannels(MergeContext& m);
void FollowKeptZones(MergeContext& m);
void FollowKeptScanLists(MergeContext& m);
void FollowKeptGroupLists(MergeContext& m);
void FollowKeptOneTouch(MergeContext& m);
// The alarm channels (channels imported) and the working zone (zones imported).
void FollowKeptSettings(MergeContext& m);
// A zone's members, as `before` held them, followed into the final channels; false when none is left.
bool FollowZoneMembers(MergeContext& m, std::size_t z, ZoneData& zone);
// A scan list's members and their zones the same way; false when it held members and none is left.
bool FollowScanMembers(MergeContext& m, std::size_t s, Scan& scan);
// A group list's members, as `before` held them, followed into the final contacts (packed where one
// was left out); false when none is left.
bool FollowGroupMembers(MergeContext& m, std::size_t g, GCall& group);
// A channel's scan-list slots from `before`'s record `i`, followed when the scan lists were imported:
// each slot in its place, packed only when one was left out.
void FollowScanSlots(MergeContext& m, std::size_t i, ChannelData& channel);
