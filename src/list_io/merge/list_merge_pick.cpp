#include "list_io/merge/list_merge_pick.h"

#include <algorithm>

namespace {

MergePick Pick(int o, int self, std::span<const int> before, std::span<const int> now, bool selfAccepted,
               int fallback) {
    if (self >= 0 && std::binary_search(now.begin(), now.end(), self)) return {self, false};
    if (now.size() == 1) return {now.front(), true};
    if (!now.empty()) {
        const auto at = std::lower_bound(before.begin(), before.end(), o);
        const auto position = static_cast<std::size_t>(at - before.begin());
        const bool known = at != before.end() && *at == o && position < now.size();
        return {known ? now[position] : now.front(), true};
    }
    if (selfAccepted) return {self, true};
    return {fallback, true};
}

}  // namespace

MergePick PickCapturedRef(int o, int self, std::span<const int> before, std::span<const int> now, bool selfAccepted,
                          bool selfCarries, int fallback) {
    MergePick pick = Pick(o, self, before, now, selfAccepted, fallback);
    // A reference that stays on its unchanged target changed nothing to tell of.
    if (pick.index == self && self >= 0 && selfCarries) pick.fellBack = false;
    return pick;
}

MergePick PickCapturedRef(int o, std::span<const int> before, std::span<const int> now, bool oAccepted,
                          bool oCarries, int fallback) {
    return PickCapturedRef(o, o, before, now, oAccepted, oCarries, fallback);
}
