#include "core/list_cursors.h"

ListKind CurListKind = ListKind::Channel;
int16_t CurSubList = 0;
std::array<int32_t, kListKindCount> CurListRow{};
std::array<int32_t, kListKindCount> CurListCol{};

void ResetGridState() {
    CurListKind = ListKind::Channel;
    CurSubList = 0;
    CurListRow.fill(0);
    CurListCol.fill(0);
}
