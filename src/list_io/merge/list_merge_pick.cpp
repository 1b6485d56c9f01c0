#include "list_io/merge/list_merge_pick.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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

bool Holds(std::span<const int> records, int record) {
    return std::find(records.begin(), records.end(), record) != records.end();
}

int PickAmong(std::span<const int> carriers, std::span<const int> preferred, std::span<const int> taken) {
    const auto usable = [&](int c) { return c >= 0 && Holds(carriers, c) && !Holds(taken, c); };
    if (taken.size() < preferred.size() && usable(preferred[taken.size()])) return preferred[taken.size()];
    for (const int c : preferred) {
        if (usable(c)) return c;
    }
    for (const int c : carriers) {
        if (!Holds(taken, c)) return c;
    }
    return -1;
}

const ReferenceColumn& NamingColumn(PortListKind kind, int16_t code) {
    const ReferenceColumn* column = FindReferenceColumn(kind, code);
    if (column == nullptr || !column->byName) {
        throw std::logic_error("Column " + std::to_string(code) + " names no records");
    }
    return *column;
}

}  // namespace

MergePick PickCapturedRef(int o, int self, std::span<const int> before, std::span<const int> now, bool selfAccepted,
                          bool selfCarries, int fallback) {
    MergePick pick = Pick(o, self, before, now, selfAccepted, fallback);
    // A reference that stays on its unchanged target changed nothing to tell of.
    if (pick.index == self && self >= 0 && selfCarries) pick.fellBack = false;
    return pick;
}

MergePick PickCapturedRef(int o, std::span<const int> before, std::span<const int> now, bool oAccepted, bool oCarries,
                          int fallback) {
    return PickCapturedRef(o, o, before, now, oAccepted, oCarries, fallback);
}

ReferencePicker::ReferencePicker(PortListKind kind, int16_t code) : column_(NamingColumn(kind, code)) {}

int ReferencePicker::Pick(std::span<const int> carriers, std::span<const int> preferred) {
    const int pick = PickAmong(carriers, preferred, picked_);
    if (pick >= 0 && column_.members) picked_.push_back(pick);
    return pick;
}
