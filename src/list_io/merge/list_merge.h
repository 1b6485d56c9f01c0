#pragma once

// Making the staged lists the live ones. Every list read in this import replaces its live list whole,
// and an import changes only what it imports: a reference into a replaced list is followed to the
// record that carries what its target carried (list_merge_kept.h), the references an imported file
// gives are looked up by name (with numbers or frequencies when names may repeat), and a list whose
// targets were not replaced keeps its bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "list_io/merge/list_merge_report.h"
#include "list_io/shared/list_import_staged_names.h"
#include "list_io/shared/list_import_staging.h"


// Merges the staged lists whose ListImported flag is set into `cp`. Does nothing when no flag is set.
// The channels, radio IDs and roaming zones are exchanged, not copied: the staging copy is left
// holding the records they replaced, and a kind's reset (ResetStagedList) must come before it is
// read again. `contactNames`, when given, are the staged contacts' names as the conflict check learned
// them (LearnedContactNames): the merge's look-ups by contact name take them instead of converting
// every name again.
MergeReport MergeStagedLists(StagedLists& staged, Codeplug& cp, int16_t allowSameName,
                             const StagedRecordNames* contactNames = nullptr);

// The steps, one list kind at a time (a kind without work in a step is passed over).
void CopyStagedList(const StagedLists& staged, Codeplug& cp, PortListKind kind);
// Member names that match no group-call contact are noted in the report, when one is given.
void RebuildGroupMembers(const StagedLists& staged, Codeplug& cp, int16_t allowSameName,
                         MergeReport* report = nullptr);
