#include "main_window/zone_order.h"

#include <utility>

#include "core/reference_maintenance.h"

void SwapZones(Codeplug& cp, int a, int b) {
    auto* first = cp.ZoneList.Find(a);
    auto* second = cp.ZoneList.Find(b);
    if (first == nullptr || second == nullptr || a == b) return;
    std::swap(*first, *second);
    std::swap(first->ID, second->ID);
    SwapZoneRefs(cp, a, b);
}

std::optional<int> MoveZoneUp(Codeplug& cp, int row) {
    if (row < 2 || row > static_cast<int>(kZoneCapacity)) return std::nullopt;
    SwapZones(cp, row - 2, row - 1);
    return row - 1;
}

std::optional<int> MoveZoneDown(Codeplug& cp, int row) {
    if (row < 1 || row >= static_cast<int>(kZoneCapacity)) return std::nullopt;
    SwapZones(cp, row - 1, row);
    return row + 1;
}
