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

#include <span>

struct MergePick {
    int index = -1;
    bool fellBack = false;
};

// `before`: the accepted records that carried the target's name (and number or frequencies) before
// the import, ascending; `now`: the same in the final list, less those (other than o) that carried it
// before, as those stay the targets of their own references; `oAccepted`: record o is accepted there;
// `oCarries`: record o carries it there, accepted or not.
MergePick PickCapturedRef(int o, std::span<const int> before, std::span<const int> now, bool oAccepted,
                          bool oCarries, int fallback);
// The same where the record o was stands at `self` in the final list (-1 gone): `selfAccepted` and
// `selfCarries` say of that record what the others say of record o.
MergePick PickCapturedRef(int o, int self, std::span<const int> before, std::span<const int> now, bool selfAccepted,
                          bool selfCarries, int fallback);
