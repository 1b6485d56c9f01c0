#include "list_io/merge/list_merge_pick.h"

#include <algorithm>

namespace {

MergePick Pick(int o, std::span<const int> before, std::span<const int> now, bool oAccepted, int fallback) {
    if (std::binary_search(now.begin(), now.end(), o)) return {o, false};
    if (now.size() == 1) return {now.front(), true};
    if (!now.empty()) {
        const auto at = std::lower_bound(before.begin(), before.end(), o);
        const auto position = static_cast<std::size_t>(at - before.begin());
        const bool known = at != before.end() && *at == o && position < now.size();
        return {known ? now[position] : now.front(), true};
    }
    if (oAccepted) return {o, true};
    return {fallback, true};
}

}  // namespace

MergePick PickCapturedRef(int o, std::span<const int> before, std::span<const int> now, bool oAccepted,
                          bool oCarries, int fallback) {
    MergePick pick = Pick(o, before, now, oAccepted, fallback);
    // A reference that stays on its unchanged target changed nothing to tell of.
    if (pick.index == o && oCarries) pick.fellBack = false;
    return pick;
}
