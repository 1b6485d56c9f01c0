#pragma once

// Where a reference lands when the list it points into was replaced. A reference is the index it held
// (o) and what its target carried: the name, with the number or both frequencies where names may
// repeat. Renamed, moved and repeated records are followed in this order:
//   (a) o itself, when record o is accepted in the final list and carries the same, without a note;
//   (b) the only accepted record that carries it;
//   (c) with several, the one at o's position among those that carried it before, else the first;
//   (d) with none, o itself when it is accepted (a renamed record);
//   (e) else the fallback.
// (b) to (e) are fall-backs the user is told of, unless they land on o while it still carries the same.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/list_kinds.h"
#include "list_io/shared/list_reference_columns.h"

struct MergePick {
    int index = -1;
    bool fellBack = false;
};

// `before`: the accepted records that carried the target's name (and number or frequencies) before
// the import, ascending; `now`: the same in the final list, less those (other than o) that carried it
// before, as those stay the targets of their own references; `oAccepted`: record o is accepted there;
// `oCarries`: record o carries it there, accepted or not.
MergePick PickCapturedRef(int o, std::span<const int> before, std::span<const int> now, bool oAccepted, bool oCarries,
                          int fallback);
// The same where the record o was stands at `self` in the final list (-1 gone): `selfAccepted` and
// `selfCarries` say of that record what the others say of record o.
MergePick PickCapturedRef(int o, int self, std::span<const int> before, std::span<const int> now, bool selfAccepted,
                          bool selfCarries, int fallback);

// The records the names of one reference column of a file give, picked as the reference table describes
// the column: each name of a member list takes a record of its own, a single reference picks afresh.
class ReferencePicker {
  public:
    // `code` must be a reference column of the kind that names its records.
    ReferencePicker(PortListKind kind, int16_t code);

    const ReferenceColumn& column() const { return column_; }
    // Of the records a name matches (`carriers`, in list order): the preferred one at the place of this
    // pick, else the first preferred one not yet picked (in the order preferred), else the first not
    // picked; -1 when every one is picked. `preferred` holds what the record held before (-1 where that
    // is gone), so a list re-imported unchanged keeps its order and each repeated name of a member list
    // takes a record of its own.
    int Pick(std::span<const int> carriers, std::span<const int> preferred);
    // How many members were picked (none for a single reference).
    std::size_t count() const { return picked_.size(); }

  private:
    const ReferenceColumn& column_;
    std::vector<int> picked_;
};
